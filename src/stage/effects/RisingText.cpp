/*
 * Common animation of the pooled numbers: a rise, an optional growth and a fade, after which the
 * object goes back to the pool.
 */
#include "stage/effects/RisingText.h"
#include "platform/GameObject.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/effects/ObjectPool.h"

namespace rw {

void RisingText::Awake() {
    text = gameObject()->GetComponent<ui::Text>();
    rect = gameObject()->GetComponent<ui::RectTransform>();
}

// The goal is 40 units above the current anchored position, so the text must be placed before this
// call: from y 300 it rises to 340. Rise 0.5 s and fade 0.2 s return it after 0.7 s.
void RisingText::Rise(Color color, float growth) {
    // A reused object keeps the previous fade and growth: reset both first.
    if (text) text->color = color;
    gameObject()->transform.localScale = {1.f, 1.f};
    if (!rect) return;
    GameObject* go = gameObject();
    auto seq = Sequence::Create(go);
    seq->Append(tween::AnchorPosY(rect, rect->anchoredPosition.y + 40.f, 0.5f));
    // Growth runs alongside the rise and ends 0.1 s before it; a factor of exactly 1 adds no
    // tween.
    if (growth != 1.f) seq->Join(tween::Scale(go, {growth, growth}, 0.4f));
    seq->Append(tween::Fade(text, 0.f, 0.2f));
    auto self = go->weak();
    seq->OnComplete([self] {
        if (auto* o = self.get()) ObjectPool::Instance()->ReleaseObject(o);
    });
}

} // namespace rw
