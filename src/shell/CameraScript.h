#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw {

class Camera;
class GameObject;

// Eases the camera after the hero along x and keeps the view inside the area's limits.
class CameraScript : public Component {
public:
    float distance = 10.f; // depth of the view-width measurement (orthographic: any depth)
    GameObject* player = nullptr;
    Vec2 minPosition{};
    Vec2 maxPosition{};
    float AttenRate = 1.f;
    float offsetX = 0.5f;

    // Working values of the last frame.
    float cameraRangeWidth = 0.f;
    Vec2 wantedPosition{};
    Vec2 limitedPosition{};

    // The first frame puts the camera where it heads at once, so an area opens with the view
    // inside its limits instead of panning there from x = 0.
    void LateUpdate() override;
    // Where the camera heads for the given followed x (clamped to the area).
    float LimitedX(float playerX) const;
    float MeasureViewWidth() const;

private:
    bool placed_ = false;
};

} // namespace rw
