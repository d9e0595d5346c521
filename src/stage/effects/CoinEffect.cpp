/*
 * Plays six coin hops side by side in one sequence, then fades the coins together and destroys the
 * effect object.
 */
#include "stage/effects/CoinEffect.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"

namespace rw {

namespace {
// Landing x relative to the effect, height of the arc, and seconds in the air.
struct CoinHop {
    float endX, height, duration;
};
constexpr CoinHop kHops[6] = {{-0.9f, 1.6f, 0.6f}, {-0.6f, 1.7f, 0.5f}, {-0.1f, 1.5f, 0.45f},
                              {0.1f, 0.8f, 0.7f},  {0.7f, 2.0f, 0.55f}, {0.9f, 0.85f, 0.4f}};
} // namespace

void CoinEffect::StartCoinEffect(float moveDistance) {
    GameObject* go = gameObject();
    auto seq = Sequence::Create(go);
    float longest = 0.f;
    for (int i = 0; i < 6; ++i) {
        if (!coinEffect[i]) continue;
        const CoinHop& h = kHops[i];
        auto jump =
            tween::LocalJump(coinEffect[i]->gameObject(), {h.endX, -moveDistance}, h.height, 1, h.duration);
        // The first hop opens the sequence and the others join it, so all start together.
        if (i == 0)
            seq->Append(jump);
        else
            seq->Join(jump);
        longest = std::max(longest, h.duration);
    }
    // Fades start together once the longest hop has landed.
    for (int i = 0; i < 6; ++i)
        if (coinEffect[i]) seq->Insert(longest, tween::Fade(coinEffect[i], 0.f, 0.8f));
    // The weak handle lets the callback find out whether the object still exists.
    auto self = go->weak();
    seq->OnComplete([self] {
        if (auto* o = self.get()) Scene::Destroy(o);
    });
}

} // namespace rw
