/*
 * Paints the scenery: background layers and a ground strip for each biome, four town streets, and
 * the world map with its markers. The public functions check the requested name or number, run the
 * matching painter on a fresh canvas and wrap the result as a picture. Painters work back to
 * front, so the order of drawing calls decides what covers what. Variation comes from dice seeded
 * with hashed names, and adding or moving a roll changes the rolls after it. The biome layers are
 * built to repeat sideways, which Wave and Wrapped take care of.
 */
#include "art/PlaceArt.h"
#include "art/FxDraw.h"
#include "art/PixelFont.h"
#include "platform/Geometry.h"
#include <algorithm>
#include <cmath>
#include <functional>

namespace rw::art {

namespace {

// A horizontally periodic height line: integer cycles over the width keep it tileable.
float Wave(float x, int w, const std::vector<std::pair<int, float>>& terms, float phase) {
    float h = 0;
    int k = 0;
    // The phase is multiplied by the term's position, so with phase 0.5 the second term is shifted
    // by 1.0; reordering the terms therefore changes the line. The result stays within plus or
    // minus the sum of the amplitudes.
    for (auto& [cycles, amp] : terms)
        h += amp * std::sin(2 * kPi * cycles * x / w + phase * (1 + k++));
    return h;
}

// Fills a hill silhouette column by column, from the wave line down to bottom, which is exclusive;
// -1 means the canvas height. The upper two rows of each column take the rim colour.
void Ridge(Canvas& c, float base, const std::vector<std::pair<int, float>>& terms, float phase, Pixel col,
           Pixel rim, int bottom = -1) {
    int w = c.width();
    if (bottom < 0) bottom = c.height();
    for (int x = 0; x < w; ++x) {
        // Subtracted because y grows downwards: a positive wave raises the hill.
        int top = int(base - Wave(float(x), w, terms, phase));
        // The loop starts inside the canvas, but the rim test uses the unclamped top, so a crest
        // above the edge does not get a false rim at row 0.
        for (int y = std::max(0, top); y < bottom; ++y)
            c.Put(x, y, y < top + 2 ? rim : col);
    }
}

// Draws fn at x and at its wrapped copies so features crossing an edge tile seamlessly.
void Wrapped(int w, float x, const std::function<void(float)>& fn) {
    // A feature at x = 5 on a 400-wide layer is also drawn at -395 and 405; the part that sticks
    // out on the left then shows at the right edge.
    fn(x);
    fn(x - w);
    fn(x + w);
}

// The tree is a short trunk with three overlapping triangles on it. For h = 100 the tiers start
// 20, 45 and 70 above the foot with half-widths of 34, 26 and 18, and the tip reaches 110, so a
// pine stands a little taller than h.
void Pine(Canvas& c, float x, float baseY, float h, const Ramp& leaf, const Ramp& trunk, bool snow) {
    c.ShadedCapsule(x, baseY, x, baseY - h * 0.3f, std::max(1.f, h * 0.05f), trunk);
    for (int t = 0; t < 3; ++t) {
        float ty = baseY - h * (0.2f + t * 0.25f), tw = h * (0.34f - t * 0.08f);
        c.ShadedPolygon({{x - tw, ty}, {x, ty - h * 0.4f}, {x + tw, ty}}, leaf);
        // The cap shares the tier's tip and sits over its top 15% of h. It is slightly wider than
        // the leaf there, 0.4 against 0.375 of the half-width, so the snow overhangs the edge.
        if (snow)
            c.FillPolygon(
                {{x - tw * 0.4f, ty - h * 0.25f}, {x, ty - h * 0.4f}, {x + tw * 0.4f, ty - h * 0.25f}},
                Rgb(0xf4f8ff));
    }
}

// The trunk stops at half height, under the crown. The two smaller ellipses come after the large
// one, so they read as lobes in front of it; the top is at 0.95 of h.
void RoundTree(Canvas& c, float x, float baseY, float h, const Ramp& leaf, const Ramp& trunk) {
    c.ShadedCapsule(x, baseY, x, baseY - h * 0.5f, std::max(1.5f, h * 0.07f), trunk);
    c.ShadedEllipse(x, baseY - h * 0.65f, h * 0.32f, h * 0.3f, leaf);
    c.ShadedEllipse(x - h * 0.2f, baseY - h * 0.5f, h * 0.22f, h * 0.2f, leaf);
    c.ShadedEllipse(x + h * 0.22f, baseY - h * 0.52f, h * 0.2f, h * 0.19f, leaf);
}

// r is both the half-width at the foot and the full height; the uneven corners keep the outline
// from looking regular.
void Rock(Canvas& c, float x, float baseY, float r, const Ramp& ramp) {
    c.ShadedPolygon({{x - r, baseY},
                     {x - r * 0.7f, baseY - r * 0.8f},
                     {x - r * 0.1f, baseY - r},
                     {x + r * 0.6f, baseY - r * 0.7f},
                     {x + r, baseY}},
                    ramp);
}

// w is the half-width, so the base is 2w across. With down set, baseY is the upper edge: x = 50,
// baseY = 0, w = 14, h = 60 hangs from 36..64 to a point at y = 60.
void Spike(Canvas& c, float x, float baseY, float w, float h, const Ramp& ramp, bool down = false) {
    if (down)
        c.ShadedPolygon({{x - w, baseY}, {x + w, baseY}, {x, baseY + h}}, ramp);
    else
        c.ShadedPolygon({{x - w, baseY}, {x, baseY - h}, {x + w, baseY}}, ramp);
}

// Scatters single white pixels over rows 0 to maxY inclusive, with varied alpha so that some look
// fainter. The volcano sky uses it too.
void Stars(Canvas& c, int count, int maxY, uint32_t seed) {
    Dice d(seed);
    for (int i = 0; i < count; ++i)
        c.Put(d.Range(0, c.width() - 1), d.Range(0, maxY),
              WithAlpha(Rgb(0xffffff), uint8_t(d.Range(90, 230))));
}

// Layers share the same vertical frame: the ground's walking line sits kGroundLine pixels from
// the top of a layer when the camera is level with the world origin.
constexpr float kGroundLine = kLayerH / 2.f + 2.f * 50.f;

// Paints the most distant layer: a sky or cave gradient over the whole canvas, then distant
// shapes, and in most biomes a ridge in front of them. The last branch takes any name not matched
// before it, so the caller must have checked the name. The seed includes the layer's name, which
// keeps its rolls independent of the other layers of the same biome.
Canvas Far(const std::string& b) {
    Canvas c(kLayerW, kLayerH);
    Dice d(Hash(b + "Far"));
    if (b == "Meadow") {
        c.GradientV(0, 0, kLayerW, kLayerH, Rgb(0x5aa0e8), Rgb(0xd8f0ff), 10);
        for (int i = 0; i < 5; ++i) {
            // Rolled before Wrapped, so the copies of a cloud share one height and meet at the
            // seam.
            float cx = d.Range(0.f, float(kLayerW)), cy = d.Range(30.f, 120.f);
            Wrapped(kLayerW, cx, [&](float x) {
                // Four puffs at offsets -18, -6, 6 and 18, every second one raised by 6; the pale
                // ellipse drawn last flattens the underside.
                for (int k = 0; k < 4; ++k)
                    c.FillEllipse(x + k * 12 - 18, cy - (k % 2) * 6, 14, 9, Rgb(0xffffff));
                c.FillEllipse(x, cy + 4, 30, 5, Rgb(0xe0eefa));
            });
        }
        Ridge(c, kGroundLine - 70, {{2, 18}, {5, 8}}, 0.5f, Rgb(0x8ab8c8), Rgb(0xa8d0dc));
    } else if (b == "Forest") {
        c.GradientV(0, 0, kLayerW, kLayerH, Rgb(0x88c8b8), Rgb(0xe8f4d8), 10);
        Ridge(c, kGroundLine - 80, {{3, 14}, {7, 5}}, 1.f, Rgb(0x90b8a8), Rgb(0xa0c8b8));
        for (int i = 0; i < 22; ++i) {
            // Evenly spaced slots with a small jitter: the row of trees stays closed, where free
            // random positions would leave clumps and holes.
            float x = i * kLayerW / 22.f + d.Range(-4.f, 4.f);
            Wrapped(kLayerW, x, [&](float xx) {
                Pine(c, xx, kGroundLine - 50, d.Range(40.f, 60.f), MakeRamp(Rgb(0x6a9a8a)),
                     MakeRamp(Rgb(0x5a7a6a)), false);
            });
        }
    } else if (b == "Cave") {
        c.GradientV(0, 0, kLayerW, kLayerH, Rgb(0x141222), Rgb(0x2a2438), 8);
        Ramp wall = MakeRamp(Rgb(0x383250));
        for (int i = 0; i < 14; ++i) {
            float x = i * kLayerW / 14.f + d.Range(-6.f, 6.f);
            float h = d.Range(30.f, 90.f);
            Wrapped(kLayerW, x, [&](float xx) { Spike(c, xx, 0, d.Range(8.f, 16.f), h, wall, true); });
        }
        Ridge(c, kGroundLine - 60, {{4, 16}, {9, 6}}, 0.2f, Rgb(0x302a44), Rgb(0x3c3654));
        for (int i = 0; i < 10; ++i) {
            float x = d.Range(0.f, float(kLayerW)), y = d.Range(60.f, kGroundLine - 40);
            c.Glow(x, y, 8, WithAlpha(Rgb(0x60e0ff), 90));
            c.Put(int(x), int(y), Rgb(0xc0ffff));
        }
    } else if (b == "Desert") {
        c.GradientV(0, 0, kLayerW, kLayerH, Rgb(0xf0a860), Rgb(0xfff0c8), 10);
        // No sun disc: the layer tiles, and a repeated sun would give away the seams. Bands of
        // heat haze low on the horizon instead.
        for (int i = 0; i < 3; ++i)
            for (int x = 0; x < kLayerW; x += 2)
                c.Put(x + (i % 2), int(kGroundLine - 90 + i * 6), WithAlpha(Rgb(0xfff4d8), 120));
        Ramp mesa = MakeRamp(Rgb(0xc88a60));
        // Each mesa has a flat top 2w wide and a foot 10 pixels wider on both sides. The feet
        // stand at the base height of the ridge drawn afterwards, which overlaps them.
        for (int i = 0; i < 3; ++i) {
            float x = 60 + i * 140 + d.Range(-20.f, 20.f), w = d.Range(30.f, 60.f), h = d.Range(40.f, 70.f);
            Wrapped(kLayerW, x, [&](float xx) {
                c.ShadedPolygon({{xx - w - 10, kGroundLine - 40},
                                 {xx - w, kGroundLine - 40 - h},
                                 {xx + w, kGroundLine - 40 - h},
                                 {xx + w + 10, kGroundLine - 40}},
                                mesa);
            });
        }
        Ridge(c, kGroundLine - 40, {{2, 8}, {5, 4}}, 0.7f, Rgb(0xe0b080), Rgb(0xf0c898));
    } else if (b == "Snow") {
        c.GradientV(0, 0, kLayerW, kLayerH, Rgb(0x88a8e0), Rgb(0xeef4ff), 10);
        for (int i = 0; i < 4; ++i) {
            float x = i * 100 + d.Range(0.f, 40.f), h = d.Range(90.f, 140.f), w = d.Range(60.f, 90.f);
            Wrapped(kLayerW, x, [&](float xx) {
                float base = kGroundLine - 40;
                // The order builds the mountain: the lit triangle, the shaded right face over it,
                // then the snow cap. The cap's corners lie on the slopes, since at 65% of the
                // height the triangle is 35% as wide. Its two inner points make the ragged lower
                // edge.
                c.FillPolygon({{xx - w, base}, {xx, base - h}, {xx + w, base}}, Rgb(0x8a9ac8));
                c.FillPolygon({{xx, base - h}, {xx + w, base}, {xx + w * 0.2f, base}}, Rgb(0x7282b8));
                c.FillPolygon({{xx - w * 0.35f, base - h * 0.65f},
                               {xx, base - h},
                               {xx + w * 0.35f, base - h * 0.65f},
                               {xx + w * 0.12f, base - h * 0.58f},
                               {xx - w * 0.1f, base - h * 0.68f}},
                              Rgb(0xf4f8ff));
            });
        }
        Ridge(c, kGroundLine - 40, {{3, 6}, {8, 3}}, 0.1f, Rgb(0xd8e4f8), Rgb(0xffffff));
    } else if (b == "Volcano") {
        c.GradientV(0, 0, kLayerW, kLayerH, Rgb(0x300c18), Rgb(0xd05028), 10);
        Stars(c, 20, 80, Hash("ash"));
        for (int i = 0; i < 2; ++i) {
            float x = 100 + i * 200, h = 130 + i * 20, w = 110;
            Wrapped(kLayerW, x, [&](float xx) {
                float base = kGroundLine - 30;
                c.FillPolygon({{xx - w, base}, {xx - 18, base - h}, {xx + 18, base - h}, {xx + w, base}},
                              Rgb(0x401822));
                c.Glow(xx, base - h, 30, WithAlpha(Rgb(0xff8030), 160));
                // Three lava streams leave the crater 10 pixels apart and end 30 apart, so they
                // fan out down the slope.
                for (int s = 0; s < 3; ++s)
                    c.Line(xx - 10 + s * 10, base - h + 2, xx - 30 + s * 30, base - h + 60 + s * 10,
                           Rgb(0xff7020));
                // Smoke plume.
                for (int s = 0; s < 5; ++s)
                    c.FillEllipse(xx + s * 6, base - h - 12 - s * 14, 12 + s * 3, 8 + s * 2,
                                  WithAlpha(Rgb(0x502830), 160));
            });
        }
    } else { // Castle
        c.GradientV(0, 0, kLayerW, kLayerH, Rgb(0x1c2050), Rgb(0x8a70a8), 10);
        Stars(c, 60, 140, Hash("castlestars"));
        Pixel sil = Rgb(0x2a2850);
        for (int i = 0; i < 5; ++i) {
            // Gives towers at x = 20, 100, 180, 260 and 340 with heights 70, 100, 130, 70 and 100.
            float x = i * 80 + 20, h = 70 + (i % 3) * 30;
            Wrapped(kLayerW, x, [&](float xx) {
                float base = kGroundLine - 30;
                c.FillRect(int(xx - 12), int(base - h), 24, int(h), sil);
                c.FillPolygon({{xx - 16, base - h}, {xx, base - h - 26}, {xx + 16, base - h}}, sil);
                c.FillRect(int(xx - 2), int(base - h + 14), 4, 6, Rgb(0xf0c870));
            });
        }
        // Fill and rim share the tower colour, so hill and towers merge into one silhouette.
        Ridge(c, kGroundLine - 30, {{2, 4}}, 0, sil, sil);
    }
    return c;
}

// Paints the middle layer, without a sky, so what is left undrawn stays as the fresh canvas has
// it. Shapes are placed relative to the walking line g. As in Far, the last branch serves any
// unmatched name.
Canvas Mid(const std::string& b) {
    Canvas c(kLayerW, kLayerH);
    Dice d(Hash(b + "Mid"));
    float g = kGroundLine;
    if (b == "Meadow") {
        Ridge(c, g - 30, {{2, 14}, {4, 6}}, 2.f, Rgb(0x68a858), Rgb(0x88c870));
        for (int i = 0; i < 6; ++i) {
            float x = i * kLayerW / 6.f + d.Range(-10.f, 10.f);
            Wrapped(kLayerW, x, [&](float xx) {
                // Uses the same wave terms and phase as the ridge above, so each tree stands 8
                // pixels below the local crest. Change both together, or trees will float or sink.
                // The wave is periodic, so wrapped copies get the same height.
                RoundTree(c, xx, g - 22 - Wave(xx, kLayerW, {{2, 14}, {4, 6}}, 2.f), d.Range(40.f, 56.f),
                          MakeRamp(Rgb(0x4a9a48)), MakeRamp(Rgb(0x7a5a3a)));
            });
        }
    } else if (b == "Forest") {
        // With an amplitude of 6 the crest stays between g - 26 and g - 14, so the pines, footed
        // at g - 14, do not hang in the air.
        Ridge(c, g - 20, {{3, 6}}, 1.f, Rgb(0x3a6a48), Rgb(0x4a7a58));
        for (int i = 0; i < 9; ++i) {
            float x = i * kLayerW / 9.f + d.Range(-8.f, 8.f);
            Wrapped(kLayerW, x, [&](float xx) {
                Pine(c, xx, g - 14, d.Range(70.f, 110.f), MakeRamp(Rgb(0x3a7a50)), MakeRamp(Rgb(0x5a4a38)),
                     false);
            });
        }
    } else if (b == "Cave") {
        Ramp rock = MakeRamp(Rgb(0x4a4262));
        for (int i = 0; i < 8; ++i) {
            float x = i * kLayerW / 8.f + d.Range(-10.f, 10.f);
            // One height serves both spikes of a pair: the floor spike uses all of it, the ceiling
            // spike 0.7 of it, so 40 to 90 gives 28 to 63.
            float h = d.Range(40.f, 90.f);
            Wrapped(kLayerW, x, [&](float xx) {
                Spike(c, xx, g - 8, d.Range(10.f, 18.f), h, rock);
                Spike(c, xx + 20, 0, 10, h * 0.7f, rock, true);
            });
        }
        for (int i = 0; i < 5; ++i) {
            float x = d.Range(0.f, float(kLayerW));
            Wrapped(kLayerW, x, [&](float xx) {
                c.Glow(xx, g - 20, 14, WithAlpha(Rgb(0x50d8ff), 120));
                Spike(c, xx, g - 8, 4, 18, MakeRamp(Rgb(0x70e0ff)));
                Spike(c, xx + 6, g - 8, 3, 11, MakeRamp(Rgb(0x9070ff)));
            });
        }
        // Solid floor from g - 8 down to the layer's bottom edge, meeting the bases of the spikes
        // and crystals above.
        c.FillRect(0, int(g - 8), kLayerW, kLayerH - int(g - 8), Rgb(0x2a2438));
    } else if (b == "Desert") {
        Ridge(c, g - 16, {{2, 12}, {3, 5}}, 0.3f, Rgb(0xe8b870), Rgb(0xf8d090));
        for (int i = 0; i < 4; ++i) {
            float x = i * 100 + d.Range(0.f, 60.f);
            Wrapped(kLayerW, x, [&](float xx) {
                Ramp cac = MakeRamp(Rgb(0x5a9a48));
                float base = g - 10, h = d.Range(24.f, 40.f);
                // A column with two arms, each an upright piece and a bar joining it to the
                // column. The left arm spans 0.5 to 0.8 of the height and the right one 0.4 to
                // 0.7, so they do not mirror each other.
                c.ShadedCapsule(xx, base, xx, base - h, 3.5f, cac);
                c.ShadedCapsule(xx - 8, base - h * 0.5f, xx - 8, base - h * 0.8f, 2.5f, cac);
                c.ShadedCapsule(xx - 8, base - h * 0.5f, xx, base - h * 0.5f, 2.5f, cac);
                c.ShadedCapsule(xx + 7, base - h * 0.4f, xx + 7, base - h * 0.7f, 2.2f, cac);
                c.ShadedCapsule(xx + 7, base - h * 0.4f, xx, base - h * 0.4f, 2.2f, cac);
            });
        }
    } else if (b == "Snow") {
        Ridge(c, g - 24, {{2, 10}, {5, 4}}, 1.2f, Rgb(0xe0ecfc), Rgb(0xffffff));
        for (int i = 0; i < 8; ++i) {
            float x = i * kLayerW / 8.f + d.Range(-10.f, 10.f);
            Wrapped(kLayerW, x, [&](float xx) {
                Pine(c, xx, g - 18, d.Range(50.f, 80.f), MakeRamp(Rgb(0x3a6a70)), MakeRamp(Rgb(0x5a4a40)),
                     true);
            });
        }
    } else if (b == "Volcano") {
        Ramp basalt = MakeRamp(Rgb(0x3a2428));
        Ridge(c, g - 30, {{3, 16}, {7, 8}}, 0.4f, Rgb(0x2a181c), Rgb(0x5a2a28));
        for (int i = 0; i < 7; ++i) {
            float x = i * kLayerW / 7.f + d.Range(-10.f, 10.f);
            Wrapped(kLayerW, x, [&](float xx) {
                Spike(c, xx, g - 10, d.Range(10.f, 18.f), d.Range(40.f, 80.f), basalt);
                // A glowing crack with fixed ends. It starts 30 above the base, where even the
                // smallest spike, 40 high with a half-width of 10, is still 2.5 wide on each side,
                // so the line begins on the rock.
                c.Line(xx - 2, g - 40, xx + 3, g - 12, Rgb(0xff6020));
            });
        }
        // A lava river glowing behind the rocks.
        for (int x = 0; x < kLayerW; ++x) {
            // Four whole cycles bring the river back to its starting height at the right edge; it
            // sways by at most 2 pixels.
            int y = int(g - 14 + Wave(float(x), kLayerW, {{4, 2}}, 0));
            for (int k = 0; k < 4; ++k)
                c.Put(x, y + k, k == 0 ? Rgb(0xfff080) : Rgb(0xff7020));
        }
    } else { // Castle
        Pixel wall = Rgb(0x5a5878), dark = Rgb(0x3a3858);
        int top = int(g - 110);
        c.FillRect(0, top, kLayerW, kLayerH - top, wall);
        // Battlements: blocks 12 wide with gaps of 8, standing on the wall's upper edge.
        for (int x = 0; x < kLayerW; x += 20)
            c.FillRect(x, top - 10, 12, 10, wall);
        // Upright joints of the brickwork. y / 10 grows by one each course, so the joints start at
        // 0 and 10 in turn and the bricks are staggered.
        for (int y = top + 6; y < kLayerH; y += 10)
            for (int x = (y / 10) % 2 * 10; x < kLayerW; x += 20)
                c.FillRect(x, y, 1, 9, dark);
        // Level joints lie at top + 5, top + 15 and so on; the 9-pixel upright joints begin one
        // row lower and fill the space between them exactly.
        for (int y = top + 5; y < kLayerH; y += 10)
            c.FillRect(0, y, kLayerW, 1, dark);
        for (int i = 0; i < 4; ++i) {
            int ax = i * 100 + 30;
            c.FillRect(ax, top + 30, 40, 80, Rgb(0x1c1a30));
            // Centred on the upper edge of the opening and just as wide, so its upper half rounds
            // the doorway into an arch.
            c.FillEllipse(ax + 20, top + 30, 20, 16, Rgb(0x1c1a30));
            c.Glow(ax + 20, top + 20, 12, WithAlpha(Rgb(0xf0c060), 120));
            c.FillRect(ax + 16, top + 10, 8, 14, Rgb(0xf8d080));
        }
    }
    return c;
}

// Paints the layer closest to the walking line: foliage, rocks, icicles or pillars, mostly around
// g or hanging from the top edge. It has no backdrop, and it is the one biome layer that gets an
// outline.
Canvas Near(const std::string& b) {
    Canvas c(kLayerW, kLayerH);
    Dice d(Hash(b + "Near"));
    float g = kGroundLine;
    // Spreads count bushes in even slots with some jitter. Each is two overlapping ellipses, the
    // second smaller and 0.7 of the size to the right; for size 14 the radius is 9.8 to 14. They
    // reach below g, so no gap shows at the foot.
    auto bushes = [&](Ramp leaf, int count, float size) {
        for (int i = 0; i < count; ++i) {
            float x = i * kLayerW / float(count) + d.Range(-10.f, 10.f), s = d.Range(size * 0.7f, size);
            Wrapped(kLayerW, x, [&](float xx) {
                c.ShadedEllipse(xx, g - s * 0.3f, s, s * 0.65f, leaf);
                c.ShadedEllipse(xx + s * 0.7f, g - s * 0.2f, s * 0.7f, s * 0.5f, leaf);
            });
        }
    };
    if (b == "Meadow") {
        bushes(MakeRamp(Rgb(0x3a9040)), 5, 14);
        for (int i = 0; i < 14; ++i) {
            float x = d.Range(0.f, float(kLayerW));
            // One of six hues 60 degrees apart, at moderate saturation and full brightness, which
            // gives soft flower colours.
            Pixel f = Hsv(float(d.Range(0, 5) * 60), 0.6f, 1.f);
            c.FillRect(int(x), int(g - 6 - d.Range(0, 8)), 2, 2, f);
        }
    } else if (b == "Forest") {
        for (int i = 0; i < 3; ++i) {
            float x = i * kLayerW / 3.f + d.Range(0.f, 40.f);
            Wrapped(kLayerW, x, [&](float xx) {
                // The trunk runs from just below the walking line to the top edge. The crown is
                // centred at y = 10 with a radius of 40, so its upper part is cut off and the tree
                // seems to go on above the view.
                c.ShadedCapsule(xx, g + 4, xx, 0, 10, MakeRamp(Rgb(0x4a3628)));
                c.ShadedEllipse(xx + 4, 10, 50, 40, MakeRamp(Rgb(0x28583a)));
            });
        }
        bushes(MakeRamp(Rgb(0x2a6a38)), 6, 12);
    } else if (b == "Cave") {
        for (int i = 0; i < 5; ++i) {
            float x = d.Range(0.f, float(kLayerW));
            Wrapped(kLayerW, x,
                    [&](float xx) { Rock(c, xx, g + 2, d.Range(10.f, 18.f), MakeRamp(Rgb(0x3a3450))); });
        }
        for (int i = 0; i < 4; ++i) {
            float x = i * 100 + d.Range(0.f, 50.f);
            Wrapped(kLayerW, x, [&](float xx) { Spike(c, xx, 0, 14, 60, MakeRamp(Rgb(0x2a2440)), true); });
        }
    } else if (b == "Desert") {
        for (int i = 0; i < 4; ++i) {
            float x = d.Range(0.f, float(kLayerW));
            Wrapped(kLayerW, x,
                    [&](float xx) { Rock(c, xx, g + 2, d.Range(8.f, 16.f), MakeRamp(Rgb(0xb07850))); });
        }
        // A half-buried skull.
        c.ShadedEllipse(210, g - 3, 6, 5, MakeRamp(Rgb(0xf0e8d0)));
        c.FillRect(211, int(g - 4), 2, 2, Rgb(0x402818));
    } else if (b == "Snow") {
        bushes(MakeRamp(Rgb(0xf0f6ff)), 5, 14);
        for (int i = 0; i < 5; ++i) {
            float x = d.Range(0.f, float(kLayerW));
            Wrapped(kLayerW, x, [&](float xx) {
                Spike(c, xx, g, 4, 20, MakeRamp(Rgb(0xa0e0ff)));
                Spike(c, xx + 6, g, 3, 12, MakeRamp(Rgb(0xc0f0ff)));
            });
        }
    } else if (b == "Volcano") {
        for (int i = 0; i < 6; ++i) {
            float x = d.Range(0.f, float(kLayerW));
            Wrapped(kLayerW, x, [&](float xx) {
                Rock(c, xx, g + 2, d.Range(10.f, 16.f), MakeRamp(Rgb(0x30201e)));
                c.Put(int(xx), int(g - 4), Rgb(0xffa040));
            });
        }
        for (int i = 0; i < 16; ++i)
            c.FillRect(d.Range(0, kLayerW - 1), d.Range(40, int(g) - 20), 1, 2, Rgb(0xffa040));
    } else { // Castle
        for (int i = 0; i < 2; ++i) {
            // Pillars at x = 80 and 280. The banner hangs beside each from x + 14 to x + 40; its
            // middle point ends at 108 and its corners at 120, which cuts the notch.
            int x = 80 + i * 200;
            c.ShadedPolygon(
                {{float(x - 10), g + 2}, {float(x - 10), 0}, {float(x + 10), 0}, {float(x + 10), g + 2}},
                MakeRamp(Rgb(0x7a7898)));
            // A hanging banner.
            c.ShadedPolygon({{float(x + 14), 40},
                             {float(x + 40), 40},
                             {float(x + 40), 120},
                             {float(x + 27), 108},
                             {float(x + 14), 120}},
                            MakeRamp(Rgb(0xa02030)));
            c.ShadedEllipse(float(x + 27), 70, 6, 6, MakeRamp(Rgb(0xf0c040)));
        }
    }
    // A translucent dark line sets these shapes off from the layers behind; it comes last so that
    // it surrounds the finished shapes.
    c.Outline(WithAlpha(Rgb(0x100818), 160));
    return c;
}

// Paints the strip the characters walk on. The body is filled first over the full height, then
// marked with stones, specks or cracks, and finally the surface pass cuts the upper edge and
// clears what lies above it. That pass has to stay last, because it overwrites earlier pixels.
Canvas Ground(const std::string& b) {
    Canvas c(kLayerW, kGroundH);
    Dice d(Hash(b + "Ground"));
    struct G {
        uint32_t top, body, dark, speck;
    };
    // Colours in the order of the struct: surface, body, lower body and speck. The last row is the
    // castle's and also catches any other name.
    G g = b == "Meadow"    ? G{0x68c048, 0x8a5a30, 0x6a4020, 0xa87040}
          : b == "Forest"  ? G{0x3a8a40, 0x5a4028, 0x42301c, 0x7a5a38}
          : b == "Cave"    ? G{0x6a6080, 0x4a4260, 0x363048, 0x5a5270}
          : b == "Desert"  ? G{0xf8d890, 0xe0b070, 0xc89050, 0xf0c880}
          : b == "Snow"    ? G{0xffffff, 0xd0e0f8, 0xa8c0e8, 0xe8f0ff}
          : b == "Volcano" ? G{0x5a3a34, 0x3a2624, 0x28181a, 0xff6020}
                           : G{0x9a98b0, 0x7a7890, 0x5a5870, 0x8a88a0};
    c.GradientV(0, 0, kLayerW, kGroundH, Rgb(g.body), Rgb(g.dark), 5);
    if (b == "Castle") { // flagstones
        // Stones are 32 by 12. y / 12 grows by one each row, so the rows begin at 0 and 16 in turn
        // and the joints are staggered.
        for (int y = kGroundLip; y < kGroundH; y += 12)
            for (int x = (y / 12) % 2 * 16; x < kLayerW; x += 32) {
                c.StrokeRect(x, y, 32, 12, Rgb(0x4a4860));
                c.FillRect(x + 1, y + 1, 30, 1, Rgb(0xa8a6c0));
            }
    } else {
        // Two specks out of three take the dark colour and the third the light one. They start
        // below the lip, clear of the surface band painted later.
        for (int i = 0; i < 220; ++i) {
            int x = d.Range(0, kLayerW - 1), y = d.Range(kGroundLip + 4, kGroundH - 1);
            c.FillRect(x, y, d.Range(1, 3), 1, Rgb(i % 3 ? g.dark : g.speck));
        }
        if (b == "Volcano")
            for (int i = 0; i < 6; ++i) {
                float x = i * kLayerW / 6.f + d.Range(0.f, 30.f);
                // The two segments share the point x + 14, lip + 30, and the second turns back to
                // x + 6, making one bent crack.
                c.Line(x, kGroundLip + 6, x + 14, kGroundLip + 30, Rgb(0xff7020));
                c.Line(x + 14, kGroundLip + 30, x + 6, kGroundLip + 50, Rgb(0xff5010));
            }
    }
    // The top surface with a periodic lip (grass tufts, snow, sand ripples).
    for (int x = 0; x < kLayerW; ++x) {
        // The amplitudes add up to 2.5 and the cast drops the fraction, so the edge moves by at
        // most 2 pixels around kGroundLip.
        int lip = kGroundLip + int(Wave(float(x), kLayerW, {{20, 1.5f}, {33, 1.f}}, 0.3f));
        for (int y = 0; y < kGroundH; ++y) {
            // With lip = 20, rows 0 to 16 are cleared, 17 is the highlight, 18 to 21 are surface,
            // 22 and 23 blend into the body, and the rest keeps what was painted before.
            if (y < lip - 3)
                c.Put(x, y, kClear);
            else if (y < lip + 2)
                c.Put(x, y, y == lip - 3 ? Mix(Rgb(g.top), Rgb(0xffffff), 0.35f) : Rgb(g.top));
            else if (y < lip + 4)
                c.Put(x, y, Mix(Rgb(g.top), Rgb(g.body), 0.5f));
        }
        // Every fifth column gets a tuft one pixel above the highlight. It has to follow the loop
        // above, which clears that row.
        if ((b == "Meadow" || b == "Forest") && x % 5 == 0) c.Put(x, lip - 4, Rgb(g.top));
    }
    return c;
}

// --- towns -----------------------------------------------------------------------------------
// Each town's street looks like the place the story makes of it: Hearthvale a meadow village,
// Greenmoor a forest town, Sandhaven an oasis, Frostgate a snow town under the peaks.
enum class TownLook { Meadow, Forest, Oasis, Snow };

TownLook TownLookOf(int n) {
    switch (n) {
    case 1:
        return TownLook::Meadow;
    case 2:
        return TownLook::Forest;
    case 3:
        return TownLook::Oasis;
    // Town 4 arrives here, as would any other number; TownArt admits 1 to 4.
    default:
        return TownLook::Snow;
    }
}

// Colours and building traits of a town. snow adds a white band to pitched roofs; dome replaces
// the timber frame and the pitched roof altogether.
struct TownStyle {
    uint32_t skyTop, skyBottom, wall, roof, ground, trim;
    bool snow, dome;
};

TownStyle TownStyleOf(TownLook look) {
    switch (look) {
    case TownLook::Meadow:
        return {0x68b0f0, 0xe0f4ff, 0xf0e0c0, 0xc05a38, 0x8a6a48, 0x7a4a28, false, false};
    case TownLook::Forest:
        return {0x70a8d8, 0xd8ecd0, 0xd8c8a0, 0x3f7a4a, 0x6a5232, 0x4a3020, false, false};
    case TownLook::Oasis:
        return {0xf0a868, 0xfff0c8, 0xf0d8a8, 0x58a0c0, 0xe0b878, 0xb07040, false, true};
    case TownLook::Snow:
        // Snow leaves the switch and gets the values below, so the function returns a style on
        // every path.
        break;
    }
    return {0x90b0e0, 0xf0f6ff, 0x9a7a60, 0x4a5a80, 0xf4f8ff, 0x5a4030, true, false};
}

// Draws one house from its wall's left edge x and foot base, w by h without the roof. sign 0 hangs
// no sign, 1 to 4 choose a trade picture and any higher value shows the coin. The seed only varies
// the wall and roof hue, so it does not affect layout.
void House(Canvas& c, float x, float base, float w, float h, const TownStyle& s, int sign, uint32_t seed) {
    Dice d(seed);
    Ramp wall = MakeRamp(HueShift(Rgb(s.wall), d.Range(-10.f, 10.f))),
         roof = MakeRamp(HueShift(Rgb(s.roof), d.Range(-15.f, 15.f)));
    Ramp trim = MakeRamp(Rgb(s.trim));
    c.ShadedPolygon({{x, base}, {x, base - h}, {x + w, base - h}, {x + w, base}}, wall);
    if (!s.dome) { // timber frame
        c.ShadedCapsule(x + 1, base - h, x + 1, base, 1.2f, trim);
        c.ShadedCapsule(x + w - 1, base - h, x + w - 1, base, 1.2f, trim);
        c.ShadedCapsule(x, base - h * 0.55f, x + w, base - h * 0.55f, 1.f, trim);
    }
    if (s.dome) {
        // Centred on the wall's upper edge: the upper half forms the dome and the lower half
        // covers the top of the wall. The windows are drawn later and stay visible.
        c.ShadedEllipse(x + w / 2, base - h, w * 0.42f, w * 0.36f, roof);
        c.FillRect(int(x + w / 2 - 1), int(base - h - w * 0.36f - 6), 2, 6, Rgb(0xf0c040));
    } else {
        // The eaves reach 6 pixels past the walls and the ridge rises 0.55 of the width, 44 pixels
        // for a house 80 wide.
        c.ShadedPolygon({{x - 6, base - h}, {x + w / 2, base - h - w * 0.55f}, {x + w + 6, base - h}}, roof);
        // The band follows both slopes: it narrows to nothing at the eaves and is thickest at the
        // ridge, 0.15 of the width or 12 pixels for w = 80.
        if (s.snow)
            c.FillPolygon({{x - 6, base - h},
                           {x + w / 2, base - h - w * 0.55f},
                           {x + w + 6, base - h},
                           {x + w / 2, base - h - w * 0.4f}},
                          Rgb(0xf8fbff));
        c.FillRect(int(x + w * 0.7f), int(base - h - w * 0.45f), 6, 12,
                   MakeRamp(Rgb(0x7a5a4a))[2]); // chimney
    }
    // Door and windows, warm light inside.
    c.ShadedPolygon({{x + w / 2 - 6, base},
                     {x + w / 2 - 6, base - 18},
                     {x + w / 2 + 6, base - 18},
                     {x + w / 2 + 6, base}},
                    MakeRamp(Rgb(0x6a4028)));
    c.Put(int(x + w / 2 + 3), int(base - 9), Rgb(0xf0c040));
    // Windows are 10 wide, so x + 6 and x + w - 16 leave the same 6-pixel margin on both sides.
    for (float wx : {x + 6, x + w - 16}) {
        c.FillRect(int(wx), int(base - h * 0.85f), 10, 10, Rgb(0xf8d880));
        c.StrokeRect(int(wx) - 1, int(base - h * 0.85f) - 1, 12, 12, trim[1]);
        c.FillRect(int(wx) + 4, int(base - h * 0.85f), 2, 10, trim[1]);
    }
    if (sign > 0) { // hanging shop sign with a picture of the trade
        // The sign hangs to the right of the door, whose edge is at 6 from the centre, and below a
        // bracket drawn in the darkest trim shade.
        float sx = x + w / 2 + 14, sy = base - 30;
        c.Line(sx - 6, sy - 8, sx + 8, sy - 8, trim[0]);
        c.ShadedPolygon({{sx - 8, sy - 7}, {sx + 10, sy - 7}, {sx + 10, sy + 7}, {sx - 8, sy + 7}},
                        MakeRamp(Rgb(0xe8d0a0)));
        float cx = sx + 1, cy = sy;
        switch (sign) {
        case 1:
            c.ShadedEllipse(cx, cy + 1, 4, 4, MakeRamp(Rgb(0xe04050))),
                c.FillRect(int(cx) - 1, int(cy) - 5, 3, 3, Rgb(0x8a6a48));
            break; // potion
        case 2:
            c.ShadedPolygon({{cx - 5, cy - 2}, {cx + 5, cy - 2}, {cx + 5, cy + 4}, {cx - 5, cy + 4}},
                            MakeRamp(Rgb(0xa86a30)));
            break; // chest
        case 3:
            c.ShadedPolygon({{cx - 4, cy - 5}, {cx + 4, cy - 5}, {cx + 4, cy + 5}, {cx - 4, cy + 5}},
                            MakeRamp(Rgb(0xf0f0e0)));
            break; // scroll
        case 4:
            c.ShadedPolygon({{cx - 5, cy - 4}, {cx + 5, cy - 4}, {cx + 5, cy + 4}, {cx - 5, cy + 4}},
                            MakeRamp(Rgb(0x3a5aa0)));
            break; // book
        default:
            c.ShadedEllipse(cx, cy, 4, 4, MakeRamp(Rgb(0xf0c040)));
            break; // coin
        }
    }
}

// Paints one whole street scene: sky, far scenery, houses with their trees, the street, then the
// signpost. The scene is not tiled, so shapes are drawn once, without Wrapped.
Canvas Town(int n) {
    const TownLook look = TownLookOf(n);
    const TownStyle s = TownStyleOf(look);
    const int W = kTownW, H = kLayerH;
    Canvas c(W, H);
    c.GradientV(0, 0, W, H, Rgb(s.skyTop), Rgb(s.skyBottom), 10);
    Dice d(Hash("Town" + std::to_string(n)));
    // Upper edge of the street and the foot line of houses, trees and signpost alike.
    float street = H - kTownStreet;
    // Far scenery by town.
    switch (look) {
    case TownLook::Meadow:
        Ridge(c, street - 80, {{3, 20}, {7, 8}}, 0.4f, Rgb(0x88c090), Rgb(0xa0d8a8));
        break;
    case TownLook::Forest:
        Ridge(c, street - 110, {{2, 18}, {5, 8}}, 1.3f, Rgb(0x5a8a68), Rgb(0x6a9a78));
        for (int i = 0; i < 14; ++i)
            Pine(c, 30 + i * 88 + d.Range(-20.f, 20.f), street - 30, d.Range(90.f, 130.f),
                 MakeRamp(Rgb(0x2f5a3a)), MakeRamp(Rgb(0x4a3a2a)), false);
        break;
    case TownLook::Oasis:
        c.Glow(900, 80, 70, WithAlpha(Rgb(0xfff8d0), 220));
        Ridge(c, street - 60, {{2, 16}, {5, 6}}, 1.f, Rgb(0xe0b080), Rgb(0xf0c898));
        break;
    case TownLook::Snow:
        for (int i = 0; i < 6; ++i) {
            float x = i * 220 + d.Range(0.f, 60.f), h = d.Range(120.f, 170.f);
            c.FillPolygon({{x - 110, street - 40}, {x, street - 40 - h}, {x + 110, street - 40}},
                          Rgb(0x8a9ac8));
            // At 68% of the height the mountain is 35.2 wide on each side, so a half-width of 36
            // just covers both slopes.
            c.FillPolygon(
                {{x - 36, street - 40 - h * 0.68f}, {x, street - 40 - h}, {x + 36, street - 40 - h * 0.68f}},
                Rgb(0xf4f8ff));
        }
        break;
    }
    // Houses along the street; five of them carry shop signs.
    int houses = 9;
    for (int i = 0; i < houses; ++i) {
        float x = 20 + i * (W - 40) / float(houses) + d.Range(-10.f, 10.f);
        float w = d.Range(70.f, 96.f), h = d.Range(56.f, 84.f);
        // Odd houses 1, 3, 5 and 7 get signs 1 to 4, and the last house gets 5 below; the others
        // stay plain.
        int sign = (i % 2 == 1 && i / 2 < 5) ? i / 2 + 1 : 0;
        if (i == 8) sign = 5;
        // One roll of the town's dice seeds the house, so changes to the rolls inside House leave
        // the rest of the street as it was.
        House(c, x, street, w, h, s, sign, d.Next());
        if (look == TownLook::Oasis && i % 3 == 0) { // palms
            float px = x - 12;
            c.ShadedCapsule(px, street, px + 6, street - 60, 2.5f, MakeRamp(Rgb(0x9a7040)));
            for (int l = 0; l < 5; ++l) {
                // Five fronds from -180 to 0 degrees. The outer ones end 20 to the side and 12
                // below the crown, the middle one 6 below, so the leaves droop outwards.
                float a = -kPi + l * kPi / 4;
                c.ShadedCapsule(px + 6, street - 60, px + 6 + std::cos(a) * 20,
                                street - 56 + std::sin(a) * 6 + 8, 2.f, MakeRamp(Rgb(0x4a9a40)));
            }
        }
        if (look == TownLook::Snow && i % 4 == 2)
            Pine(c, x - 14, street, 60, MakeRamp(Rgb(0x3a6a70)), MakeRamp(Rgb(0x5a4a40)), true);
        if (look == TownLook::Forest && i % 3 == 2)
            Pine(c, x - 14, street, 70, MakeRamp(Rgb(0x3a7a48)), MakeRamp(Rgb(0x5a4030)), false);
        // Trees are drawn after their own house but before the next one. In the forest town, pines
        // stand at houses 2, 5 and 8 and round trees at 0, 3 and 6.
        if ((look == TownLook::Meadow && i % 4 == 3) || (look == TownLook::Forest && i % 3 == 0))
            RoundTree(c, x - 14, street, 56, MakeRamp(Rgb(0x4a9a48)), MakeRamp(Rgb(0x7a5a3a)));
    }
    // The street.
    Pixel gr = Rgb(s.ground);
    // Painted after the houses, so it covers whatever reaches below the foot line.
    c.GradientV(0, int(street), W, kTownStreet, gr, Mix(gr, Rgb(0x000000), 0.35f), 4);
    for (int x = 0; x < W; ++x)
        c.Put(x, int(street), Mix(gr, Rgb(0xffffff), 0.3f));
    // Paving stones of 24 by 10, with every second row shifted by half a stone.
    if (look == TownLook::Meadow)
        for (int y = int(street) + 6; y < H; y += 10)
            for (int x = (y / 10) % 2 * 12; x < W; x += 24)
                c.StrokeRect(x, y, 24, 10, Mix(gr, Rgb(0x000000), 0.25f));
    if (look == TownLook::Snow)
        for (int i = 0; i < 200; ++i)
            c.Put(d.Range(0, W - 1), d.Range(0, int(street)), Rgb(0xffffff)); // snowfall
    // A town-gate signpost with the town's emblem; the name itself is localised text the
    // scene shows, so the picture carries none.
    c.ShadedCapsule(24, street, 24, street - 44, 2, MakeRamp(Rgb(0x6a4a30)));
    c.ShadedPolygon(
        {{10, street - 66}, {38, street - 66}, {44, street - 55}, {38, street - 44}, {10, street - 44}},
        MakeRamp(Rgb(0x8a6a48)));
    // Each emblem fits the board, which spans street - 66 to street - 44; the fir, for example,
    // reaches from street - 47 up to street - 62.
    switch (look) {
    case TownLook::Meadow:
        c.ShadedEllipse(26, street - 55, 6, 6, MakeRamp(Rgb(0x60b848)));
        break; // a leaf-green disc
    case TownLook::Forest:
        Spike(c, 26, street - 47, 7, 15, MakeRamp(Rgb(0x3a8a48)));
        break; // a fir
    case TownLook::Oasis:
        c.ShadedEllipse(26, street - 55, 6, 6, MakeRamp(Rgb(0xf0c040)));
        break; // the sun
    case TownLook::Snow:
        Spike(c, 26, street - 48, 6, 14, MakeRamp(Rgb(0xc0e8ff)));
        break; // an ice shard
    }
    return c;
}

} // namespace

// Built on the first call and then shared. BackgroundLayer checks names against this list, so a
// new biome needs an entry here as well as branches in the painters.
const std::vector<std::string>& BiomeNames() {
    static const std::vector<std::string> names = {"Meadow", "Forest",  "Cave",  "Desert",
                                                   "Snow",   "Volcano", "Castle"};
    return names;
}

std::optional<Pic> BackgroundLayer(const std::string& biome, const std::string& layer) {
    auto& names = BiomeNames();
    // This check is what keeps an unknown name from being painted as a castle, since the painters
    // treat that as their last branch.
    if (std::find(names.begin(), names.end(), biome) == names.end()) return std::nullopt;
    if (layer == "Far") return MakeFlatPic(Far(biome), 0.5f, 0.f);
    if (layer == "Mid") return MakeFlatPic(Mid(biome), 0.5f, 0.f);
    if (layer == "Near") return MakeFlatPic(Near(biome), 0.5f, 0.f);
    // The anchor is the share of the strip below the lip line: a lip of 16 in a height of 64 would
    // give 0.75.
    if (layer == "Ground") return MakeFlatPic(Ground(biome), 0.5f, 1.f - float(kGroundLip) / kGroundH);
    return std::nullopt;
}

std::optional<Pic> TownArt(int n) {
    if (n < 1 || n > 4) return std::nullopt;
    return MakeFlatPic(Town(n), 0.5f, 0.f);
}

// A rounded patch of land with a wobbling coast (the same wobble for beach and field).
void Blob(Canvas& c, float cx, float cy, float r, Pixel col, uint32_t seed) {
    // The seed alone sets the coast's wobble; two calls with the same seed and a different radius
    // give matching shapes.
    Dice d(seed);
    float p1 = d.Range(0.f, 6.3f), p2 = d.Range(0.f, 6.3f), p3 = d.Range(0.f, 6.3f);
    // Large enough for the widest coast: the waves add up to 1.26 of r and the stretch makes it
    // 1.386, just under 1.4.
    int R = int(r * 1.4f);
    for (int y = int(cy) - R; y <= int(cy) + R; ++y)
        for (int x = int(cx) - R; x <= int(cx) + R; ++x) {
            // Dividing by 1.1 makes the land a tenth wider than it is tall.
            float dx = (x + 0.5f - cx) / 1.1f, dy = y + 0.5f - cy;
            // The angle is multiplied by whole numbers, so the coast closes without a step where
            // atan2 jumps from pi to -pi.
            float a = std::atan2(dy, dx),
                  rr = r * (1 + 0.14f * std::sin(3 * a + p1) + 0.08f * std::sin(7 * a + p2) +
                            0.04f * std::sin(13 * a + p3));
            if (dx * dx + dy * dy <= rr * rr) c.Put(x, y, col);
        }
}

// Paints the map from stage positions in world units. pts must be in stage order, because index i
// stands for stage i + 1: 1 to 20 are the main route and 21 to 25 the extra stages. The steps run
// sea, land, details, roads, each over the one before; waves and details share one dice sequence.
Pic WorldMapPicture(const std::vector<Vec2>& pts) {
    const int W = 1200, H = 800; // 24 x 16 world units at 50 pixels per unit
    Canvas c(W, H);
    // The world origin is the picture's centre and y is flipped, since world y grows upwards: (2,
    // -3) becomes (700, 550).
    auto toPx = [&](Vec2 p) { return P2{W / 2.f + p.x * 50, H / 2.f - p.y * 50}; };
    // Sea with waves, then the land in regions coloured by what lives there.
    // Flat open sea (the map scene clears the screen beyond the picture with the same colour).
    c.Clear(Rgb(0x1d4f97));
    Dice d(Hash("WorldMap"));
    for (int i = 0; i < 160; ++i) {
        int x = d.Range(0, W - 8), y = d.Range(0, H - 1);
        c.FillRect(x, y, 6, 1, Rgb(0x5a9ad8));
    }
    // first and last are both inclusive stage numbers.
    struct Region {
        int first, last;
        uint32_t col;
    };
    const Region regions[] = {{1, 2, 0x78c058},   {3, 5, 0x3a8a48},   {6, 8, 0x7a7088},  {9, 11, 0xe8c078},
                              {12, 14, 0xeef4ff}, {15, 17, 0x6a3a34}, {18, 20, 0x8a88a8}};
    // Land: a blob around every point, drawn wide first as the beach, then in its colour.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < int(pts.size()); ++i) {
            P2 p = toPx(pts[i]);
            int stage = i + 1;
            uint32_t col = 0x78c058;
            for (auto& r : regions)
                if (stage >= r.first && stage <= r.last) col = r.col;
            if (stage > 20) { // extra stages share the land of their biome
                static const uint32_t extra[5] = {0x78c058, 0x7a7088, 0xeef4ff, 0x6a3a34, 0x8a88a8};
                // Stage 21 takes entry 0. The table ends at stage 25, so pts may hold at most 25
                // points.
                col = extra[stage - 21];
            }
            // The 12 pixels between the radii remain as beach. All beaches are laid in the first
            // pass, so one stage's beach cannot cover the land of its neighbour.
            float r = pass == 0 ? 92.f : 80.f;
            Blob(c, p.x, p.y, r, pass == 0 ? Rgb(0xe8d8a0) : Rgb(col), Hash("land") + uint32_t(i));
        }
    // Region details: trees, mountains, dunes, snow, lava, towers.
    for (int i = 0; i < int(pts.size()); ++i) {
        P2 p = toPx(pts[i]);
        int stage = i + 1;
        // Five details are scattered around each point. Extra stages 22 to 25 reuse the drawing of
        // a main biome; stage 21 falls through to the small bushes, as stages 1 and 2 do.
        for (int k = 0; k < 5; ++k) {
            float x = p.x + d.Range(-60.f, 60.f), y = p.y + d.Range(-50.f, 50.f);
            if (stage >= 3 && stage <= 5)
                Pine(c, x, y, 22, MakeRamp(Rgb(0x2a6a38)), MakeRamp(Rgb(0x5a4030)), false);
            else if ((stage >= 6 && stage <= 8) || stage == 22)
                Spike(c, x, y, 12, 20, MakeRamp(Rgb(0x5a5068)));
            else if (stage >= 9 && stage <= 11)
                c.FillEllipse(x, y, 14, 4, Rgb(0xd0a860));
            else if ((stage >= 12 && stage <= 14) || stage == 23)
                Pine(c, x, y, 20, MakeRamp(Rgb(0x3a6a70)), MakeRamp(Rgb(0x5a4a40)), true);
            else if ((stage >= 15 && stage <= 17) || stage == 24) {
                Spike(c, x, y, 14, 22, MakeRamp(Rgb(0x402420)));
                c.Glow(x, y - 20, 6, WithAlpha(Rgb(0xff6020), 200));
            } else if ((stage >= 18 && stage <= 20) || stage == 25) {
                c.FillRect(int(x) - 3, int(y) - 16, 6, 16, Rgb(0x4a4868));
                c.FillPolygon({{x - 5, y - 16}, {x, y - 24}, {x + 5, y - 16}}, Rgb(0x3a3858));
            } else
                c.FillEllipse(x, y, 3, 3, Rgb(0x4a9a40));
        }
    }
    // Roads: dotted lines joining stages 1..20 in order, side roads to the extra stages.
    auto road = [&](P2 a, P2 b) {
        float len = std::hypot(b.x - a.x, b.y - a.y);
        // A dot every 7 pixels, a dark 4-pixel square under a light 2-pixel one. If both ends
        // coincide, the length is 0 and the loop does not run, so the division by len is not
        // reached.
        for (float t = 0; t < len; t += 7) {
            float x = a.x + (b.x - a.x) * t / len, y = a.y + (b.y - a.y) * t / len;
            c.FillRect(int(x) - 2, int(y) - 2, 4, 4, Rgb(0x5a3a20));
            c.FillRect(int(x) - 1, int(y) - 1, 2, 2, Rgb(0xf0d8a0));
        }
    };
    // With fewer than 20 points the road ends at the last one; with none or one, no road is drawn.
    const int story = std::min(int(pts.size()), 20);
    for (int i = 0; i + 1 < story; ++i)
        road(toPx(pts[i]), toPx(pts[i + 1]));
    const int joins[5] = {1, 7, 13, 16, 19}; // extra stage 21+k branches from this stage
    // k = 1 links stage 7 to stage 22. Testing 20 + k is enough for both ends, because the joined
    // stages all have lower numbers.
    for (int k = 0; k < 5 && 20 + k < int(pts.size()); ++k)
        road(toPx(pts[joins[k] - 1]), toPx(pts[20 + k]));
    c.Outline(Rgb(0x102a50));
    // Anchored at the centre, where toPx puts the world origin, so stage positions and picture
    // line up.
    return MakeFlatPic(c, 0.5f, 0.5f);
}

// Draws the stage marker: grey with a dark core when locked, red with a pale core when open. The
// anchor is the disc's centre, so it sits right on the stage position.
Pic WorldMapPoint(bool locked) {
    Canvas c(16, 16);
    Ramp r = MakeRamp(locked ? Rgb(0x707078) : Rgb(0xe83838));
    c.ShadedEllipse(8, 8, 6.5f, 6.5f, r);
    c.FillEllipse(8, 8, 2.5f, 2.5f, locked ? Rgb(0x404048) : Rgb(0xfff0c0));
    c.Outline();
    return MakePic(c, 8, 8, false);
}

} // namespace rw::art
