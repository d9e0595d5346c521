/*
 * Turns an enemy number into its waiting, attack and skill clips, drawn in code. EnemySpecOf
 * supplies family, element and boss rank, MakeLook derives colours, size, variant bits and body
 * plan from them, and BuildEnemy walks through poses and has EnemyFrame paint each one. EnemyFrame
 * lets DrawFamily choose the drawing function, cleans up and outlines the body, adds the effects
 * and finally mirrors the picture. The family functions therefore draw facing right, measured from
 * the feet and scaled by L.s, and read the pose's phase, lean, open, squash and lift.
 */
#include "art/EnemyArt.h"
#include "art/EnemyParts.h"
#include "art/FxDraw.h"
#include "art/Humanoid.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace rw::art {

namespace {

using namespace enemy;

// Variant bits set only by name, above the random ones a family reads.
constexpr uint32_t kPuddle = 1u << 20; // a wide, low slime
// MakeLook keeps just the low eight bits of its random draw, so bits 20 and 21 cannot turn up by
// chance.
constexpr uint32_t kArms = 1u << 21;   // a spirit with arms

// --- families (facing right, feet centred at fx, fy) ------------------------------------------
void DrawSlime(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    // The body is one ellipse whose height shrinks as its width grows: squash 0.4 makes it 10
    // percent wider and lower, and a puddle is 1.7 times wider and 1.7 times flatter. The centre
    // is derived from ry, so the bottom stays on the ground whatever the squash.
    float s = L.s;
    float flat = (L.v & kPuddle) ? 1.7f : 1.f; // a wide, low puddle of a slime
    float rx = 13.f * s * flat * (1 + p.squash * 0.25f), ry = 10.5f * s / flat * (1 - p.squash * 0.25f);
    float cx = fx + p.lean * 0.6f, cy = fy - ry + 1.5f * s - p.lift;
    // Painted before the body so that the body hides the lower part of the bulb.
    if (L.v & 1) c.ShadedEllipse(cx - rx * 0.4f, cy - ry * 0.9f, 3.f * s, 4.f * s, L.body2); // antenna bulb
    c.ShadedEllipse(cx, cy, rx, ry, L.body);
    c.FillEllipse(cx, fy - 1.f - p.lift, rx * 0.95f, 2.2f * s, L.body[1]);
    // Glossy highlight from the top-left light.
    c.FillEllipse(cx - rx * 0.45f, cy - ry * 0.45f, rx * 0.22f, ry * 0.16f, WithAlpha(Rgb(0xffffff), 200));
    if (L.v & 2)
        for (int i = 0; i < 3; ++i)
            c.ShadedEllipse(cx - rx * 0.6f + i * rx * 0.6f, fy - 1.f, 2.f * s, 1.5f * s, L.body);
    // Elements are plain numbers: 1 brings fire, 2 a thunder bolt, and 6 stands for poison in the
    // plants below.
    if (L.element == 1) Flame(c, cx, cy - ry + 3 * s, 9 * s, p.phase, ColorsOf(Fx::Fire), 3);
    if (L.element == 2)
        Bolt(c, cx - 2 * s, cy - ry - 6 * s, cx + 2 * s, cy - ry + 2 * s, ColorsOf(Fx::Thunder), 5, 1.f);
    Eye(c, cx + rx * 0.25f, cy - ry * 0.05f, 2.3f * s, L, L.boss);
    Eye(c, cx + rx * 0.7f, cy - ry * 0.02f, 1.9f * s, L, L.boss);
    // The threshold keeps the mouth shut at rest and in the first, barely open moment of a skill.
    if (p.open > 0.2f)
        c.FillEllipse(cx + rx * 0.5f, cy + ry * 0.45f, 3.f * s * p.open, 2.f * s * p.open, Rgb(0x401020));
    if (L.v & 4) Horn(c, cx - rx * 0.2f, cy - ry * 0.85f, 6 * s, -0.3f, L.accent);
    if (L.boss) Crown(c, cx, cy - ry * 0.85f, 6.f * s);
}

// Paints from the far side to the near side: far legs in a darker ramp, tail, trunk, near legs,
// head. Moving a step would put a far leg in front of the trunk or the neck side over the face.
void DrawBeast(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float by = fy - 12.f * s - p.lift + p.squash * 2;
    float bx = fx + p.lean * 0.4f;
    // Far hind and near front foot shift by -step, the other two by +step, so the diagonal pairs
    // move together as in a trot.
    float step = std::sin(p.phase) * 2.f * s;
    Ramp dark = L.body.Farther();
    // Far legs, tail, body, near legs, head.
    c.ShadedCapsule(bx - 8 * s, by + 3 * s, bx - 9 * s - step, fy - 1.5f, 2.f * s, dark);
    c.ShadedCapsule(bx + 8 * s, by + 3 * s, bx + 9 * s + step, fy - 1.5f, 2.f * s, dark);
    c.ShadedCapsule(bx - 12 * s, by - 2 * s, bx - 19 * s, by - 8 * s + std::sin(p.phase * 2) * 2, 2.2f * s,
                    L.body2);
    c.ShadedEllipse(bx, by, 14.f * s, 8.f * s, L.body);
    c.FillEllipse(bx + 1 * s, by + 4.5f * s, 10.f * s, 3.f * s, L.body2[3]);
    if (L.v & 1) // mane or back spikes
        for (int i = 0; i < 4; ++i)
            Horn(c, bx - 8 * s + i * 5 * s, by - 6.5f * s, 5 * s, -0.5f, L.accent);
    c.ShadedCapsule(bx - 7 * s, by + 4 * s, bx - 6 * s + step, fy - 1.5f, 2.3f * s, L.body);
    c.ShadedCapsule(bx + 9 * s, by + 4 * s, bx + 10 * s - step, fy - 1.5f, 2.3f * s, L.body);
    c.FillEllipse(bx - 6 * s + step, fy - 1.2f, 2.6f * s, 1.3f * s, L.body[0]);
    c.FillEllipse(bx + 10 * s - step, fy - 1.2f, 2.6f * s, 1.3f * s, L.body[0]);
    // The trunk follows the lean by 0.4 and the head adds another 0.6, so the head moves by the
    // full lean and stretches ahead in a lunge.
    float hx = bx + 14 * s + p.lean * 0.6f, hy = by - 5 * s;
    Horn(c, hx - 3 * s, hy - 5 * s, 6 * s, -0.2f, L.body); // ears
    Horn(c, hx + 1 * s, hy - 5 * s, 6 * s, 0.25f, L.body);
    c.ShadedEllipse(hx, hy, 7.f * s, 6.f * s, L.body);
    // Snout and jaw.
    float jaw = p.open * 3.f * s;
    c.ShadedEllipse(hx + 6 * s, hy + 2 * s - jaw * 0.3f, 4.5f * s, 2.8f * s, L.body2);
    // The mouth opens both ways: the snout rises by 0.3 of jaw and the lower jaw drops by 0.6.
    // Below half a pixel neither the throat nor the lower jaw is drawn.
    if (jaw > 0.5f) {
        c.FillEllipse(hx + 6 * s, hy + 4 * s, 4.f * s, jaw * 0.7f, Rgb(0x501020));
        c.ShadedEllipse(hx + 5.5f * s, hy + 5 * s + jaw * 0.6f, 4.f * s, 1.8f * s, L.body2);
    }
    c.FillEllipse(hx + 10 * s, hy + 1 * s - jaw * 0.3f, 1.3f * s, 1.1f * s, Rgb(0x201018));
    if (L.v & 2) { // tusks or horns
        Horn(c, hx + 7 * s, hy + 4 * s, 5 * s, 0.6f, MakeRamp(Rgb(0xf0e8d0)));
        Horn(c, hx - 1 * s, hy - 4 * s, 9 * s, -0.6f, L.accent);
    }
    Eye(c, hx + 2.5f * s, hy - 1.5f * s, 1.7f * s, L, true);
    if (L.element == 1) Flame(c, bx - 18 * s, by - 9 * s, 8 * s, p.phase, ColorsOf(Fx::Fire), 9);
    if (L.element == 3) c.ShadedEllipse(bx - 3 * s, by - 7 * s, 9 * s, 2.5f * s, MakeRamp(Rgb(0xe8f4ff)));
    if (L.boss) {
        for (int i = 0; i < 5; ++i)
            Horn(c, bx - 10 * s + i * 5 * s, by - 7 * s, 7 * s, -0.4f, MakeRamp(Rgb(0xf0c040)));
        Horn(c, hx - 2 * s, hy - 4 * s, 12 * s, -0.7f, MakeRamp(Rgb(0xf0e0c0)));
    }
}

// Variant bits: 1 flies, 2 has stripes, 4 has wings without flying, 8 has a stinger. The parts are
// painted from tail to head, so the thorax covers the abdomen's edge and the head covers the
// thorax.
void DrawBug(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    bool flyer = L.v & 1;
    // A flyer hovers 10 units up and bobs 2 units with the phase; a walker rises only with the
    // pose's lift.
    float lift = (flyer ? 10.f * s + std::sin(p.phase) * 2 * s : 0.f) + p.lift;
    float by = fy - 8.f * s - lift, bx = fx + p.lean * 0.5f;
    Ramp legR = MakeRamp(L.body[1]);
    // Legs (three pairs), thin and jointed.
    for (int i = 0; i < 3; ++i) {
        // An offset of 2 radians per leg keeps the legs from swinging in step.
        float lx = bx - 3 * s + i * 5 * s, sw = std::sin(p.phase + i * 2.f) * 1.5f * s;
        // A flyer's feet hang below the body and move with it, while a walker's stay on the ground
        // line however the body moves.
        float footY = flyer ? by + 8 * s : fy - 0.5f;
        c.ShadedCapsule(lx, by + 2 * s, lx - 3 * s + sw, by + 5 * s, 1.f * s, legR);
        c.ShadedCapsule(lx - 3 * s + sw, by + 5 * s, lx - 2 * s + sw * 1.5f, footY, 0.9f * s, legR);
    }
    if (flyer || (L.v & 4)) { // wings
        // Beats three times as fast as the body bobs and stays within 0 to 1. The four waiting
        // phases give 0.5, 0, 0.5 and 1, so the wings visibly change between frames.
        float flap = std::sin(p.phase * 3.f) * 0.5f + 0.5f;
        Pixel w = WithAlpha(Rgb(0xe0f4ff), 170);
        c.FillEllipse(bx - 5 * s, by - 7 * s - flap * 4 * s, 7 * s, 4 * s + flap * 2 * s, w);
        c.FillEllipse(bx - 1 * s, by - 8 * s - flap * 5 * s, 6 * s, 3.5f * s + flap * 2 * s, w);
    }
    c.ShadedEllipse(bx - 9 * s, by - 1 * s, 9.f * s, 6.5f * s, L.body); // abdomen
    if (L.v & 2)                                                        // stripes
        for (int i = 0; i < 3; ++i)
            c.Capsule(bx - 13 * s + i * 4 * s, by - 6 * s, bx - 12 * s + i * 4 * s, by + 4 * s, 0.9f * s,
                      L.body2[1]);
    if (L.v & 8) // stinger
        Horn(c, bx - 17 * s, by + 1 * s, 6 * s, -1.9f, L.accent);
    c.ShadedEllipse(bx + 1 * s, by - 1 * s, 5.f * s, 4.5f * s, L.body2); // thorax
    float hx = bx + 7 * s + p.lean * 0.4f, hy = by - 2 * s;
    c.ShadedEllipse(hx, hy, 4.5f * s, 4.f * s, L.body);
    c.Line(hx + 1 * s, hy - 3 * s, hx + 5 * s, hy - 9 * s - std::sin(p.phase) * s, L.body[0]);
    c.Line(hx - 1 * s, hy - 3 * s, hx + 1 * s, hy - 10 * s, L.body[0]);
    // Mandibles open on attack.
    float m = p.open * 2.f * s;
    // The two lines spread up and down by m as the mouth opens, and reach forward by the same
    // amount.
    c.Line(hx + 3 * s, hy + 2 * s, hx + 6 * s + m, hy + 1 * s - m, L.accent[1]);
    c.Line(hx + 3 * s, hy + 3 * s, hx + 6 * s + m, hy + 4 * s + m, L.accent[1]);
    c.FillEllipse(hx + 2 * s, hy - 1 * s, 1.8f * s, 1.8f * s, L.eye[3]);
    c.Dot(hx + 2 * s, hy - 1.5f * s, Rgb(0xffffff));
    if (L.boss) {
        Horn(c, hx + 1 * s, hy - 3 * s, 12 * s, 0.5f, L.accent);
        Crown(c, bx - 9 * s, by - 6 * s, 4 * s);
    }
}

void DrawMushroom(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float squash = p.squash * 3 * s;
    Ramp stalk = MakeRamp(Rgb(0xe8dcc0));
    // The stalk's foot stays put while its top follows the lean by 0.2 and the cap by 0.4, so the
    // tilt grows with height.
    c.ShadedCapsule(fx, fy - 2 * s, fx + p.lean * 0.2f, fy - 11 * s + squash, 4.f * s, stalk);
    float cx = fx + p.lean * 0.4f, cy = fy - 14 * s + squash - p.lift;
    c.ShadedEllipse(cx, cy, 13 * s, 8 * s, L.body);
    // Flat underside of the cap: clear below the rim, then a dark gill band.
    c.FillRect(int(cx - 13 * s), int(cy + 1), int(26 * s) + 1, int(8 * s), kClear);
    c.FillPolygon(
        {{cx - 13 * s, cy}, {cx + 13 * s, cy}, {cx + 11 * s, cy + 2 * s}, {cx - 11 * s, cy + 2 * s}},
        L.body[1]);
    // Every second spot sits two units higher, which breaks up the row.
    for (int i = 0; i < 4; ++i)
        c.ShadedEllipse(cx - 8 * s + i * 5 * s, cy - 3 * s - (i % 2) * 2 * s, 1.8f * s, 1.5f * s,
                        MakeRamp(Rgb(0xf4ecd8)));
    Eye(c, fx + 1.5f * s, fy - 7 * s + squash, 1.4f * s, L, true);
    Eye(c, fx + 4.5f * s, fy - 7 * s + squash, 1.2f * s, L, true);
    c.FillEllipse(fx + 3 * s, fy - 4 * s + squash, 2 * s, 0.6f * s + p.open * 1.5f * s, Rgb(0x402018));
    if (L.element == 6) Bubbles(c, cx, cy - 8 * s, 10 * s, p.phase / 6.f, ColorsOf(Fx::Poison), 21, 4);
}

// Draws a tree whose foot is fixed and whose top sways; the crown above it comes in three kinds.
// DrawPlant hands over to it, so bits 32 and 64 of a plant have their meaning here.
void DrawTreant(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    Ramp bark = MakeRamp(Rgb(0x7a5434)), leaf = L.body;
    // The trunk's upper corners move by the whole sway and its foot not at all. The face, about
    // two thirds of the way up, moves by 0.6 of it and so stays on the bark.
    float sway = std::sin(p.phase) * 1.5f * s + p.lean * 0.3f;
    for (int i = -2; i <= 2; ++i)
        c.ShadedCapsule(fx + i * 2 * s, fy - 6 * s, fx + i * 6 * s, fy - 0.5f, 2.f * s, bark);
    c.ShadedPolygon({{fx - 7 * s, fy - 2 * s},
                     {fx - 5 * s + sway, fy - 30 * s},
                     {fx + 5 * s + sway, fy - 30 * s},
                     {fx + 7 * s, fy - 2 * s}},
                    bark);
    // Branch arms reaching forward for the blow.
    float reach = p.open * 8 * s;
    // The front arm reaches up to 8 units further and dips by 0.6 of that as the pose opens; the
    // other arm just sways at the shoulder.
    c.ShadedCapsule(fx + 4 * s + sway, fy - 22 * s, fx + 14 * s + reach, fy - 26 * s + reach * 0.6f, 2.f * s,
                    bark);
    c.ShadedCapsule(fx - 4 * s + sway, fy - 22 * s, fx - 13 * s, fy - 30 * s, 1.8f * s, bark);
    // Bit 64 is tested before bit 32, so a tree with both gets bare branches; with neither it gets
    // the round crown.
    if (L.v & 64) { // blighted: bare crooked branches with a few withered tufts
        for (int i = 0; i < 5; ++i) {
            // The angle is measured from straight up, hence sine for x and negative cosine for y.
            // Five branches fan from -1.1 to 1.1 radians, with lengths alternating between 14 and
            // 20 units.
            float a = -1.1f + i * 0.55f, len = (14 + (i % 2) * 6) * s;
            float x0 = fx + sway, y0 = fy - 29 * s, x1 = x0 + std::sin(a) * len, y1 = y0 - std::cos(a) * len;
            c.ShadedCapsule(x0, y0, x1, y1, 1.6f * s, bark);
            c.ShadedCapsule(x1, y1, x1 + std::sin(a + 0.8f) * 6 * s, y1 - std::cos(a + 0.8f) * 6 * s, 1.f * s,
                            bark);
            c.ShadedEllipse(x1, y1, 3 * s, 2.5f * s, leaf);
        }
    } else if (L.v & 32) { // an elder: a broad flat canopy with hanging moss
        c.ShadedEllipse(fx + sway, fy - 34 * s, 24 * s, 8 * s, leaf);
        c.ShadedEllipse(fx + sway - 8 * s, fy - 40 * s, 10 * s, 5 * s, leaf);
        // The strands hang from one height and end at 22, 19 and 16 units above the ground in
        // turn, so their lengths are 8, 11 and 14.
        for (int i = 0; i < 6; ++i)
            c.ShadedCapsule(fx + sway - 18 * s + i * 7 * s, fy - 30 * s, fx + sway - 18 * s + i * 7 * s,
                            fy - (22 - (i % 3) * 3) * s, 1.4f * s, L.body2);
    } else {
        c.ShadedEllipse(fx + sway, fy - 36 * s, 14 * s, 10 * s, leaf);
        c.ShadedEllipse(fx - 9 * s + sway, fy - 31 * s, 8 * s, 6 * s, leaf);
        c.ShadedEllipse(fx + 10 * s + sway, fy - 31 * s, 8 * s, 6 * s, leaf);
    }
    // A face in the bark.
    c.FillEllipse(fx + 1 * s + sway * 0.6f, fy - 20 * s, 1.6f * s, 1.2f * s, L.eye[3]);
    c.FillEllipse(fx + 4.5f * s + sway * 0.6f, fy - 20 * s, 1.4f * s, 1.1f * s, L.eye[3]);
    c.FillEllipse(fx + 3 * s + sway * 0.6f, fy - 14 * s, 2.5f * s, 1 * s + p.open * 2 * s, Rgb(0x2a1408));
    if (L.boss) Crown(c, fx + sway, fy - 45 * s, 5 * s);
}

void DrawPlant(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    // Bits 8 and 4 switch to a different creature, and 8 wins when both are set. In what follows
    // only bits 1 (thorns) and 2 (trap head) are left to tell plants apart.
    if (L.v & 8) return DrawTreant(c, fx, fy, L, p);
    if (L.v & 4) return DrawMushroom(c, fx, fy, L, p);
    float s = L.s;
    Ramp stem = MakeRamp(Rgb(0x3a9a40));
    if (L.element == 6) stem = MakeRamp(Rgb(0x5a8a30));
    float sway = std::sin(p.phase) * 1.5f * s + p.lean * 0.5f;
    // Roots.
    for (int i = -2; i <= 2; ++i)
        c.ShadedCapsule(fx, fy - 2 * s, fx + i * 4 * s, fy - 0.5f, 1.2f * s, MakeRamp(Rgb(0x7a5030)));
    // The stem is drawn from the fixed root to this head position, so it bends along with sway,
    // squash and lift.
    float hx = fx + sway, hy = fy - 22 * s - p.lift + p.squash * 3;
    c.ShadedCapsule(fx, fy - 2 * s, hx, hy + 5 * s, 2.2f * s, stem);
    // Leaf arms.
    float wave = std::sin(p.phase + 1) * 2 * s + p.open * 5 * s;
    c.ShadedPolygon(
        {{fx + 0.5f * sway, fy - 10 * s}, {fx - 10 * s, fy - 14 * s - wave}, {fx - 4 * s, fy - 9 * s}}, stem);
    c.ShadedPolygon({{fx + 0.5f * sway, fy - 11 * s},
                     {fx + 11 * s + p.open * 5 * s, fy - 15 * s - wave},
                     {fx + 5 * s, fy - 9 * s}},
                    stem);
    if (L.v & 1) { // thorns
        // Higher thorns take a larger share of the sway, none for the lowest and two thirds for
        // the topmost, so they stay close to the bending stem.
        for (int i = 0; i < 3; ++i)
            Horn(c, fx + sway * (i / 3.f) + 2 * s, fy - 6 * s - i * 5 * s, 3 * s, 1.2f, L.accent);
    }
    if (L.v & 2) { // a snapping trap head
        // Ranges from 0.3 to 1, so the trap stays slightly open even at rest.
        float jaw = 0.3f + p.open * 0.7f;
        c.ShadedPolygon(
            {{hx - 8 * s, hy}, {hx + 10 * s, hy - 8 * s * jaw - 2 * s}, {hx + 12 * s, hy - 1 * s}}, L.body);
        c.ShadedPolygon(
            {{hx - 8 * s, hy}, {hx + 12 * s, hy + 1 * s}, {hx + 10 * s, hy + 8 * s * jaw + 2 * s}}, L.body);
        for (int i = 0; i < 4; ++i) {
            // The teeth move further apart towards the tip, following the wedge between the two
            // jaws.
            c.Dot(hx - 2 * s + i * 3 * s, hy - 1 - jaw * s * i, Rgb(0xffffff));
            c.Dot(hx - 2 * s + i * 3 * s, hy + 1 + jaw * s * i, Rgb(0xffffff));
        }
        c.FillEllipse(hx - 2 * s, hy - 4 * s, 1.6f * s, 1.6f * s, L.eye[3]);
    } else { // a flower face
        int petals = 7;
        for (int i = 0; i < petals; ++i) {
            // Seven petals at equal angles; a fifth of the phase turns the whole flower slowly.
            // The centre is painted afterwards and covers the petals' inner ends.
            float a = 2 * kPi * i / petals + p.phase * 0.2f;
            c.ShadedEllipse(hx + std::cos(a) * 7.5f * s, hy + std::sin(a) * 7.5f * s, 4.5f * s, 4.5f * s,
                            L.body);
        }
        c.ShadedEllipse(hx, hy, 6.5f * s, 6.5f * s, L.body2);
        Eye(c, hx + 0.5f * s, hy - 1.5f * s, 1.5f * s, L, true);
        Eye(c, hx + 4 * s, hy - 1.5f * s, 1.3f * s, L, true);
        c.FillEllipse(hx + 2.5f * s, hy + 2.5f * s, 3.f * s, 1.f * s + p.open * 2.f * s, Rgb(0x501828));
    }
    if (L.boss) {
        Crown(c, hx, hy - 9 * s, 5 * s);
        for (int i = 0; i < 2; ++i)
            c.ShadedCapsule(fx - 4 * s, fy - 4 * s, fx - 14 * s - i * 3 * s, fy - 24 * s + i * 8 * s,
                            1.5f * s, stem);
    }
}

// Bit 1 draws a floating ghost by hand and returns. The others fill in a HumanLook and a HumanPose
// and let DrawHuman paint a skeleton or, with bit 16, a mummy.
void DrawUndead(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    if (L.v & 1) { // ghost: floating sheet with a wavy tail
        // The ghost hangs 16 units above the ground and bobs by 2 with the phase, so its tail does
        // not touch the floor.
        float cy = fy - 16 * s - p.lift - std::sin(p.phase) * 2 * s;
        float cx = fx + p.lean * 0.5f;
        Ramp sheet = L.body;
        c.ShadedEllipse(cx, cy - 4 * s, 10 * s, 10 * s, sheet);
        c.ShadedPolygon({{cx - 10 * s, cy - 4 * s},
                         {cx + 10 * s, cy - 4 * s},
                         {cx + 7 * s, cy + 10 * s},
                         {cx + 2 * s, cy + 7 * s + std::sin(p.phase * 2) * s},
                         {cx - 4 * s, cy + 11 * s},
                         {cx - 10 * s, cy + 6 * s}},
                        sheet);
        c.ShadedCapsule(cx + 7 * s, cy, cx + 12 * s + p.open * 6 * s, cy + 2 * s, 2.f * s, sheet);
        c.FillEllipse(cx + 2 * s, cy - 5 * s, 2 * s, 2.6f * s, Rgb(0x201030));
        c.FillEllipse(cx + 7 * s, cy - 5 * s, 1.6f * s, 2.3f * s, Rgb(0x201030));
        c.FillEllipse(cx + 4.5f * s, cy + 1 * s, 1.5f * s, 1 * s + p.open * 2 * s, Rgb(0x201030));
        c.Glow(cx, cy, 16 * s, WithAlpha(L.accent[3], 60));
        if (L.boss) Crown(c, cx, cy - 12 * s, 5 * s);
        return;
    }
    HumanLook h;
    h.skeleton = !(L.v & 16);
    if (L.v & 16) { // mummy: bandage-wrapped, arms stretched forward
        h.skin = h.top = h.legs = h.boots = MakeRamp(Rgb(0xd8c8a0));
        h.hair_ = HairStyle::Bald;
        h.weapon = Weapon::None;
    }
    h.scale = s * 0.95f;
    h.metal = MakeRamp(Rgb(0x9a9080));
    h.accent = L.accent;
    h.top = L.body2;
    if (h.skeleton) h.weapon = (L.v & 2) ? Weapon::Axe : Weapon::Sword;
    h.shield = L.v & 4;
    // Later lines override earlier ones. The hooded caster's staff replaces whatever weapon was
    // chosen above, and the boss's crown in turn replaces the hood while robe and staff remain.
    if (L.v & 8) h.head = Headwear::Hood, h.robe = true, h.weapon = Weapon::Staff, h.weaponTip = L.eye;
    if (L.boss) h.head = Headwear::Crown, h.cape = true;
    HumanPose q;
    q.lean = 0.1f + p.lean * 0.03f;
    q.hipX = p.lean * 0.3f;
    q.hipY = p.squash * 2;
    q.thighF = 0.25f + std::sin(p.phase) * 0.1f, q.kneeF = -0.3f, q.thighB = -0.25f, q.kneeB = -0.1f;
    // As the pose opens from 0 to 1 the front arm swings from 0.8 to 2.6 and the weapon angle
    // drops from 2.4 to 0.8, which makes the blow.
    q.armF = 0.8f + p.open * 1.8f, q.elbowF = 0.3f - p.open * 0.2f;
    q.weaponAngle = 2.4f - p.open * 1.6f;
    q.armB = -0.3f, q.elbowB = 0.5f;
    q.flutter = p.phase;
    // Must follow the general pose, because it replaces the arm values with two outstretched arms
    // that hardly move in an attack.
    if (L.v & 16) q.armF = 1.5f + p.open * 0.3f, q.elbowF = 0.f, q.armB = 1.3f, q.elbowB = 0.f;
    DrawHuman(c, fx, fy - p.lift, h, q);
    if (L.v & 16) { // wrappings and glowing eyes
        for (int k = 0; k < 6; ++k) {
            float y = fy - 6 * s - k * 5 * s;
            c.Line(fx - 4 * s, y, fx + 4 * s, y - 1.5f * s, WithAlpha(Rgb(0x9a8860), 200));
        }
        c.Glow(fx + 3 * s, fy - 36 * s, 4 * s, WithAlpha(L.eye[3], 200));
    }
}

// Built from blocks: the feet stay on the ground line while the trunk and all above it follow the
// lean. The head takes a second share of the lean, so it nods ahead of the shoulders.
void DrawGolem(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float bx = fx + p.lean * 0.3f, by = fy - 4 * s - p.squash * 2;
    // Legs.
    c.ShadedPolygon(
        {{bx - 9 * s, by - 10 * s}, {bx - 3 * s, by - 10 * s}, {bx - 3 * s, fy}, {bx - 10 * s, fy}}, L.body2);
    c.ShadedPolygon(
        {{bx + 2 * s, by - 10 * s}, {bx + 8 * s, by - 10 * s}, {bx + 9 * s, fy}, {bx + 2 * s, fy}}, L.body2);
    // Back arm.
    float swing = p.open * 8 * s;
    c.ShadedCapsule(bx - 10 * s, by - 24 * s, bx - 14 * s, by - 10 * s, 3.5f * s, L.body2);
    // Torso: a heavy stone block, wider at the shoulders.
    c.ShadedPolygon({{bx - 13 * s, by - 30 * s},
                     {bx + 12 * s, by - 31 * s},
                     {bx + 9 * s, by - 9 * s},
                     {bx - 10 * s, by - 8 * s}},
                    L.body);
    // Cracks glowing in the element colour.
    Pixel glow = L.accent[4];
    c.Line(bx - 6 * s, by - 26 * s, bx - 2 * s, by - 18 * s, glow);
    c.Line(bx - 2 * s, by - 18 * s, bx + 3 * s, by - 20 * s, glow);
    c.Line(bx + 4 * s, by - 14 * s, bx + 7 * s, by - 10 * s, glow);
    if (L.v & 1) c.ShadedEllipse(bx - 8 * s, by - 30 * s, 7 * s, 2.5f * s, MakeRamp(Rgb(0x4aa040))); // moss
    if (L.v & 2) c.FillEllipse(bx, by - 20 * s, 3 * s, 3 * s, L.accent[3]); // rune core
    // Head block.
    float hx = bx + 2 * s + p.lean * 0.3f, hy = by - 36 * s;
    c.ShadedPolygon({{hx - 6 * s, hy - 5 * s},
                     {hx + 6 * s, hy - 6 * s},
                     {hx + 7 * s, hy + 5 * s},
                     {hx - 5 * s, hy + 5 * s}},
                    L.body);
    // The extra pixel keeps the eyes visible even when the scaled size rounds down to nothing.
    c.FillRect(int(hx + 1 * s), int(hy - 1 * s), int(2 * s) + 1, int(1.5f * s) + 1, L.eye[4]);
    c.FillRect(int(hx + 4.5f * s), int(hy - 1 * s), int(2 * s) + 1, int(1.5f * s) + 1, L.eye[4]);
    c.Glow(hx + 3.5f * s, hy, 5 * s, WithAlpha(L.eye[3], 140));
    // Front arm with fist, raised for the blow.
    float ax = bx + 11 * s, ay = by - 25 * s;
    // At rest the fist hangs 6 units ahead of the shoulder and 14 below it. Fully open, swing is 8
    // units, which puts it 14 ahead and 4.4 below: a punch forward and up.
    float fx2 = ax + 6 * s + swing, fy2 = ay + 14 * s - swing * 1.2f;
    c.ShadedCapsule(ax, ay, fx2, fy2, 3.8f * s, L.body2);
    c.ShadedEllipse(fx2 + 1 * s, fy2 + 1 * s, 5 * s, 4.5f * s, L.body);
    if (L.boss) {
        Crown(c, hx, hy - 5 * s, 5 * s);
        Horn(c, bx - 12 * s, by - 30 * s, 8 * s, -0.6f, L.accent);
        Horn(c, bx + 11 * s, by - 31 * s, 8 * s, 0.5f, L.accent);
    }
}

// Draws a hovering flame-like body, bobbing with the phase, over a glow in its element's colours.
// Arms, plain dark eyes and crown depend on the bits and the boss flag.
void DrawSpirit(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float cy = fy - 18 * s - p.lift - std::sin(p.phase) * 2.5f * s, cx = fx + p.lean * 0.5f;
    FxColors k = ColorsOf(FxOfElement(L.element), L.boss ? 3 : 2);
    c.Glow(cx, cy, 18 * s, WithAlpha(k.mid, 110));
    // Wavy tail down to a point.
    float w = std::sin(p.phase * 2) * 3 * s;
    // The two lower corners move in opposite directions with w, so the tail widens and narrows
    // instead of merely swinging.
    c.ShadedPolygon(
        {{cx - 8 * s, cy}, {cx + 8 * s, cy}, {cx + 3 * s + w, cy + 10 * s}, {cx - 2 * s - w, cy + 16 * s}},
        L.body);
    // Inside this loop k is the side, -1 or 1, and hides the colour set of the same name. The arm
    // on the right, facing the hero, is the one that stretches out as the pose opens.
    if (L.v & kArms) // two small arms reaching out
        for (float k : {-1.f, 1.f})
            c.ShadedCapsule(cx + k * 7 * s, cy + 1 * s, cx + k * 15 * s + (k > 0 ? p.open * 4 * s : 0.f),
                            cy - 4 * s, 1.8f * s, L.body);
    c.ShadedEllipse(cx, cy - 2 * s, 9 * s, 9.5f * s, L.body, 0.1f);
    // Flame crest.
    for (int i = -1; i <= 1; ++i)
        Horn(c, cx + i * 4 * s, cy - 9 * s, (6 + 3 * (i == 0)) * s,
             i * 0.4f - 0.1f + std::sin(p.phase + i) * 0.15f, L.body);
    c.FillEllipse(cx - 3 * s, cy - 5 * s, 3 * s, 2.2f * s, WithAlpha(Rgb(0xffffff), 150));
    float eyeY = cy - 1 * s;
    if (L.v & 1) {
        c.FillEllipse(cx + 3 * s, eyeY, 1.5f * s, 2.3f * s, Rgb(0x201030));
        c.FillEllipse(cx + 7 * s, eyeY, 1.3f * s, 2.1f * s, Rgb(0x201030));
    } else {
        Eye(c, cx + 3 * s, eyeY, 1.8f * s, L, true);
        Eye(c, cx + 7 * s, eyeY, 1.5f * s, L, true);
    }
    c.FillEllipse(cx + 5 * s, cy + 4 * s, 2 * s, 0.8f * s + p.open * 2 * s, Rgb(0x301020));
    // Orbiting motes.
    int motes = L.boss ? 5 : 3;
    // Motes are spread evenly over a flat ellipse, 14 by 5 units, so they seem to circle the body.
    // They are painted after it and so pass in front all the way round.
    for (int i = 0; i < motes; ++i) {
        float a = p.phase + i * 2 * kPi / motes;
        c.ShadedEllipse(cx + std::cos(a) * 14 * s, cy + std::sin(a) * 5 * s + 2 * s, 2 * s, 2 * s, L.accent);
    }
    if (L.boss) Crown(c, cx, cy - 10 * s, 5 * s);
}

// Translates bits and pose for DrawHuman: bit 1 takes away the shield, 2 gives a spear, 4 an axe,
// 8 a cape. The boss flag adds a cape whatever the bits say.
void DrawKnight(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    HumanLook h;
    h.scale = L.s * 1.1f;
    h.girth = 1.15f;
    h.skin = MakeRamp(Rgb(0xe0b088));
    h.top = L.body;
    h.legs = L.body2;
    h.boots = L.body2;
    h.metal = MakeRamp(Rgb(0xc8d0dc));
    h.accent = L.accent;
    h.head = Headwear::Helmet;
    h.shield = !(L.v & 1);
    // The spear is tested first, so with bits 2 and 4 both set the axe loses; with neither the
    // knight has a sword.
    h.weapon = (L.v & 2) ? Weapon::Spear : (L.v & 4) ? Weapon::Axe : Weapon::Sword;
    h.cape = L.boss || (L.v & 8);
    // The boss shows a face: the crown replaces the helmet set above, so hair and beard are filled
    // in too.
    if (L.boss)
        h.head = Headwear::Crown, h.hair_ = HairStyle::Short, h.hair = MakeRamp(Rgb(0x303038)),
        h.beard = true;
    HumanPose q;
    q.lean = 0.1f + p.lean * 0.03f;
    q.hipX = p.lean * 0.3f;
    q.hipY = 1 + p.squash * 2;
    q.thighF = 0.4f, q.kneeF = -0.4f, q.thighB = -0.3f, q.kneeB = -0.1f;
    // Opening the pose raises the arm from 0.9 to 2.5 while the weapon turns from 2.2 down to 1.0;
    // the phase adds a slight tremble.
    q.armF = 0.9f + p.open * 1.6f, q.elbowF = 0.4f - p.open * 0.3f;
    q.weaponAngle = 2.2f - p.open * 1.2f + std::sin(p.phase) * 0.05f;
    q.armB = 0.3f, q.elbowB = 0.8f;
    q.flutter = p.phase;
    DrawHuman(c, fx, fy - p.lift, h, q);
}

// A robed caster floating above the ground, again painted by DrawHuman. Bit 1 picks the green
// skin, 2 a hood instead of the hat, 4 a beard; the weapon is a staff in the eye colour whatever
// the bits are.
void DrawMage(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    HumanLook h;
    h.scale = L.s;
    h.skin = (L.v & 1) ? MakeRamp(Rgb(0x90c080)) : MakeRamp(Rgb(0xd8a888)); // goblin-green or pale
    h.top = L.body;
    h.legs = L.body2;
    h.boots = L.body2;
    h.accent = L.accent;
    h.robe = true;
    h.head = (L.v & 2) ? Headwear::Hood : Headwear::WizardHat;
    h.weapon = Weapon::Staff;
    h.weaponTip = L.eye;
    h.beard = L.v & 4;
    h.hair = MakeRamp(Rgb(0xd0d0d8));
    h.cape = L.boss;
    if (L.boss && !(L.v & 2)) h.head = Headwear::WizardHat;
    HumanPose q;
    // The height swings between 2.5 and 5.5 units with the phase, so the feet stay clear of the
    // ground.
    float hover = 4 * L.s + std::sin(p.phase) * 1.5f * L.s;
    q.lean = 0.05f + p.lean * 0.02f;
    q.thighF = 0.1f, q.kneeF = 0, q.thighB = -0.1f, q.kneeB = 0;
    // Both arms rise with the opening pose, the staff arm by 1.5 and the free one by 0.8, for a
    // casting gesture.
    q.armF = 1.2f + p.open * 1.5f, q.elbowF = 0.2f;
    q.weaponAngle = 2.9f - p.open * 0.9f;
    q.armB = 0.6f + p.open * 0.8f, q.elbowB = 0.6f;
    q.flutter = p.phase;
    Canvas tmp(c.width(), c.height());
    // Shadow on the ground under the hovering caster.
    c.FillEllipse(fx, fy - 1, 8 * L.s, 1.8f * L.s, WithAlpha(Rgb(0x100818), 90));
    DrawHuman(c, fx + p.lean * 0.3f, fy - hover - p.lift, h, q);
    if (L.boss) c.Glow(fx, fy - 20 * L.s, 22 * L.s, WithAlpha(L.eye[2], 50));
}

// A bat-like wing: an arm up to the wrist, fingers fanning back, membrane scalloped between.
void Wing(Canvas& c, float rx, float ry, float s, float flap, const Ramp& membrane, const Ramp& bone) {
    // The flap lifts the wrist by 8 units and the three finger tips by 7, 3 and 0. The rear tip
    // stays put, so the wing turns about its root instead of rising as a whole.
    P2 wrist{rx - 4 * s, ry - 26 * s - flap * 8 * s};
    P2 tips[3] = {{rx - 24 * s, ry - 22 * s - flap * 7 * s},
                  {rx - 22 * s, ry - 10 * s - flap * 3 * s},
                  {rx - 13 * s, ry - 2 * s}};
    // The outline runs from the root over the wrist to the first tip, on through a sagging point
    // and the next tip twice, and back below the root. The points must keep this order or the
    // membrane would cross itself.
    std::vector<P2> poly = {{rx, ry}, wrist, tips[0]};
    for (int i = 1; i < 3; ++i) {
        P2 a = tips[i - 1], b = tips[i];
        // The membrane sags towards the wrist between two fingers.
        poly.push_back({(a.x + b.x) / 2 + (wrist.x - (a.x + b.x) / 2) * 0.3f,
                        (a.y + b.y) / 2 + (wrist.y - (a.y + b.y) / 2) * 0.3f});
        poly.push_back(b);
    }
    poly.push_back({rx - 4 * s, ry + 1 * s});
    c.ShadedPolygon(poly, membrane);
    c.ShadedCapsule(rx, ry, wrist.x, wrist.y, 1.4f * s, bone);
    // The fingers are drawn over the membrane, whose fill would otherwise hide them.
    for (auto& t : tips)
        c.Line(wrist.x, wrist.y, t.x, t.y, bone[1]);
    Horn(c, wrist.x, wrist.y, 3 * s, -0.3f, MakeRamp(Rgb(0xf0e8d0)));
}

// Paints the far wing first and the near wing after the head, with tail, legs, trunk and neck
// between them, so the body sits between its wings. The head hangs on the neck's end and follows
// more of the lean than the trunk.
void DrawDragon(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float bx = fx - 2 * s + p.lean * 0.3f, by = fy - 14 * s - p.lift;
    // Runs from 0 to 1 with the phase; an open pose adds up to 0.3, lifting the wings higher
    // during an attack.
    float flap = std::sin(p.phase * 1.5f) * 0.5f + 0.5f + p.open * 0.3f;
    Ramp wing = L.body2;
    Ramp farWing = wing.Farther();
    // A scale of 0.85, a smaller beat and the darker ramp make this wing look further away.
    Wing(c, bx + 4 * s, by - 6 * s, s * 0.85f, flap * 0.8f, farWing, L.body);
    // Tail.
    c.ShadedCapsule(bx - 10 * s, by + 2 * s, bx - 20 * s, by + 6 * s, 3.5f * s, L.body);
    c.ShadedCapsule(bx - 20 * s, by + 6 * s, bx - 28 * s, by + 2 * s + std::sin(p.phase) * 2 * s, 2.f * s,
                    L.body);
    Horn(c, bx - 29 * s, by + 2 * s, 5 * s, -1.4f, L.accent);
    // Legs.
    c.ShadedCapsule(bx - 6 * s, by + 4 * s, bx - 7 * s, fy - 1.5f, 3 * s, L.body);
    c.ShadedCapsule(bx + 6 * s, by + 4 * s, bx + 7 * s, fy - 1.5f, 3 * s, L.body);
    c.FillEllipse(bx - 5 * s, fy - 1.5f, 3.5f * s, 1.5f * s, L.body[0]);
    c.FillEllipse(bx + 9 * s, fy - 1.5f, 3.5f * s, 1.5f * s, L.body[0]);
    // Body and belly.
    c.ShadedEllipse(bx, by, 13 * s, 9 * s, L.body);
    c.ShadedEllipse(bx + 3 * s, by + 3 * s, 8 * s, 5 * s, L.accent);
    for (int i = 0; i < 4; ++i)
        Horn(c, bx - 8 * s + i * 5 * s, by - 8 * s, 4 * s, -0.5f, L.accent);
    // Neck curving up and forward to the head.
    float nx = bx + 10 * s + p.lean * 0.5f, ny = by - 14 * s;
    c.ShadedCapsule(bx + 7 * s, by - 4 * s, nx, ny, 4.f * s, L.body);
    float hx = nx + 5 * s, hy = ny - 3 * s;
    c.ShadedEllipse(hx, hy, 6.5f * s, 5 * s, L.body);
    float jaw = p.open * 3 * s;
    c.ShadedPolygon({{hx + 2 * s, hy - 3 * s},
                     {hx + 12 * s, hy - 1 * s},
                     {hx + 12 * s, hy + 2 * s - jaw * 0.2f},
                     {hx + 2 * s, hy + 2 * s}},
                    L.body);
    // The tip drops by the full jaw value and the hinge side by half of it, so the mouth opens as
    // a wedge.
    c.ShadedPolygon(
        {{hx + 1 * s, hy + 2 * s}, {hx + 11 * s, hy + 2 * s + jaw}, {hx + 2 * s, hy + 5 * s + jaw * 0.5f}},
        L.accent);
    Horn(c, hx - 3 * s, hy - 4 * s, 8 * s, -0.9f, MakeRamp(Rgb(0xf0e8d0)));
    Horn(c, hx, hy - 4 * s, 6 * s, -0.5f, MakeRamp(Rgb(0xf0e8d0)));
    Eye(c, hx + 2 * s, hy - 1 * s, 1.6f * s, L, true);
    Wing(c, bx, by - 4 * s, s, flap, wing, L.body);
    if (L.boss) Crown(c, hx - 2 * s, hy - 6 * s, 4 * s);
}

// Calls the drawing function for the family and plan. A new function needs this same signature and
// a place in its family's row.
void DrawFamily(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    using Draw = void (*)(Canvas&, float, float, const Look&, const EPose&);
    // Each family's body plans in plan order; plan 0 is the family's first drawing.
    static const std::vector<Draw> plans[] = {
        {DrawSlime, DrawDropSlime, DrawKingSlime, DrawCrystalSlime, DrawOrbSlime},
        {DrawBeast, DrawRabbit, DrawBoar, DrawUpright, DrawBehemoth},
        {DrawBug, DrawCentipede, DrawScorpion, DrawMantis, DrawBeetle},
        {DrawPlant, DrawMandrake},
        {DrawUndead, DrawWraith},
        {DrawGolem, DrawGolemPlan, DrawGolemPlan, DrawGolemPlan, DrawGolemPlan, DrawGolemPlan, DrawGolemPlan},
        {DrawSpirit, DrawWraith, DrawPhantom, DrawIfrit, DrawSprite},
        {DrawKnight},
        {DrawMage, DrawEater},
        {DrawDragon, DrawWyvern, DrawDrake, DrawSerpent},
    };
    // The family's enum value is the row index, so the rows above must stay in the enum's order.
    const auto& list = plans[int(L.family)];
    // A plan past the end of the row falls back to plan 0, and so does a negative one, because the
    // cast makes it huge. The golem plans from 1 to 6 share one function, which can tell them
    // apart only through L.
    list[size_t(L.plan) < list.size() ? L.plan : 0](c, fx, fy, L, p);
}

// Family colours before the element and per-number hue variation.
Pixel FamilyBase(Family f) {
    switch (f) {
    case Family::Slime:
        return Rgb(0x40c060);
    case Family::Beast:
        return Rgb(0x9a6a40);
    case Family::Bug:
        return Rgb(0x6a8a30);
    case Family::Plant:
        return Rgb(0xe05080);
    case Family::Undead:
        return Rgb(0xc8d0e8);
    case Family::Golem:
        return Rgb(0x8a8078);
    case Family::Spirit:
        return Rgb(0x9070e0);
    case Family::Knight:
        return Rgb(0x5a6a90);
    case Family::Mage:
        return Rgb(0x6040a0);
    case Family::Dragon:
        return Rgb(0x408a50);
    }
    // Neutral grey for a value that none of the cases names.
    return Rgb(0x808080);
}

// Derives the appearance from the number and the spec. Seeding the dice with the number makes an
// enemy look the same at each build. The draws depend on their order, so an added or moved one
// changes the colours and sizes of the enemies after it in line; fixed choices are therefore laid
// over the drawn values instead of skipping a draw.
Look MakeLook(int no, const EnemySpec& spec) {
    Look L;
    L.family = spec.family;
    L.boss = spec.boss;
    L.element = spec.element;
    Dice d(Hash("Enemy" + std::to_string(no)));
    L.v = d.Next() & 0xffu;
    // Variant bits chosen to fit the roster's names (hornets fly with stingers, treants are
    // trees, the lich wears a hood); the rest keep their drawn bits.
    static const std::pair<int, uint32_t> named[] = {
        {2, 2},  {3, 0},  {5, 0},  {6, 1},  {7, 11}, {8, 4},   {9, 8},  {10, 2}, {11, 11},
        {14, 3}, {15, 4}, {17, 2}, {19, 6}, {22, 8}, {23, 16}, {25, 0}, {30, 1}, {36, 1},
        {44, 4}, {45, 8}, {47, 3}, {50, 1}, {54, 3}, {55, 8},  {57, 8}, {58, 1}, {63, 1},
    };
    // Replaces all the drawn bits rather than adding to them. Number 7 gets 11 = 8 + 2 + 1, a bug
    // that flies with stripes and stinger; number 3 gets 0 and loses its random extras.
    for (auto& [n, bits] : named)
        if (n == no) L.v = bits;
    // Body plans that fit the roster's names (the king slime, the horned rabbit, the owlbear,
    // the colossi, the wyverns, the tempest serpent...); the rest keep their family's first.
    static const std::pair<int, int> plans[] = {
        {4, 2},  {21, 1}, {33, 3}, {66, 4},                   // slimes
        {2, 1},  {10, 2}, {14, 3}, {36, 3}, {54, 4},          // beasts
        {17, 1}, {22, 2}, {55, 2}, {44, 3}, {3, 4},           // bugs
        {5, 1},                                               // plants
        {18, 1}, {24, 2}, {40, 2}, {37, 3}, {53, 4}, {56, 5}, // golems
        {64, 6}, {20, 1}, {52, 2}, {62, 3}, {27, 4},          // golems, spirits
        {63, 1},                                              // undead
        {69, 1},                                              // mages
        {26, 1}, {60, 1}, {34, 2}, {39, 2}, {46, 3},          // dragons
    };
    // The plan has to be known before the size is settled, since the bug scaling below reads it.
    for (auto& [n, plan] : plans)
        if (n == no) L.plan = plan;
    // These corrections must come after the table of bits, which would overwrite them. Number 9,
    // for instance, gets 8 there and 64 here, a treant with bare branches, while number 39 is set
    // outright to 2.
    if (no == 14) L.v |= 1;   // the owlbear's face
    if (no == 36) L.v &= ~1u; // the yeti's ape face
    if (no == 55) L.v |= 4;   // the tide scorpion's broad claws
    if (no == 34) L.v |= 1;   // a crest of ice spines
    if (no == 39) L.v = 2;    // a fire frill
    if (no == 9) L.v |= 64;   // the blight treant's bare branches
    if (no == 57) L.v |= 32;  // the elder treant's canopy
    if (no == 13) L.v |= kPuddle;
    if (no == 38) L.v |= kArms;
    Pixel base = ElementBase(spec.element, FamilyBase(spec.family));
    // Golems are made of their element's stone: basalt, slate, ice; the element glows in the cracks.
    if (spec.family == Family::Golem) {
        // Indexed by element number, 0 to 6; the clamp keeps other values inside the table.
        static const uint32_t rock[7] = {0x8a8078, 0x5a3a36, 0x5a5a78, 0x90b0d0,
                                         0x8a8078, 0x8a8078, 0x6a5a70};
        base = Rgb(rock[std::clamp(spec.element, 0, 6)]);
    }
    // Each number gets its own hue and brightness within its family's colour.
    float h, sat, val;
    ToHsv(base, h, sat, val);
    // The number itself shifts the hue by -18 to 18 degrees in steps of 9, so neighbours differ
    // even when their dice agree. The dice add up to 28 either way: number 12 has remainder 2, so
    // its fixed shift is 0.
    h += d.Range(-28.f, 28.f) + float(no % 5) * 9.f - 18.f;
    sat = std::clamp(sat + d.Range(-0.15f, 0.1f), 0.25f, 0.95f);
    val = std::clamp(val + d.Range(-0.12f, 0.1f), 0.35f, 0.95f);
    // Bone and stone stay pale: the saturation is capped at 0.4 even if the element's colour is
    // strong.
    if (spec.family == Family::Undead || spec.family == Family::Golem) {
        sat = std::min(sat, 0.4f);
        h = std::fmod(h + 360.f, 360.f);
    }
    L.body = MakeRamp(Hsv(h, sat, val));
    L.body2 = MakeRamp(Hsv(h + d.Range(-40.f, 40.f), sat * 0.8f, val * 0.8f));
    L.accent = MakeRamp(Hsv(h + 150.f + d.Range(-30.f, 30.f), 0.7f, 0.85f));
    // The random accent above is drawn even when an element replaces it, so the draws that follow
    // do not depend on the element.
    if (spec.element == 1) L.accent = MakeRamp(Rgb(0xffa030));
    if (spec.element == 2) L.accent = MakeRamp(Rgb(0xb070ff));
    if (spec.element == 3) L.accent = MakeRamp(Rgb(0x80e0ff));
    // With an element the eyes take its colour; without one they get the hue opposite the body's,
    // which keeps them visible.
    L.eye = MakeRamp(spec.element ? ElementBase(spec.element, Rgb(0xffffff)) : Hsv(h + 180, 0.8f, 0.9f));
    if (spec.family == Family::Golem && spec.element == 0) L.accent = MakeRamp(Rgb(0x70d0ff));
    // Ordinary enemies come out between about 1.2 and 1.38, bosses between 1.84 and 2.12.
    // EnemyFrame scales effects and the distance to the hero by the same value.
    L.s = (spec.boss ? 2.0f : 1.3f) * d.Range(0.92f, 1.06f);
    L.kx = d.Range(0.86f, 1.18f);
    L.ky = d.Range(0.88f, 1.14f);
    // Builds set apart from their kin: a broad archmage, a squat witch, a bulky cursed
    // armour, a lean storm knight.
    static const std::tuple<int, float, float> builds[] = {
        {41, 1.2f, 0.94f}, {67, 1.2f, 0.9f}, {48, 1.25f, 0.92f}, {51, 0.84f, 1.1f}};
    // Runs after both proportions have been drawn, so a fixed build does not disturb the dice.
    for (auto& [n, kx, ky] : builds)
        if (n == no) L.kx = kx, L.ky = ky;
    // The largest possible scale is thus about 2.33, which the boss stage has to hold.
    if (spec.boss && (spec.family == Family::Dragon || spec.family == Family::Golem)) L.s *= 1.1f;
    // The long-bodied bugs (centipede, scorpions, mantis) are drawn smaller than the round
    // ones so the queen stays the largest of the family.
    if (spec.family == Family::Bug) L.s *= spec.boss ? 1.15f : (L.plan >= 1 && L.plan <= 3 ? 0.75f : 1.f);
    return L;
}

// Size of the logical canvas and the point on it where the enemy's feet stand.
struct Stage {
    int w, h;
    float fx, fy;
};

// The feet are left of the middle because the figure faces right and the effects at the hero need
// room there. An ordinary enemy with scale 1.3 puts the hero at about x = 126 of 150; a boss with
// scale 2 puts him at 178 of 240.
Stage StageFor(const Look& L) {
    return L.boss ? Stage{240, 176, 86, 170} : Stage{150, 110, 52, 104};
}

// Paints one pose with its effects. The fxKind is 0 for none, 1 for a blow and 2 for the element's
// attack, fxT is the effect's progress, and seed scatters its particles. Layers go down as glow,
// body, sparkles, attack effect; mirroring comes last, so the coordinates before it assume an
// enemy on the left.
Pic EnemyFrame(const Look& L, const EPose& p, int fxKind = 0, float fxT = 0, uint32_t seed = 0) {
    Stage st = StageFor(L);
    Canvas c(st.w, st.h);
    FxColors k = ColorsOf(FxOfElement(L.element), L.boss ? 3 : 2);
    if (p.glow > 0)
        c.Glow(st.fx, st.fy - 18 * L.s, (14 + 14 * p.glow) * L.s,
               WithAlpha(k.mid, uint8_t(90 + 100 * p.glow)));
    // The body gets its own canvas because hardening and outlining work on the whole picture; on c
    // they would also turn the soft glow into a hard, ringed patch.
    Canvas body(st.w, st.h);
    // Flat shading also leaves out glows, so the Glow calls inside the family drawings add nothing
    // here and the visible glow is the one painted on c.
    body.SetFlatShading(true);
    // Stretching about the feet changes the proportions but leaves the figure standing on the same
    // spot.
    body.SetPen(st.fx, st.fy, L.kx, L.ky);
    DrawFamily(body, st.fx, st.fy, L, p);
    body.ResetPen();
    // Hardening comes before the outline, so the ring follows the final silhouette and not
    // half-transparent fringes.
    body.HardenAlpha();
    body.Outline();
    c.Blit(body, 0, 0);
    // The hero stands about 66 logical pixels ahead of the enemy.
    float hx = st.fx + 26 * L.s + 40, hy = st.fy - 16;
    if (p.glow > 0) Sparkles(c, st.fx, st.fy - 18 * L.s, 18 * L.s, p.glow, k, seed, 6);
    switch (fxKind) {
    case 1: { // a blow: a claw-like triple streak and a burst where it lands
        FxColors w = ColorsOf(Fx::None, 1);
        w.rim = Rgb(0xe04030), w.mid = Rgb(0xffb0a0);
        // Three parallel slashes, 4 pixels apart; the middle one, i = 0, gets the core colour.
        for (int i = -1; i <= 1; ++i)
            c.Capsule(hx - 8 + i * 4, hy - 10 - i * 2, hx + 6 + i * 4, hy + 8 - i * 2, 1.2f,
                      i ? w.mid : w.core);
        Burst(c, hx, hy, 14 * (1.f - fxT * 0.4f), fxT, w, seed, 7);
        break;
    }
    case 2: { // the element reaches the hero
        switch (L.element) {
        case 1:
            Flame(c, hx, st.fy, 30, fxT, k, seed);
            break;
        case 2:
            // The bolt starts at row 0, the top edge of the picture, and comes down on the hero.
            Bolt(c, hx + 4, 0, hx, st.fy - 4, k, seed, 2.f);
            break;
        case 3:
            Splash(c, hx, st.fy, 16, 30, 0.5f, k, seed);
            break;
        case 6:
            Bubbles(c, hx, hy, 14, fxT, k, seed, 10);
            break;
        default:
            Burst(c, hx, hy, 16, fxT, k, seed, 10);
            break;
        }
        // How the power travels depends on the family: dragons breathe a cone, golems send a
        // quake along the ground, the rest hurl orbs of their element.
        if (L.family == Family::Dragon) {
            P2 mouth{st.fx + 20 * L.s, st.fy - 34 * L.s};
            // Two triangles from the mouth, the inner one half as wide at the hero, and a bright
            // line through them make a beam with a hot centre.
            c.FillPolygon({mouth, {hx + 10, hy - 14}, {hx + 10, hy + 14}}, WithAlpha(k.rim, 210));
            c.FillPolygon({mouth, {hx + 6, hy - 7}, {hx + 6, hy + 7}}, WithAlpha(k.mid, 230));
            c.Capsule(mouth.x, mouth.y, hx, hy, 1.5f, k.core);
        } else if (L.family == Family::Golem) {
            for (int i = 0; i < 3; ++i) {
                // Splits the way to the hero into thirds, the last spike landing exactly at hx.
                // Widths 3, 4, 5 and heights 8, 12, 16 make the quake swell as it travels.
                float x = st.fx + 16 * L.s + (hx - st.fx - 16 * L.s) * (i + 1) / 3.f;
                Spike(c, x, st.fy, 3.f + i, 8.f + 4 * i, MakeRamp(L.body2[2]));
            }
            Shockwave(c, hx, st.fy, 20, fxT, k);
        } else {
            P2 from{st.fx + 12 * L.s, st.fy - 18 * L.s};
            for (int i = 0; i < 4; ++i) {
                // Four orbs a quarter of the way apart share one path and wrap at its end: with
                // fxT = 0.3 they are at 0.3, 0.55, 0.8 and 0.05. The sine lifts them up to 10
                // pixels at halfway, and they grow from 2.5 to 4.5.
                float t = std::fmod(fxT + i * 0.25f, 1.f);
                Spark(c, from.x + (hx - from.x) * t, from.y + (hy - from.y) * t - std::sin(t * kPi) * 10,
                      2.5f + 2.f * t, k);
            }
        }
        break;
    }
    }
    Pic pic = MakePic(c, st.fx, st.fy, true);
    // Enemies face the hero on their left.
    Canvas m(pic.image);
    m.MirrorX();
    pic.image = m.image();
    // The pivot is a fraction of the width, so it has to be mirrored along with the image: 0.35
    // becomes 0.65. Otherwise the enemy would stand beside its position.
    pic.pivotX = 1.f - pic.pivotX;
    return pic;
}

} // namespace

