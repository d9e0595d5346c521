/*
 * Picks blue or green and starts the shared rise without growth.
 */
#include "stage/effects/RecoveryText.h"

namespace rw {

void RecoveryText::ShowRecoveryText(bool isSpRecovery) {
    Rise(isSpRecovery ? Color{0.31f, 0.62f, 1.f, 1.f} : Color{0.31f, 1.f, 0.31f, 1.f}, 1.f);
}

} // namespace rw
