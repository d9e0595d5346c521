#pragma once
#include "platform/Animation.h"
#include "platform/Geometry.h"
#include "platform/Texture.h"
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace rw {

class GameObject;
class Scene;

// Everything loaded by resource path ("EnemyObjects/Enemy12", "ItemIcons/item007",
// "StageMap/Stage3_2"). Providers are registered by path prefix; the longest matching prefix
// wins. Missing resources log one line naming the path and give a safe fallback.
class Resources {
public:
    using SpriteProvider = std::function<std::optional<Sprite>(const std::string& path)>;
    using AnimationProvider = std::function<std::shared_ptr<AnimationSet>(const std::string& path)>;
    using TemplateBuilder =
        std::function<GameObject*(Scene& scene, const std::string& path, GameObject* parent)>;

    static void AddSpriteProvider(const std::string& prefix, SpriteProvider p);
    static void AddAnimationProvider(const std::string& prefix, AnimationProvider p);
    static void AddTemplate(const std::string& prefix, TemplateBuilder b);

    static bool HasSprite(const std::string& path);
    // Cached. Unknown paths log once and return a visible placeholder sprite.
    static Sprite GetSprite(const std::string& path);
    // Cached. Unknown paths log once and return nullptr.
    static std::shared_ptr<AnimationSet> GetAnimation(const std::string& path);
    // Builds the template under parent (nullptr = scene root). Unknown paths log, return nullptr.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr,
                                   Vec2 localPosition = {});
    static bool HasTemplate(const std::string& path);

    // content/<path>.json parsed and cached; nullptr (and one log line) when missing or broken.
    static const nlohmann::ordered_json* LoadJson(const std::string& path);
    static bool ContentExists(const std::string& path);
    // --content, else the RW_CONTENT_DIR env, else next to the binary, else the source tree.
    static std::string ContentDir();
    static void SetContentDir(const std::string& dir);

    static void ClearCaches(); // keeps providers
    static void ClearAll();    // tests
};

} // namespace rw
