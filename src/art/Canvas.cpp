/*
 * Software drawing on a pixel image, meant for small pixel art. Shape methods map their
 * coordinates through the pen where they support it, walk the covered pixels with Scan, test each
 * pixel centre and write through Put, Blend or Add, which discard positions outside the image.
 * Shaded shapes pick a colour from a ramp by the angle to a fixed light. Whole-image passes such
 * as Outline and RimLight work on what is already drawn, so they come after the shapes.
 */
#include "art/Canvas.h"
#include "platform/Geometry.h"
#include <algorithm>
#include <cmath>

namespace rw::art {

namespace {
// Light from the top-left, a little in front of the picture.
constexpr float kLx = -0.55f, kLy = -0.62f, kLz = 0.56f;

// Chooses a ramp shade for a lit intensity in [-1, 1], dithering only near band edges.
Pixel ShadeFor(const Ramp& ramp, float intensity, int x, int y, bool flat) {
    // Stretches the intensity over the ramp: -1 gives -0.1, 0 gives 2 and 1 gives 4.1, so an
    // unbiased mid-tone lands on shade 2.
    float v = (intensity * 0.5f + 0.5f) * 4.2f - 0.1f;
    // The offset stays within about 0.26 of a band, so only pixels that close to an edge can
    // change shade. Flat drawing uses no offset and gets clean bands.
    float t = flat ? 0.f : (Bayer(x, y) - 0.5f) * 0.55f;
    int i = int(std::floor(v + t));
    return ramp[i];
}
} // namespace

// Ordered-dither threshold from 0.03125 to 0.96875, averaging 0.5, repeating every four pixels.
// The bit mask also handles negative coordinates.
float Bayer(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5f) / 16.f;
}

void Canvas::Put(int x, int y, Pixel p) {
    if (img_.InBounds(x, y)) img_.at(x, y) = p;
}

// Source-over blending with colours not premultiplied by alpha. An opaque source or an empty
// target is a plain copy, which also keeps the colour of an empty pixel from bleeding in.
void Canvas::Blend(int x, int y, Pixel p) {
    if (!img_.InBounds(x, y) || p.a == 0) return;
    Pixel& d = img_.at(x, y);
    if (p.a == 255 || d.a == 0) {
        d = p;
        return;
    }
    // The source alpha is above zero here, so oa is too and the division in ch is valid.
    float sa = p.a / 255.f, da = d.a / 255.f, oa = sa + da * (1 - sa);
    auto ch = [&](uint8_t s, uint8_t dd) { return uint8_t(std::lround((s * sa + dd * da * (1 - sa)) / oa)); };
    d = Pixel{ch(p.r, d.r), ch(p.g, d.g), ch(p.b, d.b), uint8_t(std::lround(oa * 255))};
}

// Brightens instead of covering: 200 plus 100 at alpha 128 gives 250, capped at 255. On an empty
// pixel there is nothing to brighten, so the colour is stored with its own alpha.
void Canvas::Add(int x, int y, Pixel p) {
    if (!img_.InBounds(x, y) || p.a == 0) return;
    Pixel& d = img_.at(x, y);
    float k = p.a / 255.f;
    if (d.a == 0) {
        d = p;
        return;
    }
    auto ch = [&](uint8_t a, uint8_t b) { return uint8_t(std::min(255.f, a + b * k)); };
    d = Pixel{ch(d.r, p.r), ch(d.g, p.g), ch(d.b, p.b), std::max(d.a, p.a)};
}

// A radius is one number while the pen can scale each axis differently, so the geometric mean is
// used: scales 4 and 1 double it.
float Canvas::MapR(float r) const {
    return r * std::sqrt(pen_.kx * pen_.ky);
}

void Canvas::Dot(float x, float y, Pixel p) {
    P2 q = Map(x, y);
    Blend(int(std::floor(q.x)), int(std::floor(q.y)), p);
}