// The list follows the order of the enum, whose value is used directly as the index, so f must be
// one of the ten families.
const char* FamilyName(Family f) {
    static const char* names[] = {"Slime", "Beast",  "Bug",    "Plant", "Undead",
                                  "Golem", "Spirit", "Knight", "Mage",  "Dragon"};
    return names[int(f)];
}

EnemySpec EnemySpecOf(int no) {
    using F = Family;
    // family, element, boss — ordered by enemy number; matches the roster of the stages.
    static const EnemySpec table[kEnemyCount] = {
        {F::Slime, 0, false},  {F::Beast, 0, false},  {F::Bug, 0, false},    {F::Slime, 0, true},   // 1-4
        {F::Plant, 0, false},  {F::Beast, 0, true},   {F::Bug, 6, false},    {F::Plant, 6, false},  // 5-8
        {F::Plant, 6, true},   {F::Beast, 0, false},  {F::Bug, 6, true},     {F::Spirit, 0, false}, // 9-12
        {F::Slime, 6, false},  {F::Beast, 0, true},   {F::Undead, 0, false}, {F::Golem, 0, true},   // 13-16
        {F::Bug, 0, false},    {F::Golem, 0, false},  {F::Undead, 0, true},  {F::Spirit, 6, true},  // 17-20
        {F::Slime, 3, false},  {F::Bug, 2, false},    {F::Undead, 2, false}, {F::Golem, 2, true},   // 21-24
        {F::Beast, 2, false},  {F::Dragon, 2, true},  {F::Spirit, 2, false}, {F::Mage, 2, false},   // 25-28
        {F::Mage, 2, true},    {F::Beast, 3, false},  {F::Golem, 3, true},   {F::Spirit, 3, false}, // 29-32
        {F::Slime, 3, false},  {F::Dragon, 3, true},  {F::Knight, 3, false}, {F::Beast, 3, true},   // 33-36
        {F::Golem, 1, false},  {F::Spirit, 1, false}, {F::Dragon, 1, true},  {F::Golem, 1, true},   // 37-40
        {F::Mage, 1, true},    {F::Knight, 0, true},  {F::Slime, 1, false},  {F::Bug, 1, false},    // 41-44
        {F::Undead, 0, true},  {F::Dragon, 2, true},  {F::Beast, 1, false},  {F::Knight, 0, false}, // 45-48
        {F::Mage, 0, false},   {F::Undead, 6, false}, {F::Knight, 2, false}, {F::Spirit, 0, false}, // 49-52
        {F::Golem, 2, false},  {F::Beast, 2, true},   {F::Bug, 3, false},    {F::Golem, 3, true},   // 53-56
        {F::Plant, 3, true},   {F::Plant, 1, false},  {F::Mage, 3, false},   {F::Dragon, 0, false}, // 57-60
        {F::Knight, 1, false}, {F::Spirit, 1, true},  {F::Undead, 3, false}, {F::Golem, 1, false},  // 61-64
        {F::Dragon, 1, true},  {F::Slime, 2, false},  {F::Mage, 6, false},   {F::Knight, 2, true},  // 65-68
        {F::Mage, 0, true},    {F::Dragon, 0, true},                                                // 69-70
    };
    // A number outside the roster gets a default spec instead of reading past the table. Numbers
    // start at 1, hence the minus one below.
    if (no < 1 || no > kEnemyCount) return {};
    return table[no - 1];
}

