#pragma once
#include "stage/effects/FollowIcon.h"

namespace rw {

// Poison or paralysis marker beside the hero. Each placement starts from the icon's current
// position, so a non-zero offsetY accumulates frame by frame while shown.
class StateIcon : public FollowIcon {
public:
    float offsetX = 0.f;
    float offsetY = 0.f;

protected:
    Vec2 Placement(Vec2 current, Vec2 target) const override;
};

} // namespace rw
