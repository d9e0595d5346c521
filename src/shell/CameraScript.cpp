/*
 * Moves the camera each frame towards the followed object's x plus an offset, clamped so that the
 * view stays inside the area, and leaves y alone.
 */
#include "shell/CameraScript.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace rw {

float CameraScript::MeasureViewWidth() const {
    auto* cam = gameObject()->GetComponentInChildren<Camera>();
    if (!cam) return 0.f;
    Vec2 left = cam->ViewportToWorldPoint({0.f, 0.f});
    Vec2 right = cam->ViewportToWorldPoint({1.f, 0.f});
    return (right - left).Length();
}

// The limits apply to the view's edges, so the centre stays half a width inside. With limits 0 and
// 20 and a width of 10, it ranges from 5 to 15.
float CameraScript::LimitedX(float playerX) const {
    float wanted = playerX + offsetX;
    float lo = minPosition.x + cameraRangeWidth / 2.f;
    float hi = maxPosition.x - cameraRangeWidth / 2.f;
    if (wanted < lo) return lo;
    if (wanted > hi) return hi;
    return wanted;
}

void CameraScript::LateUpdate() {
    if (!player) return;
    cameraRangeWidth = MeasureViewWidth();
    Vec2 pos = transform().position();
    wantedPosition = {player->transform.position().x + offsetX, pos.y};
    limitedPosition = {LimitedX(player->transform.position().x), pos.y};
    // A share of the remaining distance: 0.02 s at rate 1 covers 2% of it.
    const float t = placed_ ? Time::deltaTime * AttenRate : 1.f;
    placed_ = true;
    transform().SetPosition({pos.x + (limitedPosition.x - pos.x) * t, pos.y});
}

} // namespace rw