// Removes partial transparency: pixels at or above the threshold become opaque, the others lose
// their colour as well.
void Canvas::HardenAlpha(uint8_t threshold) {
    for (Pixel& p : img_.pixels)
        p = p.a >= threshold ? WithAlpha(p, 255) : kClear;
}

void Canvas::Clear(Pixel p) {
    std::fill(img_.pixels.begin(), img_.pixels.end(), p);
}

void Canvas::FillRect(int x, int y, int w, int h, Pixel p) {
    if (pen_.kx != 1 || pen_.ky != 1) {
        // Rounds both corners and takes the size from them, instead of rounding the size itself.
        // Neighbouring rectangles then round their shared edge to the same pixel, with no gap or
        // overlap.
        P2 a = Map(float(x), float(y)), b = Map(float(x + w), float(y + h));
        x = int(std::lround(a.x)), y = int(std::lround(a.y));
        w = int(std::lround(b.x)) - x, h = int(std::lround(b.y)) - y;
    }
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Put(i, j, p);
}

// Works in canvas pixels without the pen and mixes with what is there, whereas FillRect replaces
// it, alpha included.
void Canvas::BlendRect(int x, int y, int w, int h, Pixel p) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Blend(i, j, p);
}

void Canvas::StrokeRect(int x, int y, int w, int h, Pixel p) {
    for (int i = x; i < x + w; ++i)
        Put(i, y, p), Put(i, y + h - 1, p);
    for (int j = y; j < y + h; ++j)
        Put(x, j, p), Put(x + w - 1, j, p);
}

// Clips the box to the canvas and hands over each pixel's indices together with its centre. The
// box may be generous, since the callback decides what is inside; a box entirely off the canvas
// visits nothing.
template <class Fn> void Canvas::Scan(float x0, float y0, float x1, float y1, Fn fn) {
    int ia = std::max(0, int(std::floor(x0))), ib = std::min(width() - 1, int(std::ceil(x1)));
    int ja = std::max(0, int(std::floor(y0))), jb = std::min(height() - 1, int(std::ceil(y1)));
    for (int j = ja; j <= jb; ++j)
        for (int i = ia; i <= ib; ++i)
            fn(i, j, i + 0.5f, j + 0.5f);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Pixel p) {
    P2 c = Map(cx, cy);
    cx = c.x, cy = c.y, rx *= pen_.kx, ry *= pen_.ky;
    if (rx <= 0 || ry <= 0) return;
    Scan(cx - rx, cy - ry, cx + rx, cy + ry, [&](int i, int j, float px, float py) {
        float nx = (px - cx) / rx, ny = (py - cy) / ry;
        if (nx * nx + ny * ny <= 1.f) Blend(i, j, p);
    });
}

namespace {
// Even-odd test: counts the edges crossed by a ray to the right of the point, and an odd count
// means inside. Overlapping parts of one outline therefore cancel out into holes.
bool InsidePolygon(const std::vector<P2>& pts, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // The first comparison skips horizontal edges, so the division below never meets a zero
        // height, and counts a shared corner only once.
        if ((pts[i].y > y) != (pts[j].y > y) &&
            x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            in = !in;
    }
    return in;
}
void PolygonBox(const std::vector<P2>& pts, float& x0, float& y0, float& x1, float& y1) {
    x0 = y0 = 1e9f;
    x1 = y1 = -1e9f;
    for (auto& q : pts)
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
}
} // namespace

void Canvas::FillPolygon(const std::vector<P2>& in, Pixel p) {
    if (in.size() < 3) return;
    std::vector<P2> pts;
    for (auto& q : in)
        pts.push_back(Map(q.x, q.y));
    float x0, y0, x1, y1;
    PolygonBox(pts, x0, y0, x1, y1);
    Scan(x0, y0, x1, y1, [&](int i, int j, float px, float py) {
        if (InsidePolygon(pts, px, py)) Blend(i, j, p);
    });
}

