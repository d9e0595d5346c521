#pragma once
#include "platform/Component.h"

namespace rw {

class Animator;

// Recovery sparkle: plays "Recovery<n>" or "ItemRecovery<n>" for 0.4 s, following the
// target's x, then deactivates (it stays in the pool).
class RecoveryEffect : public Component {
public:
    Animator* recoveryAnimator = nullptr;
    Transform* targetTrans = nullptr;
    bool isShow = false;

    RecoveryEffect();
    void Awake() override;
    void Update() override;
    void SetTarget(Transform* trans) { targetTrans = trans; }
    void ShowRecoveryEffect(int effectNo);
    void ShowRecoveryItemEffect(int useNo);
    void HideRecoveryEffect();

private:
    void Show(const std::string& state);
};

} // namespace rw
