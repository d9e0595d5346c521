#pragma once

namespace rw {

class GameObject;
class Scene;
class StageSceneManager;

// Populates "StageScene": camera rig, hero, relay, light, the heads-up display, banners,
// curtain and windows; then the controller builds the area map.
class StageSceneBuilder {
public:
    static void Build(Scene& scene);
    // Quit confirmation, level-up window, game-over and clear screens, stage talk.
    static void BuildResultWindows(StageSceneManager* m, GameObject* root);
};

} // namespace rw
