/*
 * Moves the hero along x at a fixed speed and holds him between minX and maxX. Whoever steers sets
 * hMoveValue; each physics step turns it into a velocity, and the dash methods change only the
 * animation and isDash.
 */
#include "town/TownPlayer.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"

#include <algorithm>

namespace rw {

void TownPlayer::Awake() {
    animator_ = gameObject()->GetComponent<Animator>();
    body_ = gameObject()->GetComponent<Rigidbody2D>();
}

void TownPlayer::FixedUpdate() {
    // Only the sign of hMoveValue counts, so 5 walks no faster than 1.
    const float vx = hMoveValue == 0 ? 0.f : (hMoveValue > 0 ? 1.f : -1.f) * moveSpeed;
    // The street ends at the town map's limits: no walking into the void.
    Vec2 pos = transform().position();
    // Blocks only outward movement, so a hero standing at a limit can still turn back.
    const bool blocked = (vx < 0 && pos.x <= minX) || (vx > 0 && pos.x >= maxX);
    if (body_) body_->SetVelocity({blocked ? 0.f : vx, 0.f});
    // One step can carry the body past a limit before the block applies, so it is put back on the
    // edge.
    if (pos.x < minX || pos.x > maxX) {
        pos.x = std::clamp(pos.x, minX, maxX);
        if (body_)
            body_->MovePosition(pos);
        else
            transform().SetPosition(pos);
    }
}

void TownPlayer::PlaceAt(float x) {
    const Vec2 pos{std::clamp(x, minX, maxX), transform().position().y};
    if (body_)
        body_->MovePosition(pos);
    else
        transform().SetPosition(pos);
}

void TownPlayer::StartDashAnim() {
    // The guard keeps repeated calls from restarting the animation.
    if (!animator_ || isDash) return;
    isDash = true;
    animator_->Play("Dash");
}

void TownPlayer::StopDashAnim() {
    if (!animator_) return;
    isDash = false;
    animator_->Play("Wait");
}

void TownPlayer::ChangeSpeed(int settingNo) {
    moveSpeed = settingNo <= 0 ? normalSpeed : highSpeed;
}

} // namespace rw
