/*
 * Picks colours and effect kinds by element number and paints the small parts that the enemy
 * drawings put on a body. Positions and sizes come in ready scaled, with y growing downwards, and
 * nothing is kept between calls. An element without a case of its own falls back to the caller's
 * colour, the Spirit effect, or no mark.
 */
#include "art/EnemyParts.h"
#include <cmath>

namespace rw::art::enemy {

Pixel ElementBase(int element, Pixel fallback) {
    switch (element) {
    case 1:
        return Rgb(0xe04020);
    case 2:
        return Rgb(0xe8c020);
    case 3:
        return Rgb(0x3080e0);
    case 6:
        return Rgb(0x8a40b0);
    default:
        return fallback;
    }
}

Fx FxOfElement(int e) {
    switch (e) {
    case 1:
        return Fx::Fire;
    case 2:
        return Fx::Thunder;
    case 3:
        return Fx::Water;
    case 6:
        return Fx::Poison;
    default:
        return Fx::Spirit;
    }
}

void Eye(Canvas& c, float x, float y, float r, const Look& L, bool angry) {
    c.FillEllipse(x, y, r, r * 1.15f, Rgb(0xffffff));
    // The pupil sits 0.35 r forward with a half-width of 0.55 r, so it ends at 0.9 r and stays
    // inside the white; the shift makes the eye look right.
    c.FillEllipse(x + r * 0.35f, y + r * 0.1f, r * 0.55f, r * 0.7f, L.boss ? Rgb(0xd01818) : Rgb(0x201028));
    c.Dot(x - r * 0.2f, y - r * 0.4f, Rgb(0xffffff));
    if (angry) c.Line(x - r, y - r * 1.3f, x + r, y - r * 0.6f, Rgb(0x201028));
}

void Crown(Canvas& c, float x, float y, float w) {
    Ramp gold = MakeRamp(Rgb(0xf0b828));
    c.ShadedPolygon({{x - w, y},
                     {x - w, y - w * 0.9f},
                     {x - w * 0.5f, y - w * 0.45f},
                     {x, y - w * 1.1f},
                     {x + w * 0.5f, y - w * 0.45f},
                     {x + w, y - w * 0.9f},
                     {x + w, y}},
                    gold);
    c.FillEllipse(x, y - w * 0.3f, w * 0.22f, w * 0.22f, Rgb(0xe02040));
}

void Spike(Canvas& c, float x, float baseY, float w, float h, const Ramp& r) {
    c.ShadedPolygon({{x - w, baseY}, {x, baseY - h}, {x + w, baseY}}, r);
}

// ang is in radians from straight up, positive towards +x, and past about 1.57 the tip hangs below
// y. The base stays level, so the triangle thins as ang nears that value.
void Horn(Canvas& c, float x, float y, float len, float ang, const Ramp& r) {
    float ex = x + std::sin(ang) * len, ey = y - std::cos(ang) * len;
    c.ShadedPolygon({{x - len * 0.22f, y}, {ex, ey}, {x + len * 0.22f, y}}, r);
}

void ElementMark(Canvas& c, float x, float y, float r, const Look& L, const EPose& p) {
    switch (L.element) {
    case 1:
        Flame(c, x, y, r, p.phase, ColorsOf(Fx::Fire), 3);
        break;
    case 2:
        Bolt(c, x - r * 0.2f, y - r * 0.6f, x + r * 0.2f, y + r * 0.2f, ColorsOf(Fx::Thunder), 5, 1.f);
        break;
    case 3:
        c.ShadedEllipse(x, y, r * 0.7f, r * 0.25f, MakeRamp(Rgb(0xe8f4ff)));
        break;
    case 6:
        Bubbles(c, x, y, r, p.phase / 6.f, ColorsOf(Fx::Poison), 21, 4);
        break;
    default:
        break;
    }
}

} // namespace rw::art::enemy
