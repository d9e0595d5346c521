/*
 * Opens a treasure box on first touch, gives its content through the stage, then plays the opening
 * and removes the box from view.
 */
#include "stage/layout/ItemBox.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "stage/scene/StageSceneManager.h"

namespace rw {

void ItemBox::OnTriggerEnter2D(GameObject*) {
    if (isEnter) return;
    // Set before the reward, so touching the box again during its animation gives nothing more.
    isEnter = true;
    if (auto* stage = StageSceneManager::Find()) {
        switch (itemBoxType) {
        case 3:
            stage->ShowDropItemWindow(itemId);
            break;
        case 2:
            stage->ItemBoxRecoveryEffect(1);
            break;
        case 1:
            stage->ItemBoxRecoveryEffect(0);
            break;
        default:
            break;
        }
    }
    GameObject* go = gameObject();
    if (auto* anim = go->GetComponent<Animator>()) anim->Play("Open");
    Vec2 p = go->transform.position();
    // The weak handle covers the box being destroyed before the 0.7 seconds of rise and fade are
    // over.
    auto self = go->weak();
    Sequence::Create(go)
        ->Append(tween::Move(go, {p.x, p.y + 1.f}, 0.4f))
        ->Append(tween::Fade(itemBoxSprite, 0.f, 0.3f))
        ->OnComplete([self] {
            if (auto* o = self.get()) o->SetActive(false);
        });
}

} // namespace rw
