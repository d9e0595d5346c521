/*
 * Paints the moving strokes of an effect straight onto a Canvas: arcs, flames, bolts, waves, rings
 * and particles. A caller picks a palette with ColorsOf and passes it on; most strokes then lay
 * the rim colour down first, the mid colour over it and the core last, so paint order shapes the
 * look. Nothing is kept between calls. Strokes that scatter take a seed and build their own Dice
 * from it, so repeating the seed while t advances keeps the layout steady, and adding or
 * reordering draws from the Dice changes the picture.
 */
#include "art/FxDraw.h"
#include "platform/Geometry.h"
#include <cmath>

namespace rw::art {

namespace {}

// Tier alters one colour for Fire (mid), Thunder and Water (rim); the other named elements ignore
// it. None, or a value without a case such as 4, falls past the switch to palettes chosen by tier
// alone.
FxColors ColorsOf(Fx fx, int tier) {
    switch (fx) {
    case Fx::Fire:
        return {Rgb(0xfff6b0), tier >= 3 ? Rgb(0xffa020) : Rgb(0xff8a18), Rgb(0xd02810)};
    case Fx::Thunder:
        return {Rgb(0xffffff), Rgb(0xfff060), tier >= 3 ? Rgb(0xa050ff) : Rgb(0xe0a010)};
    case Fx::Water:
        return {Rgb(0xf0ffff), Rgb(0x60d0ff), tier >= 3 ? Rgb(0x1040c0) : Rgb(0x2878e0)};
    case Fx::Holy:
        return {Rgb(0xffffff), Rgb(0xffe070), Rgb(0xe09020)};
    case Fx::Poison:
        return {Rgb(0xf0ffd0), Rgb(0xa0e040), Rgb(0x7030a0)};
    case Fx::Heal:
        return {Rgb(0xffffff), Rgb(0x90ff90), Rgb(0x20b050)};
    case Fx::Spirit:
        return {Rgb(0xffffff), Rgb(0xe0a0ff), Rgb(0x7040d0)};
    case Fx::None:
        break;
    }
    // Tier 3 and up gives gold, 2 gives violet, and the rest, including 0 or less, pale blue.
    if (tier >= 3) return {Rgb(0xffffff), Rgb(0xffe8a0), Rgb(0xf0a030)};
    if (tier == 2) return {Rgb(0xffffff), Rgb(0xd0c0ff), Rgb(0x7a50e0)};
    return {Rgb(0xffffff), Rgb(0xc8f0ff), Rgb(0x58a8e8)};
}

void SlashArc(Canvas& c, float cx, float cy, float r, float a0, float a1, float width, const FxColors& k) {
    // The full band goes down first. With r 40 and width 10 it spans radii 30 to 40, and the
    // bright band over it 35.5 to 40. Trimming by a share of a1 - a0 works for sweeps in either
    // direction: 0 to 2 becomes 0.2 to 1.9.
    c.Arc(cx, cy, r - width, r, a0, a1, k.rim, k.mid);
    c.Arc(cx, cy, r - width * 0.45f, r, a0 + 0.1f * (a1 - a0), a1 - 0.05f * (a1 - a0), k.mid, k.core);
}

void Spark(Canvas& c, float x, float y, float r, const FxColors& k) {
    c.Glow(x, y, r * 1.6f, WithAlpha(k.mid, 160));
    // Tips at distance r alternate with notches at 0.2r on both axes, which makes a four-pointed
    // star; r 10 puts a notch at (2, 2) from the centre.
    c.FillPolygon({{x - r, y},
                   {x - r * 0.2f, y - r * 0.2f},
                   {x, y - r},
                   {x + r * 0.2f, y - r * 0.2f},
                   {x + r, y},
                   {x + r * 0.2f, y + r * 0.2f},
                   {x, y + r},
                   {x - r * 0.2f, y + r * 0.2f}},
                  k.mid);
    c.FillEllipse(x, y, r * 0.35f, r * 0.35f, k.core);
}

void Flame(Canvas& c, float x, float y, float h, float t, const FxColors& k, uint32_t seed) {
    Dice d(seed);
    float w = h * 0.45f;
    // w is half the base width, so h 40 gives w 18 and a tip sway of at most 4.5 pixels. The seed
    // shifts the phase, so neighbouring flames need not swing together.
    float sway = std::sin(t * 9.f + d.Unit() * 6.f) * w * 0.25f;
    c.Glow(x, y - h * 0.4f, h * 0.7f, WithAlpha(k.rim, 120));
    // Scale shrinks the shape towards the base point (x, y); off moves the upper points while the
    // base corners stay put, so the flame leans without sliding.
    auto tongue = [&](float scale, Pixel p, float off) {
        c.FillPolygon({{x - w * scale, y},
                       {x - w * 0.7f * scale + off, y - h * 0.45f * scale},
                       {x + sway * scale + off, y - h * scale},
                       {x + w * 0.7f * scale + off, y - h * 0.4f * scale},
                       {x + w * scale, y},
                       {x, y + w * 0.3f * scale}},
                      p);
    };
    tongue(1.f, k.rim, 0);
    tongue(0.72f, k.mid, sway * 0.3f);
    tongue(0.42f, k.core, sway * 0.5f);
    // Embers climb from 0.6h above the base at t 0 to 1.4h at t 1, plus up to 0.4h of scatter.
    for (int i = 0; i < 3; ++i) {
        float ex = x + d.Range(-w, w), ey = y - h * (0.6f + t * 0.8f) - d.Range(0.f, h * 0.4f);
        c.FillRect(int(ex), int(ey), 2, 2, i ? k.mid : k.rim);
    }
}

void Bolt(Canvas& c, float x0, float y0, float x1, float y1, const FxColors& k, uint32_t seed, float width) {
    Dice d(seed);
    const int segs = 7;
    float px = x0, py = y0;
    float nx = -(y1 - y0), ny = x1 - x0, len = std::sqrt(nx * nx + ny * ny);
    // (nx, ny) is the unit normal that joints are pushed along. When both ends coincide it stays
    // zero, which avoids dividing by zero.
    if (len > 0) nx /= len, ny /= len;
    for (int i = 1; i <= segs; ++i) {
        float t = float(i) / segs;
        // The last joint gets no offset, so the bolt lands exactly on (x1, y1). Others stray up to
        // 9% of the length, or 9 pixels on a 100 pixel bolt.
        float off = i == segs ? 0.f : d.Range(-1.f, 1.f) * len * 0.09f;
        float qx = x0 + (x1 - x0) * t + nx * off, qy = y0 + (y1 - y0) * t + ny * off;
        c.Capsule(px, py, qx, qy, width * 1.4f, WithAlpha(k.rim, 200));
        c.Capsule(px, py, qx, qy, width * 0.8f, k.mid);
        c.Line(px, py, qx, qy, k.core);
        // Twigs hang downwards whatever the bolt's direction, and none grows from the end point.
        if (d.Range(0, 2) == 0 && i < segs) {
            float bx = qx + d.Range(-6.f, 6.f), by = qy + d.Range(2.f, 8.f);
            c.Line(qx, qy, bx, by, k.mid);
        }
        px = qx, py = qy;
    }
    c.Glow(x1, y1, 9.f, WithAlpha(k.mid, 200));
}

void Splash(Canvas& c, float x, float y, float w, float h, float t, const FxColors& k, uint32_t seed) {
    Dice d(seed);
    // Half a sine wave: flat at t 0, full height at 0.5, down again at 1. The cap keeps a t above
    // 1 from turning the sine negative.
    float rise = std::sin(std::min(1.f, t) * kPi);
    // A curling wave crest with foam.
    float top = y - h * rise;
    c.FillPolygon({{x - w, y},
                   {x - w * 0.6f, top + h * 0.3f},
                   {x - w * 0.1f, top},
                   {x + w * 0.4f, top + h * 0.15f},
                   {x + w * 0.25f, top + h * 0.35f},
                   {x + w, y}},
                  k.rim);
    c.FillPolygon({{x - w * 0.7f, y},
                   {x - w * 0.4f, top + h * 0.45f},
                   {x, top + h * 0.2f},
                   {x + w * 0.3f, top + h * 0.3f},
                   {x + w * 0.7f, y}},
                  k.mid);
    c.Capsule(x - w * 0.2f, top + h * 0.1f, x + w * 0.35f, top + h * 0.17f, 1.3f, k.core);
    for (int i = 0; i < 7; ++i) {
        // Foam is placed from the crest, not the base, so it rises and falls with the wave.
        float bx = x + d.Range(-w, w), by = top + d.Range(-h * 0.3f, h * 0.2f) - t * 6.f;
        c.FillEllipse(bx, by, 1.5f, 1.5f, i & 1 ? k.core : k.mid);
    }
}

void Shockwave(Canvas& c, float x, float y, float r, float t, const FxColors& k) {
    // A flat ring racing out along the ground, with streaks thrown up at its front.
    float rr = r * (0.35f + 0.65f * t), ry = std::max(2.f, rr * 0.22f);
    float thick = std::max(1.5f, r * 0.12f * (1.f - t * 0.5f));
    // Opacity falls from 255 to 127 over t 0 to 1; a t above 2 would make the value negative
    // before the cast.
    uint8_t a = uint8_t(255 * (1.f - t * 0.5f));
    // Three filled ellipses, largest first, read as a ring because the half-transparent middle
    // covers all but the edge of the core one.
    c.FillEllipse(x, y, rr + thick, ry + thick * 0.5f, WithAlpha(k.rim, a));
    c.FillEllipse(x, y, rr, ry, WithAlpha(k.core, a));
    // The floors matter for tiny rings: r 4 at t 0 gives rr 1.4 but thick 1.5, a negative radius
    // without them.
    c.FillEllipse(x, y, std::max(0.f, rr - thick), std::max(0.5f, ry - thick * 0.4f),
                  WithAlpha(k.mid, uint8_t(a / 2)));
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            // Streaks step 3 pixels inwards and get shorter: r 50 at t 0 gives heights 25, 19 and
            // 13, each leaning outwards by a quarter of its height.
            float sx = x + side * (rr - i * 3.f), h = r * (0.5f - i * 0.12f) * (1.f - t * 0.4f);
            c.Capsule(sx, y, sx + side * h * 0.25f, y - h, 1.2f, i == 0 ? k.core : k.mid);
        }
}

