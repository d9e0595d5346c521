/*
 * Writes the reward into the label, holds it, fades it and hands the object back to the pool.
 */
#include "stage/effects/ExpAndCoinText.h"
#include "platform/GameObject.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "platform/ui/Text.h"
#include "stage/effects/ObjectPool.h"

namespace rw {

void ExpAndCoinText::Awake() {
    valueText = gameObject()->GetComponent<ui::Text>();
}

// Compose(12, 5) gives "+12" and, on a second line, "+5", each in its colour tag. With no coins
// the second line is left out.
std::string ExpAndCoinText::Compose(int exp, int coin) {
    std::string s = "<color=magenta>+" + std::to_string(exp) + "</color>";
    if (coin > 0) s += "\n<color=yellow>+" + std::to_string(coin) + "</color>";
    return s;
}

void ExpAndCoinText::ShowExpAndCoinText(int exp, int coin) {
    if (!valueText) return;
    // Besides the colour this restores full alpha, which the previous use of a pooled object faded
    // to 0.
    valueText->color = Color{0.19f, 0.19f, 0.19f, 1.f};
    valueText->SetText(Compose(exp, coin));
    GameObject* go = gameObject();
    auto self = go->weak();
    // Held for 0.7 s and faded for 1 s, so the object returns to the pool after 1.7 s.
    Sequence::Create(go)->AppendInterval(0.7f)->Append(tween::Fade(valueText, 0.f, 1.f))->OnComplete([self] {
        if (auto* o = self.get()) ObjectPool::Instance()->ReleaseObject(o);
    });
}

} // namespace rw
