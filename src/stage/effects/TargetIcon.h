#pragma once
#include "stage/effects/FollowIcon.h"

namespace rw {

// Marker over the hero during the pre-battle hop; follows the target's x while shown.
class TargetIcon : public FollowIcon {};

} // namespace rw