void Canvas::Capsule(float x0, float y0, float x1, float y1, float r, Pixel p) {
    P2 a = Map(x0, y0), b = Map(x1, y1);
    x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y, r = MapR(r);
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    Scan(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
         [&](int i, int j, float px, float py) {
             // Finds the nearest point on the segment as a fraction of its length. Clamping rounds
             // the ends: from (0,0) to (10,0), a pixel at (13,1) has t = 1.3, cut to 1, and is
             // measured from (10,0). A zero-length segment becomes a disc.
             float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.f, 1.f) : 0.f;
             float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
             if (ex * ex + ey * ey <= r * r) Blend(i, j, p);
         });
}

void Canvas::Line(float x0, float y0, float x1, float y1, Pixel p, float thickness) {
    if (thickness <= 1.f) {
        P2 a = Map(x0, y0), b = Map(x1, y1);
        x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
        // One more step than the longer side keeps samples less than a pixel apart, so the line
        // has no gaps: four pixels across take five steps of 0.8.
        int steps = int(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))) + 1;
        for (int s = 0; s <= steps; ++s) {
            float t = steps ? float(s) / steps : 0.f;
            Blend(int(std::floor(x0 + (x1 - x0) * t)), int(std::floor(y0 + (y1 - y0) * t)), p);
        }
        return;
    }
    // The coordinates go on unmapped because Capsule applies the pen itself; mapping them here
    // would apply it twice.
    Capsule(x0, y0, x1, y1, thickness * 0.5f, p);
}

void Canvas::ShadedEllipse(float cx, float cy, float rx, float ry, const Ramp& ramp, float bias) {
    P2 c = Map(cx, cy);
    cx = c.x, cy = c.y, rx *= pen_.kx, ry *= pen_.ky;
    if (rx <= 0 || ry <= 0) return;
    Scan(cx - rx, cy - ry, cx + rx, cy + ry, [&](int i, int j, float px, float py) {
        float nx = (px - cx) / rx, ny = (py - cy) / ry, d = nx * nx + ny * ny;
        if (d > 1.f) return;
        // Treats the ellipse as a bulging surface: nx, ny and nz form a unit normal, and its dot
        // product with the light is the brightness. At the centre only nz counts, giving 0.56
        // without bias, or 3.18 on the ramp, which is shade 3 before dithering.
        float nz = std::sqrt(1.f - d);
        float lit = nx * kLx + ny * kLy + nz * kLz + bias;
        Pixel c = ShadeFor(ramp, lit, i, j, flat_);
        // The alpha comes from the middle shade, so a translucent ramp stays even across the whole
        // shape.
        c.a = ramp.c[2].a;
        Blend(i, j, c);
    });
}

void Canvas::ShadedCapsule(float x0, float y0, float x1, float y1, float r, const Ramp& ramp, float bias) {
    P2 a = Map(x0, y0), b = Map(x1, y1);
    x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y, r = MapR(r);
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    Scan(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
         [&](int i, int j, float px, float py) {
             float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.f, 1.f) : 0.f;
             // The offset is measured from the nearest point of the axis, so brightness changes
             // across the limb and around its ends but not along it.
             float ex = (px - (x0 + t * dx)) / r, ey = (py - (y0 + t * dy)) / r, d = ex * ex + ey * ey;
             if (d > 1.f) return;
             float nz = std::sqrt(1.f - d);
             Pixel c = ShadeFor(ramp, ex * kLx + ey * kLy + nz * kLz + bias, i, j, flat_);
             c.a = ramp.c[2].a;
             Blend(i, j, c);
         });
}

