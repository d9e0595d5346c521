#pragma once
#include "platform/Component.h"

namespace rw {

class Animator;
class Rigidbody2D;

// The hero walking the town street, moved by the dash buttons (or the arrow keys).
class TownPlayer : public Component {
public:
    int hMoveValue = 0; // -1 left, 0 stop, 1 right
    float moveSpeed = 3.5f;
    float normalSpeed = 3.5f, highSpeed = 5.0f;
    bool isDash = false;
    // The street's walkable span (world x); the town map's limits.
    float minX = -1e9f, maxX = 1e9f;

    void Awake() override;
    void FixedUpdate() override;
    void StartDashAnim();
    void StopDashAnim();
    void ChangeSpeed(int settingNo);
    void PlaceAt(float x); // stands still at x on the street

private:
    Animator* animator_ = nullptr;
    Rigidbody2D* body_ = nullptr;
};

} // namespace rw
