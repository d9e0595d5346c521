/*
 * Widens and narrows the light's cone without end and keeps the light 1 unit to the right of its
 * target.
 */
#include "stage/effects/StageLight.h"
#include "platform/GameObject.h"
#include "platform/Light2D.h"
#include "platform/Tweens.h"

namespace rw {

void StageLight::Start() {
    // Each swing takes 1 s; the link ends the endless tween together with the object.
    if (auto* light = gameObject()->GetComponent<Light2D>())
        tween::SpotAngle(light, 120.f, 1.f)->SetLoops(-1, LoopType::Yoyo)->SetLink(gameObject());
}

void StageLight::Update() {
    if (!targetTrans) return;
    Vec2 p = transform().position();
    transform().SetPosition({targetTrans->position().x + 1.f, p.y});
}

} // namespace rw