// Builds the clips Wait, Attack and Skill. Wait loops; the other two carry the events that tell
// the game when a hit lands and when the enemy's turn is over, so their timing drives the battle
// as well as the picture.
AnimDef BuildEnemy(int no) {
    EnemySpec spec = EnemySpecOf(no);
    Look L = MakeLook(no, spec);
    // A separate hash text keeps the effect particles independent of the dice that shaped the
    // body.
    uint32_t seed = Hash("EnemyFx" + std::to_string(no));
    AnimDef a;
    ClipDef wait;
    wait.name = "Wait";
    wait.loop = true;
    for (int i = 0; i < 4; ++i) {
        EPose p;
        // Quarter turns: the sine of the phase runs 0, 1, 0, -1, so the last frame leads back into
        // the first and the 0.8 second loop has no jump.
        p.phase = i * kPi / 2;
        p.squash = (i == 1 ? 0.15f : i == 3 ? -0.1f : 0.f);
        wait.Add(EnemyFrame(L, p), 0.2f);
    }
    a.clips.push_back(std::move(wait));

    ClipDef atk;
    atk.name = "Attack";
    {
        // The blow is told by the lean: back to -4 and -6 to wind up, forward to 14 for the
        // strike, 8 on the way back, then the rest pose.
        EPose p;
        p.squash = 0.3f, p.lean = -4;
        atk.Add(EnemyFrame(L, p), 0.16f);
        p.squash = 0.4f, p.lean = -6, p.open = 0.3f;
        atk.Add(EnemyFrame(L, p), 0.12f);
        p = EPose{};
        p.squash = -0.2f, p.lean = 14, p.open = 1.f;
        float th = atk.Add(EnemyFrame(L, p, 1, 0.3f, seed), 0.14f);
        // Sound and hit share the time returned for the strike frame, so both stay tied to the
        // picture with the streak even if the wind-up is given other durations.
        atk.Event(th, "SoundEffect", L.boss ? 20 : 18);
        atk.Event(th, "NotificationAttack");
        p.lean = 8, p.open = 0.6f, p.squash = 0;
        // The same seed with a later fxT continues the burst of the strike frame, now smaller,
        // instead of scattering a new one. It carries no hit event.
        atk.Add(EnemyFrame(L, p, 1, 0.8f, seed), 0.12f);
        float te = atk.Add(EnemyFrame(L, EPose{}), 0.12f);
        atk.Event(te, "EndEnemyAttack");
    }
    a.clips.push_back(std::move(atk));

    ClipDef sk;
    sk.name = "Skill";
    {
        // Four charging frames: glow climbs from 0.25 to 1, squash from 0.1 to 0.4 and the mouth
        // from 0.2 to 0.8. The changing seed makes the sparkles flicker.
        for (int g = 1; g <= 4; ++g) {
            EPose p;
            p.glow = g / 4.f, p.phase = g * 0.8f, p.squash = 0.1f * g, p.open = 0.2f * g;
            float t = sk.Add(EnemyFrame(L, p, 0, 0, seed + g), 0.12f);
            // The charging sound belongs to the first frame alone, so it is heard once; fire,
            // thunder and element 3 have their own number and other elements share 21.
            if (g == 1)
                sk.Event(t, "SoundEffect",
                         spec.element == 1   ? 24
                         : spec.element == 2 ? 26
                         : spec.element == 3 ? 27
                                             : 21);
        }
        // A boss strikes twice, and each strike sends its own hit event. A listener must therefore
        // expect two of them before the attack ends.
        int hits = spec.boss ? 2 : 1;
        for (int h = 0; h < hits; ++h) {
            EPose p;
            p.glow = 0.6f, p.lean = 10, p.open = 1, p.squash = -0.2f;
            // The second strike starts at progress 0.6 instead of 0.3 and has a different seed, so
            // the two do not look alike. Its follow-up frame below shows 0.7 and carries no event.
            float th = sk.Add(EnemyFrame(L, p, 2, 0.3f + 0.3f * h, seed + 10 + h), 0.16f);
            sk.Event(th, "NotificationAttack");
            sk.Event(th, "SoundEffect", 19 + h);
            p.glow = 0.3f, p.lean = 6;
            sk.Add(EnemyFrame(L, p, 2, 0.7f, seed + 20 + h), 0.12f);
        }
        // The end event comes once, after the last strike, on a frame back in the rest pose. The
        // whole clip takes 0.9 seconds, or 1.18 for a boss.
        float te = sk.Add(EnemyFrame(L, EPose{}), 0.14f);
        sk.Event(te, "EndEnemyAttack");
    }
    a.clips.push_back(std::move(sk));
    return a;
}

} // namespace rw::art