void Canvas::ShadedPolygon(const std::vector<P2>& in, const Ramp& ramp) {
    if (in.size() < 3) return;
    std::vector<P2> pts;
    for (auto& q : in)
        pts.push_back(Map(q.x, q.y));
    float x0, y0, x1, y1;
    PolygonBox(pts, x0, y0, x1, y1);
    Scan(x0, y0, x1, y1, [&](int i, int j, float px, float py) {
        if (!InsidePolygon(pts, px, py)) return;
        // A pixel whose upper or left neighbour is outside forms the lit edge, and one with a
        // lower or right neighbour outside the dark edge. The lit edge wins where both hold, as on
        // parts one pixel thick.
        bool ul = !InsidePolygon(pts, px - 1, py) || !InsidePolygon(pts, px, py - 1);
        bool dr = !InsidePolygon(pts, px + 1, py) || !InsidePolygon(pts, px, py + 1);
        // Gentle top-to-bottom falloff across the plate.
        float t = (y1 > y0) ? (py - y0) / (y1 - y0) : 0.5f;
        Pixel c = ul   ? ramp[4]
                  : dr ? ramp[1]
                       : (t + (flat_ ? 0.f : (Bayer(i, j) - 0.5f) * 0.3f) > 0.62f ? ramp[2] : ramp[3]);
        Blend(i, j, c);
    });
}

// Draws a crescent in canvas pixels, without the pen. Angles are in radians and, with y pointing
// down, grow clockwise on screen.
void Canvas::Arc(float cx, float cy, float r0, float r1, float a0, float a1, Pixel inner, Pixel outer,
                 bool additive) {
    if (a1 < a0) std::swap(a0, a1);
    Scan(cx - r1, cy - r1, cx + r1, cy + r1, [&](int i, int j, float px, float py) {
        float dx = px - cx, dy = py - cy, r = std::sqrt(dx * dx + dy * dy);
        if (r < r0 || r > r1) return;
        float a = std::atan2(dy, dx);
        // atan2 gives -pi to pi, so the angle is moved into the turn that starts at a0. For a
        // sweep from 3 to 4, a pixel at -2.5 becomes 3.78 and counts as inside.
        while (a < a0)
            a += 2 * kPi;
        while (a > a0 + 2 * kPi)
            a -= 2 * kPi;
        if (a > a1) return;
        // Thicker in the middle of the sweep, tapering to points at both ends.
        float along = (a - a0) / std::max(1e-4f, a1 - a0);
        float taper = std::sin(along * kPi);
        float band = (r - r0) / std::max(1e-4f, r1 - r0);
        // Cuts from the inner edge: a quarter of the way along, the taper is 0.71 and the inner 29
        // percent of the band is dropped, while the outer rim stays.
        if (band < 1.f - taper) return;
        Pixel c = Mix(inner, outer, band);
        if (additive)
            Add(i, j, c);
        else
            Blend(i, j, c);
    });
}

void Canvas::GradientV(int x, int y, int w, int h, Pixel top, Pixel bottom, int steps) {
    for (int j = 0; j < h; ++j) {
        float t = h > 1 ? float(j) / (h - 1) : 0.f;
        for (int i = 0; i < w; ++i) {
            // Snaps the blend to a few levels and dithers between them: with 4 steps, t = 0.4
            // gives 1.6, which lands on level 1 or 2. The clamp below catches the first row, where
            // the dither can reach -1. steps must not be zero.
            float q = std::floor(t * steps + Bayer(x + i, y + j) - 0.5f) / steps;
            Put(x + i, y + j, Mix(top, bottom, std::clamp(q, 0.f, 1.f)));
        }
    }
}

void Canvas::Glow(float cx, float cy, float r, Pixel p) {
    if (flat_) return;
    P2 c = Map(cx, cy);
    cx = c.x, cy = c.y, r = MapR(r);
    Scan(cx - r, cy - r, cx + r, cy + r, [&](int i, int j, float px, float py) {
        float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) / r;
        if (d >= 1.f) return;
        // Squaring makes the light fall off quickly: halfway out, only a quarter is left.
        float k = (1.f - d) * (1.f - d);
        // Quantised so the glow reads as pixel-art rings, not a smooth blur.
        k = std::floor(k * 4.f + Bayer(i, j) * 0.9f) / 4.f;
        if (k > 0) Add(i, j, WithAlpha(p, uint8_t(p.a * std::min(1.f, k))));
    });
}

