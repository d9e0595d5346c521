#pragma once
#include "art/Canvas.h"

namespace rw::art {

// Element codes as the battle rules number them: 0 none, 1 fire, 2 thunder, 3 water; the
// picture code 5 is the golden "holy" look of the strongest plain techniques and 6 poison.
enum class Fx { None = 0, Fire = 1, Thunder = 2, Water = 3, Holy = 5, Poison = 6, Heal = 7, Spirit = 8 };

struct FxColors {
    Pixel core, mid, rim;
};
FxColors ColorsOf(Fx fx, int tier = 1);

// Shared effect strokes. Sizes are logical pixels; `t` is 0..1 through the effect's life.
void SlashArc(Canvas& c, float cx, float cy, float r, float a0, float a1, float width, const FxColors& k);
void Spark(Canvas& c, float x, float y, float r, const FxColors& k);
void Flame(Canvas& c, float x, float y, float h, float t, const FxColors& k, uint32_t seed);
void Bolt(Canvas& c, float x0, float y0, float x1, float y1, const FxColors& k, uint32_t seed,
          float width = 2.f);
void Splash(Canvas& c, float x, float y, float w, float h, float t, const FxColors& k, uint32_t seed);
void Shockwave(Canvas& c, float x, float y, float r, float t, const FxColors& k);
void Burst(Canvas& c, float x, float y, float r, float t, const FxColors& k, uint32_t seed, int rays = 8);
void Bubbles(Canvas& c, float x, float y, float r, float t, const FxColors& k, uint32_t seed, int count = 6);
void Sparkles(Canvas& c, float x, float y, float r, float t, const FxColors& k, uint32_t seed, int count = 8);

} // namespace rw::art
