#pragma once
#include "platform/Component.h"

namespace rw {

// Defeat smoke; its animation's last frame calls HideSmoke, which destroys it.
class SmokeEffect : public Component {
public:
    SmokeEffect();
    void HideSmoke();
};

} // namespace rw
