#pragma once
#include "platform/Component.h"

namespace rw {

// The spark where a slash lands on the enemy: the hero hops back before a battle, so his
// blade's arc stops short and the spark shows the hit; its animation's last frame calls
// HideSpark, which destroys it.
class HitSpark : public Component {
public:
    HitSpark();
    void HideSpark();
};

} // namespace rw