void Burst(Canvas& c, float x, float y, float r, float t, const FxColors& k, uint32_t seed, int rays) {
    Dice d(seed);
    float rr = r * (0.4f + 0.6f * t);
    c.Glow(x, y, rr * 1.3f, WithAlpha(k.mid, uint8_t(220 * (1.f - t * 0.6f))));
    for (int i = 0; i < rays; ++i) {
        // Even spacing plus jitter. Eight rays sit about 0.79 radians apart, so a jitter of 0.2
        // either way cannot swap neighbours.
        float a = 2 * kPi * i / rays + d.Range(-0.2f, 0.2f);
        float len = rr * d.Range(0.7f, 1.1f);
        float x1 = x + std::cos(a) * len, y1 = y + std::sin(a) * len;
        c.FillPolygon({{x + std::cos(a + 0.25f) * rr * 0.25f, y + std::sin(a + 0.25f) * rr * 0.25f},
                       {x1, y1},
                       {x + std::cos(a - 0.25f) * rr * 0.25f, y + std::sin(a - 0.25f) * rr * 0.25f}},
                      k.rim);
    }
    // Drawn after the rays to cover their bases at 0.25 rr; the shrinking disc drops below that
    // radius once t passes about 0.89.
    c.FillEllipse(x, y, rr * 0.45f * (1.f - t * 0.5f), rr * 0.45f * (1.f - t * 0.5f), k.mid);
    c.FillEllipse(x, y, rr * 0.25f * (1.f - t * 0.5f), rr * 0.25f * (1.f - t * 0.5f), k.core);
}

