/*
 * Binds HideSpark by name for the spark's animation, and destroys the object when it is called.
 */
#include "stage/effects/HitSpark.h"
#include "platform/Scene.h"

namespace rw {

HitSpark::HitSpark() {
    BindMethod("HideSpark", [this] { HideSpark(); });
}

void HitSpark::HideSpark() {
    Scene::Destroy(gameObject());
}

} // namespace rw
