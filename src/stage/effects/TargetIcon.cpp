/*
 * Shows and hides the marker and, while it is shown, moves it on each update to the target's x at
 * its own height.
 */
#include "stage/effects/TargetIcon.h"
#include "platform/GameObject.h"

namespace rw {

void TargetIcon::Place() {
    if (!targetTrans) return;
    Vec2 p = transform().position();
    transform().SetPosition({targetTrans->position().x, p.y});
}

void TargetIcon::ShowIcon() {
    isShow = true;
    Place();
    gameObject()->SetActive(true);
}

void TargetIcon::HideIcon() {
    isShow = false;
    gameObject()->SetActive(false);
}

void TargetIcon::Update() {
    if (isShow) Place();
}

} // namespace rw