void Bubbles(Canvas& c, float x, float y, float r, float t, const FxColors& k, uint32_t seed, int count) {
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        // Each bubble draws its own speed, climbing 0.8 to 1.6 times r by t 1.
        float bx = x + d.Range(-r, r), by = y + d.Range(-r * 0.3f, r * 0.3f) - t * r * d.Range(0.8f, 1.6f);
        float br = d.Range(1.2f, 2.8f);
        c.FillEllipse(bx, by, br, br, WithAlpha(k.rim, 220));
        c.FillEllipse(bx - br * 0.3f, by - br * 0.3f, br * 0.4f, br * 0.4f, k.core);
    }
}

void Sparkles(Canvas& c, float x, float y, float r, float t, const FxColors& k, uint32_t seed, int count) {
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        // The cloud widens from half its drawn radius to one and a half times it, while the arms
        // below shrink to half length.
        float a = d.Range(0.f, 2 * kPi), rr = r * d.Range(0.2f, 1.f) * (0.5f + t);
        float sx = x + std::cos(a) * rr, sy = y + std::sin(a) * rr - t * 6.f;
        float s = d.Range(1.f, 2.5f) * (1.f - t * 0.5f);
        c.Line(sx - s, sy, sx + s, sy, k.mid);
        c.Line(sx, sy - s, sx, sy + s, k.mid);
        c.Put(int(sx), int(sy), k.core);
    }
}

} // namespace rw::art
