/*
 * Binds HideSmoke by name for the smoke's animation, and destroys the object when it is called.
 */
#include "stage/effects/SmokeEffect.h"
#include "platform/Scene.h"

namespace rw {

SmokeEffect::SmokeEffect() {
    BindMethod("HideSmoke", [this] { HideSmoke(); });
}

void SmokeEffect::HideSmoke() {
    Scene::Destroy(gameObject());
}

} // namespace rw
