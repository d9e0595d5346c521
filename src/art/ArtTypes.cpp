/*
 * Turns a finished canvas into a Pic, either trimmed and enlarged or at its own size.
 */
#include "art/ArtTypes.h"

namespace rw::art {

Pic MakePic(const Canvas& logical, float pivotLx, float pivotLy, bool trim, int scale) {
    int x = 0, y = 0, w = logical.width(), h = logical.height();
    // A fully transparent canvas shrinks to one pixel, which keeps the divisions below valid.
    if (trim && !logical.OpaqueBounds(x, y, w, h)) x = 0, y = 0, w = 1, h = 1;
    Canvas part = (x == 0 && y == 0 && w == logical.width() && h == logical.height())
                      ? logical
                      : logical.Crop(x, y, w, h);
    Pic p;
    p.image = part.Scaled(scale).image();
    p.pivotX = (pivotLx - x) / float(w);
    // Flips from top-down to bottom-up: a pivot 15 rows down a 20-row crop gives 0.25.
    p.pivotY = 1.f - (pivotLy - y) / float(h);
    return p;
}

Pic MakeFlatPic(const Canvas& logical, float pivotX, float pivotY) {
    Pic p;
    p.image = logical.image();
    p.pivotX = pivotX;
    p.pivotY = pivotY;
    p.pixelsPerUnit = 50.f;
    return p;
}

} // namespace rw::art
