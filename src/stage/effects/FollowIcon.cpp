/*
 * Shows or hides an icon and keeps it at its target's x while shown. Subclasses change the spot by
 * overriding Placement.
 */
#include "stage/effects/FollowIcon.h"
#include "platform/GameObject.h"

namespace rw {

Vec2 FollowIcon::Placement(Vec2 current, Vec2 target) const {
    return {target.x, current.y};
}

void FollowIcon::Place() {
    if (!targetTrans) return;
    transform().SetPosition(Placement(transform().position(), targetTrans->position()));
}

void FollowIcon::ShowIcon() {
    isShow = true;
    // Placed before activation, so the icon does not appear at its old spot first.
    Place();
    gameObject()->SetActive(true);
}

void FollowIcon::HideIcon() {
    isShow = false;
    gameObject()->SetActive(false);
}

void FollowIcon::Update() {
    if (isShow) Place();
}

} // namespace rw
