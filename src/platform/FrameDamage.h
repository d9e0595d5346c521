#pragma once
#include <cstdint>
#include <vector>

namespace rw {

// Whole pixels of the render target.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

// One draw call of a signed frame.
struct DrawMark {
    uint64_t hash; // everything the call depends on, the clip included
    PixelBox box;  // the pixels it may touch (inside the clip and the target)
    bool cuttable; // drawn cut to part of its box, its pixels there are the same (fills, 1:1 copies)
};

// The part of the target to redraw when the frame `after` follows `before`: empty when no call
// changed. Every call of `after` that may not be cut and touches the part lies wholly inside it,
// so that drawing `after` clipped to it gives the pixels a whole redraw would.
PixelBox FrameDamage(const std::vector<DrawMark>& before, const std::vector<DrawMark>& after);

} // namespace rw
