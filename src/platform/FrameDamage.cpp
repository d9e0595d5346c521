#include "platform/FrameDamage.h"

#include <algorithm>

namespace rw {

namespace {

bool Same(const DrawMark& a, const DrawMark& b) {
    return a.hash == b.hash && a.box.x == b.box.x && a.box.y == b.box.y && a.box.w == b.box.w &&
           a.box.h == b.box.h;
}

void Grow(PixelBox& d, const PixelBox& b) {
    if (b.empty()) return;
    if (d.empty()) {
        d = b;
        return;
    }
    const int x1 = std::max(d.x + d.w, b.x + b.w), y1 = std::max(d.y + d.h, b.y + b.h);
    d.x = std::min(d.x, b.x);
    d.y = std::min(d.y, b.y);
    d.w = x1 - d.x;
    d.h = y1 - d.y;
}

bool Touches(const PixelBox& a, const PixelBox& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Holds(const PixelBox& outer, const PixelBox& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

} // namespace

PixelBox FrameDamage(const std::vector<DrawMark>& before, const std::vector<DrawMark>& after) {
    // The calls that differ: what lies between the common start and the common end of the two
    // lists, pairwise when no call was added or removed.
    size_t head = 0;
    while (head < before.size() && head < after.size() && Same(before[head], after[head]))
        ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           Same(before[before.size() - 1 - tail], after[after.size() - 1 - tail]))
        ++tail;
    const size_t nb = before.size() - head - tail, na = after.size() - head - tail;
    PixelBox d;
    for (size_t i = 0; i < std::max(nb, na); ++i) {
        if (nb == na && Same(before[head + i], after[head + i])) continue;
        if (i < nb) Grow(d, before[head + i].box);
        if (i < na) Grow(d, after[head + i].box);
    }
    if (d.empty()) return d;
    // A call that may not be cut is redrawn whole, which may reach further calls.
    for (bool grew = true; grew;) {
        grew = false;
        for (const DrawMark& m : after)
            if (!m.cuttable && Touches(m.box, d) && !Holds(d, m.box)) {
                Grow(d, m.box);
                grew = true;
            }
    }
    return d;
}

} // namespace rw
