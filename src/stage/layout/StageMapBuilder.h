#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace rw {

class GameObject;
class Scene;

// Builds area maps from their content files (content/StageMap/<name>.json): background
// layers, ground, generation slots, the exit or the boss trigger, and the map's settings.
// Building runs the map's own set-up: its settings reach the stage controller and its slots
// are filled.
class StageMapBuilder {
public:
    // Template builder for "StageMap/..." paths; nullptr (logged) when the file is missing.
    static GameObject* Build(Scene& scene, const std::string& path, GameObject* parent);
    // The same from an already parsed map (tests feed their own maps through this).
    static GameObject* BuildFromJson(Scene& scene, const std::string& name, const nlohmann::ordered_json& map,
                                     GameObject* parent);
};

} // namespace rw
