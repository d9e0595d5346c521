#include "stage/effects/RecoveryText.h"
#include "platform/GameObject.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rw {

void RecoveryText::Awake() {
    text = gameObject()->GetComponent<ui::Text>();
    rect = gameObject()->GetComponent<ui::RectTransform>();
}

void RecoveryText::ShowRecoveryText(bool isSpRecovery) {
    if (text) text->color = isSpRecovery ? Color{0.31f, 0.62f, 1.f, 1.f} : Color{0.31f, 1.f, 0.31f, 1.f};
    if (!rect) return;
    GameObject* go = gameObject();
    auto self = go->weak();
    Sequence::Create(go)
        ->Append(tween::AnchorPosY(rect, rect->anchoredPosition.y + 40.f, 0.5f))
        ->Append(tween::Fade(text, 0.f, 0.2f))
        ->OnComplete([self] {
            if (auto* o = self.get()) o->SetActive(false);
        });
}

} // namespace rw
