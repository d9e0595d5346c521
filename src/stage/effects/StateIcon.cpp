/*
 * Places the icon from the target's x and its own y, with both offsets added.
 */
#include "stage/effects/StateIcon.h"

namespace rw {

Vec2 StateIcon::Placement(Vec2 current, Vec2 target) const {
    return {target.x + offsetX, current.y + offsetY};
}

} // namespace rw
