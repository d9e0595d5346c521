#pragma once
#include "stage/effects/RisingText.h"

namespace rw {

// Damage number: rises, grows on a critical hit, fades and returns to the pool.
class DamageText : public RisingText {
public:
    void ShowDamageText(bool isCritical);
};

} // namespace rw
