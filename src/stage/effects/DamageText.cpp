#include "stage/effects/DamageText.h"
#include "platform/GameObject.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/effects/ObjectPool.h"

namespace rw {

void DamageText::Awake() {
    text = gameObject()->GetComponent<ui::Text>();
    rect = gameObject()->GetComponent<ui::RectTransform>();
}

void DamageText::ShowDamageText(bool isCritical) {
    if (text) text->color = isCritical ? Color{1.f, 0.81f, 0.f, 1.f} : Color{1.f, 0.31f, 0.f, 1.f};
    gameObject()->transform.localScale = {1.f, 1.f};
    if (!rect) return;
    GameObject* go = gameObject();
    auto seq = Sequence::Create(go);
    seq->Append(tween::AnchorPosY(rect, rect->anchoredPosition.y + 40.f, 0.5f));
    if (isCritical) seq->Join(tween::Scale(go, {1.25f, 1.25f}, 0.4f));
    seq->Append(tween::Fade(text, 0.f, 0.2f));
    auto self = go->weak();
    seq->OnComplete([self] {
        if (auto* o = self.get()) ObjectPool::Instance()->ReleaseObject(o);
    });
}

} // namespace rw
