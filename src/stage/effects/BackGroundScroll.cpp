/*
 * Shifts a background layer by a share of the camera's horizontal movement, measured from the
 * camera position stored at the last move.
 */
#include "stage/effects/BackGroundScroll.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace rw {

void BackGroundScroll::Start() {
    if (auto* cam = Camera::main()) cameraTrans_ = &cam->transform();
}

// Runs after the frame's Update calls, when the camera may have moved. At speed 0.9, a camera step
// of 2 moves the layer 1.8, so it seems to slide back by 0.2.
void BackGroundScroll::LateUpdate() {
    if (!cameraTrans_) return;
    Vec2 cam = cameraTrans_->position();
    if ((cam - oldPos).Length() == 0.f) return;
    Vec2 p = transform().localPosition;
    transform().localPosition = {p.x + (cam.x - oldPos.x) * speed, p.y};
    // Also stored after a purely vertical move, which leaves the layer where it is.
    oldPos = cam;
}

} // namespace rw