// Paints around the drawing, so the canvas needs a free pixel of margin for the line to show. A
// fixed colour with zero alpha asks for a colour derived from the neighbour.
void Canvas::Outline(Pixel fixed) {
    // Results go to a copy while the tests read the original; otherwise a fresh outline pixel
    // would count as drawing and the line would keep growing.
    Image out = img_;
    static const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            if (img_.at(x, y).a > 40) continue;
            Pixel best = kClear;
            int darkest = 1 << 30;
            for (int k = 0; k < 4; ++k) {
                Pixel n = Get(x + dx[k], y + dy[k]);
                if (n.a < 200) continue;
                // Weighted brightness with green counting most; the darkest solid neighbour sets
                // the outline colour.
                int lum = n.r * 3 + n.g * 6 + n.b;
                if (lum < darkest) darkest = lum, best = n;
            }
            if (best.a == 0) continue;
            if (fixed.a)
                out.at(x, y) = fixed;
            else {
                float h, s, v;
                ToHsv(best, h, s, v);
                // Keeps the neighbour's hue family but shifts it by 8 degrees, adds a little
                // saturation and cuts the brightness to 30 percent, so a hue of 120 becomes a dark
                // 128.
                out.at(x, y) =
                    Hsv(h + (h > 60 && h < 250 ? 8.f : -8.f), std::min(1.f, s + 0.15f), v * 0.3f, 255);
            }
        }
    img_ = std::move(out);
}

// Darkens solid pixels open to the bottom or right and lightens those open to the top or left.
// Pixels open on both sides keep their colour, which leaves thin lines intact.
void Canvas::RimLight(float amount) {
    Image out = img_;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            Pixel p = img_.at(x, y);
            if (p.a < 200) continue;
            bool dr = Get(x + 1, y).a < 100 || Get(x, y + 1).a < 100;
            bool ul = Get(x - 1, y).a < 100 || Get(x, y - 1).a < 100;
            if (dr && !ul)
                out.at(x, y) = Mix(p, Rgb(0x1a1030), amount);
            else if (ul && !dr)
                out.at(x, y) = Mix(p, Rgb(0xfff4d0), amount * 0.7f);
        }
    img_ = std::move(out);
}

void Canvas::Blit(const Canvas& src, int dx, int dy, bool mirrorX, uint8_t alpha) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            Pixel p = src.img_.at(mirrorX ? src.width() - 1 - x : x, y);
            // Scales the pixel's own alpha, so soft edges stay soft: 200 at an overall 128 becomes
            // 100.
            if (alpha != 255) p.a = uint8_t(p.a * alpha / 255);
            Blend(dx + x, dy + y, p);
        }
}

// Swaps only up to half the width, since going further would swap the columns back; the middle
// column of an odd width stays in place.
void Canvas::MirrorX() {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width() / 2; ++x)
            std::swap(img_.at(x, y), img_.at(width() - 1 - x, y));
}

// Repeats each pixel as a k by k block without smoothing, which keeps the edges hard.
Canvas Canvas::Scaled(int k) const {
    Canvas out(width() * k, height() * k);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.img_.at(x, y) = img_.at(x / k, y / k);
    return out;
}

// Counts any pixel with non-zero alpha, however faint. An empty canvas returns false and leaves
// the output arguments unchanged.
bool Canvas::OpaqueBounds(int& bx, int& by, int& bw, int& bh) const {
    int x0 = width(), y0 = height(), x1 = -1, y1 = -1;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (img_.at(x, y).a)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return false;
    // Both limits are inclusive, hence the + 1: columns 3 to 7 are five wide.
    bx = x0, by = y0, bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    return true;
}

Canvas Canvas::Crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.img_.at(i, j) = Get(x + i, y + j);
    return out;
}

} // namespace rw::art
