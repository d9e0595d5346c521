/*
 * Plays a recovery animation on a reusable object that follows its target's x, and deactivates it
 * after a fixed time. The hide method is bound by name in the constructor because Invoke calls it
 * by that name.
 */
#include "stage/effects/RecoveryEffect.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace rw {

RecoveryEffect::RecoveryEffect() {
    BindMethod("HideRecoveryEffect", [this] { HideRecoveryEffect(); });
}

void RecoveryEffect::Awake() {
    recoveryAnimator = gameObject()->GetComponent<Animator>();
}

// Common path of both public show methods, which differ in the state name they build: number 2
// gives "Recovery2" or "ItemRecovery2".
void RecoveryEffect::Show(const std::string& state) {
    gameObject()->SetActive(true);
    isShow = true;
    if (recoveryAnimator) recoveryAnimator->Play(state);
    Invoke("HideRecoveryEffect", 0.4f);
}

void RecoveryEffect::ShowRecoveryEffect(int effectNo) {
    Show("Recovery" + std::to_string(effectNo));
}
void RecoveryEffect::ShowRecoveryItemEffect(int useNo) {
    Show("ItemRecovery" + std::to_string(useNo));
}

void RecoveryEffect::HideRecoveryEffect() {
    isShow = false;
    // Deactivating is enough to make the object available to the pool again.
    gameObject()->SetActive(false);
}

void RecoveryEffect::Update() {
    if (!isShow || !targetTrans) return;
    Vec2 p = transform().position();
    // Takes over x alone; the height stays as it was set when the object was placed.
    transform().SetPosition({targetTrans->position().x, p.y});
}

} // namespace rw
