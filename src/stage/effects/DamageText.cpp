/*
 * Starts the shared rise: gold and growing to 1.25 on a critical hit, otherwise orange-red at
 * normal size.
 */
#include "stage/effects/DamageText.h"

namespace rw {

void DamageText::ShowDamageText(bool isCritical) {
    Rise(isCritical ? Color{1.f, 0.81f, 0.f, 1.f} : Color{1.f, 0.31f, 0.f, 1.f}, isCritical ? 1.25f : 1.f);
}

} // namespace rw
