#pragma once

namespace rw {

// What the drop notices' logic moves them by, apart from the places their Build sets.
struct DropWindowLayout {
    // How far right a notice slides as it fades: the purse ends half off the edge.
    static constexpr float kLeaveShift = 200.f;
};

} // namespace rw
