#pragma once
#include "platform/Image.h"
#include <cstdint>
#include <string_view>

namespace rw::art {

constexpr Pixel Rgb(uint32_t hex, uint8_t a = 255) {
    return Pixel{uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), a};
}
constexpr Pixel kClear{0, 0, 0, 0};

Pixel Mix(Pixel a, Pixel b, float t); // t = 0 gives a, 1 gives b (alpha mixed too)
Pixel WithAlpha(Pixel p, uint8_t a);
// Hue in degrees, saturation and value 0..1.
Pixel Hsv(float h, float s, float v, uint8_t a = 255);
void ToHsv(Pixel p, float& h, float& s, float& v);
Pixel HueShift(Pixel p, float degrees);

// Five shades of one material, 0 darkest .. 4 lightest. Shadows lean to cool purple and
// highlights to warm yellow, as painted pixel art does, rather than plain black and white.
struct Ramp {
    Pixel c[5];
    Pixel operator[](int i) const { return c[i < 0 ? 0 : (i > 4 ? 4 : i)]; }
    Pixel outline() const; // the dark line drawn around this material
    Ramp Farther() const;  // one step darker throughout: the far-side limb or wing of a figure
};
Ramp MakeRamp(Pixel base);

// A stable 32-bit hash (FNV-1a) for per-asset variation.
uint32_t Hash(std::string_view s);

// Small deterministic generator so each asset's variation depends only on its name.
class Dice {
public:
    explicit Dice(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    int Range(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); } // inclusive
    float Unit() { return float(Next() & 0xffffff) / float(0x1000000); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint32_t s_;
};

} // namespace rw::art
