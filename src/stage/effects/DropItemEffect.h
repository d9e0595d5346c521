#pragma once
#include "platform/Component.h"

namespace rw {

// The dropped item's pouch hops aside, fades and destroys itself.
class DropItemEffect : public Component {
public:
    void StartDropItemEffect(float moveDistance);
};

} // namespace rw
