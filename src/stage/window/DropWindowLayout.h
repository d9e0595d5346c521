#pragma once

namespace rw {

// What the drop notices' logic moves them by, apart from the places their Build sets.
struct DropWindowLayout {
    static constexpr float kLeaveX = 0.f; // the x a notice slides to as it fades, half off the edge
};

} // namespace rw
