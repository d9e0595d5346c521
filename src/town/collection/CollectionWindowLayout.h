#pragma once
#include "platform/Geometry.h"

namespace rw {

// The book's page grid, which its logic fills as the cells are made (canvas units).
struct CollectionWindowLayout {
    static constexpr int kRows = 5; // cells per column; two columns of five make a page
    static constexpr Vec2 kPitch{556, 84};
    // Cell `index` of a page: the left column holds 1..5, the right 6..10.
    static constexpr Vec2 CellPosition(int index) {
        return {kPitch.x * float(index / kRows), -kPitch.y * float(index % kRows)};
    }
};

} // namespace rw
