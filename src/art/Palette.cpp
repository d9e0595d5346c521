/*
 * Does the colour arithmetic behind the art: blending, conversion to and from HSV, and building
 * five-shade ramps from one base colour. The ramp code takes a colour to HSV, nudges hue,
 * saturation and value, and converts back. Results depend on the arguments alone.
 */
#include "art/Palette.h"
#include <algorithm>
#include <cmath>

namespace rw::art {

namespace {
uint8_t Lerp8(uint8_t a, uint8_t b, float t) {
    // Works in float because b may be below a; t must already be within 0..1, which Mix ensures,
    // or the result would not fit a byte.
    return uint8_t(std::lround(a + (float(b) - float(a)) * t));
}
} // namespace

Pixel Mix(Pixel a, Pixel b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return Pixel{Lerp8(a.r, b.r, t), Lerp8(a.g, b.g, t), Lerp8(a.b, b.b, t), Lerp8(a.a, b.a, t)};
}

Pixel WithAlpha(Pixel p, uint8_t a) {
    p.a = a;
    return p;
}

Pixel Hsv(float h, float s, float v, uint8_t a) {
    h = std::fmod(h, 360.f);
    if (h < 0) h += 360.f;
    s = std::clamp(s, 0.f, 1.f);
    v = std::clamp(v, 0.f, 1.f);
    // For h = 30, s = 1, v = 1: c = 1, x = 0.5 and m = 0, so sector 0 gives 255, 128, 0.
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.f, 2.f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (int(h / 60.f) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    auto q = [m](float f) { return uint8_t(std::lround((f + m) * 255.f)); };
    return Pixel{q(r), q(g), q(b), a};
}

void ToHsv(Pixel p, float& h, float& s, float& v) {
    float r = p.r / 255.f, g = p.g / 255.f, b = p.b / 255.f;
    float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue; leaving here avoids dividing by zero below.
    if (d <= 0) {
        h = 0;
        return;
    }
    if (mx == r)
        h = 60.f * std::fmod((g - b) / d, 6.f);
    else if (mx == g)
        h = 60.f * ((b - r) / d + 2);
    else
        h = 60.f * ((r - g) / d + 4);
    if (h < 0) h += 360.f;
}

Pixel HueShift(Pixel p, float degrees) {
    float h, s, v;
    ToHsv(p, h, s, v);
    return Hsv(h + degrees, s, v, p.a);
}

namespace {
// Moves a hue towards a target hue by at most `amount` degrees.
float TowardsHue(float h, float target, float amount) {
    // Signed shortest turn, -180 to 180. From 10 towards 250 it is -120, so an amount of 24 gives
    // -14, which Hsv wraps to 346.
    float d = std::fmod(target - h + 540.f, 360.f) - 180.f;
    return h + std::clamp(d, -amount, amount);
}
} // namespace

Ramp MakeRamp(Pixel base) {
    float h, s, v;
    ToHsv(base, h, s, v);
    Ramp r;
    // Shadows: darker, more saturated, hue towards blue-violet; lights: brighter, less
    // saturated, hue towards warm yellow.
    r.c[0] = Hsv(TowardsHue(h, 250.f, 24.f), std::min(1.f, s * 1.05f + 0.12f), v * 0.38f, base.a);
    r.c[1] = Hsv(TowardsHue(h, 250.f, 12.f), std::min(1.f, s * 1.02f + 0.06f), v * 0.66f, base.a);
    r.c[2] = base;
    r.c[3] = Hsv(TowardsHue(h, 55.f, 10.f), s * 0.82f, std::min(1.f, v * 1.16f + 0.08f), base.a);
    r.c[4] = Hsv(TowardsHue(h, 55.f, 20.f), s * 0.55f, std::min(1.f, v * 1.3f + 0.2f), base.a);
    return r;
}

Pixel Ramp::outline() const {
    float h, s, v;
    ToHsv(c[0], h, s, v);
    return Hsv(h, std::min(1.f, s + 0.1f), v * 0.55f, 255);
}

Ramp Ramp::Farther() const {
    Ramp d;
    d.c[0] = Mix(c[0], Rgb(0x100818), 0.3f);
    for (int i = 1; i < 5; ++i)
        d.c[i] = Mix(c[i - 1], c[i], 0.35f);
    return d;
}

uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    // Unsigned bytes keep non-ASCII text from sign-extending into the hash.
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 16777619u;
    }
    return h;
}

} // namespace rw::art
