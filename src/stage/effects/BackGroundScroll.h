#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw {

// Parallax layer: follows a share of the camera's horizontal movement.
class BackGroundScroll : public Component {
public:
    float speed = 0.9f;
    Vec2 oldPos{}; // camera position at the last move; starts at the origin

    void Start() override;
    void LateUpdate() override;

private:
    Transform* cameraTrans_ = nullptr;
};

} // namespace rw
