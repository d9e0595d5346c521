#pragma once

namespace rw {

class Scene;

// Populates "StageScene": camera rig, hero, relay, light, the heads-up display, banners,
// curtain and windows; then the controller builds the area map.
class StageSceneBuilder {
public:
    static void Build(Scene& scene);
};

} // namespace rw
