#pragma once
#include <string>

namespace rw {

class GameObject;
class Scene;

// Template builders of the stage: enemies and treasure boxes from their content files, and
// the pooled or one-shot effect objects.
class StageTemplates {
public:
    static void Register();
    static GameObject* BuildEnemy(Scene& s, const std::string& path, GameObject* parent);
    static GameObject* BuildItemBox(Scene& s, const std::string& path, GameObject* parent);
    static GameObject* BuildFloatingText(Scene& s, const std::string& path, GameObject* parent);
    static GameObject* BuildEffect(Scene& s, const std::string& path, GameObject* parent);
};

} // namespace rw
