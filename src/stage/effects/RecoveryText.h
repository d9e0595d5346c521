#pragma once
#include "stage/effects/RisingText.h"

namespace rw {

// Recovery number: rises and fades in green (HP) or blue (SP), then returns to the pool.
class RecoveryText : public RisingText {
public:
    void ShowRecoveryText(bool isSpRecovery);
};

} // namespace rw
