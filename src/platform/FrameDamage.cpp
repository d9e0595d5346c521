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

// Widens d along one axis to cover [a, a + n); true when it had to.
bool Cover(int& d0, int& dn, int a, int n) {
    if (a >= d0 && a + n <= d0 + dn) return false;
    const int end = std::max(d0 + dn, a + n);
    d0 = std::min(d0, a);
    dn = end - d0;
    return true;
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
    // A call is redrawn whole along the axes it may not be cut across, which may reach further
    // calls.
    for (bool grew = true; grew;) {
        grew = false;
        for (const DrawMark& m : after) {
            if (!Touches(m.box, d)) continue;
            if (!m.cutX) grew = Cover(d.x, d.w, m.box.x, m.box.w) || grew;
            if (!m.cutY) grew = Cover(d.y, d.h, m.box.y, m.box.h) || grew;
        }
    }
    return d;
}

} // namespace rw
