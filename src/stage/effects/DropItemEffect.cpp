/*
 * Plays a dropped item's hop, pause and fade in one sequence and then destroys the object.
 */
#include "stage/effects/DropItemEffect.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"

namespace rw {

void DropItemEffect::StartDropItemEffect(float moveDistance) {
    GameObject* go = gameObject();
    // The object itself jumps, so the landing point is built from its own local position: 0.4 to
    // the right and moveDistance down. Hop 0.8 s, pause 0.3 s and fade 0.2 s make a life of 1.3 s.
    Vec2 p = go->transform.localPosition;
    auto self = go->weak();
    Sequence::Create(go)
        ->Append(tween::LocalJump(go, {p.x + 0.4f, p.y - moveDistance}, 2.f, 1, 0.8f))
        ->AppendInterval(0.3f)
        ->Append(tween::Fade(go->GetComponent<SpriteRenderer>(), 0.f, 0.2f))
        ->OnComplete([self] {
            if (auto* o = self.get()) Scene::Destroy(o);
        });
}

} // namespace rw
