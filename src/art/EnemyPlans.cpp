/*
 * Paints one enemy frame per call, back to front, so the order of the drawing calls is the depth
 * order and a moved line changes what covers what. Each Draw method turns the foot point and the
 * pose into a few anchors, such as body and head centres, and places shapes relative to them, so
 * they follow when the pose moves the anchor. Ground contacts are often tied to fy instead and
 * stay put. The phase feeds sines for idle motion, and open works jaws and arms. Nothing carries
 * over between calls except the Bone colours.
 */
#include "art/EnemyParts.h"
#include <cmath>

// Body plans beyond each family's first, so that no two of the roster share an outline. All
// face right with their feet centred on (fx, fy); `s` is the logical pixel scale.
namespace rw::art::enemy {

namespace {
// Built on the first call and kept for the rest of the run, so repeated horns and claws don't
// rebuild the ramp. Callers share the one const object through the reference.
const Ramp& Bone() {
    static const Ramp r = MakeRamp(Rgb(0xf0e8d0));
    return r;
}
} // namespace

// --- dragons ---------------------------------------------------------------------------------

// Upright on two legs, the wings are its arms; a long whip tail.
void DrawWyvern(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    // The sine is moved into 0..1 and open adds up to 0.4, so flap runs from 0 to 1.4. At phase 0
    // with open 1 it is 0.9, which puts the near wrist 26 + 7.2 = 33.2 s above by.
    float flap = std::sin(p.phase * 1.5f) * 0.5f + 0.5f + p.open * 0.4f;
    // lean and lift are plain pixels, not multiplied by s. The body takes 0.3 of the lean and the
    // head adds 0.5 more, so a lean of 10 moves the body 3 px and the head 8 px. Lift raises by
    // but not the feet at fy, so the shins stretch.
    float bx = fx + p.lean * 0.3f, by = fy - 20 * s - p.lift;
    // Far wing: a sail spread up and back.
    Ramp far = L.body2.Farther();
    c.ShadedPolygon({{bx, by - 8 * s},
                     {bx - 10 * s, by - 30 * s - flap * 6 * s},
                     {bx - 26 * s, by - 22 * s - flap * 4 * s},
                     {bx - 16 * s, by - 10 * s},
                     {bx - 22 * s, by - 4 * s}},
                    far);
    // Tail sweeping low behind, ending in a barb.
    c.ShadedCapsule(bx - 4 * s, by + 6 * s, bx - 18 * s, by + 14 * s, 3.f * s, L.body);
    c.ShadedCapsule(bx - 18 * s, by + 14 * s, bx - 32 * s, by + 10 * s + std::sin(p.phase) * 2 * s, 1.8f * s,
                    L.body);
    Spike(c, bx - 33 * s, by + 11 * s, 2.5f * s, 5 * s, L.accent);
    // Legs bent like a bird's.
    for (float k : {-1.f, 1.f}) {
        // k = -1 is the far leg, drawn first in the Farther ramp, and k = 1 the near one. k also
        // sets the hips 4 s to either side of bx.
        float hx = bx + k * 4 * s;
        c.ShadedCapsule(hx, by + 6 * s, hx + 5 * s, by + 13 * s, 3.f * s, k < 0 ? L.body.Farther() : L.body);
        c.ShadedCapsule(hx + 5 * s, by + 13 * s, hx + 1 * s, fy - 1.5f, 2.f * s,
                        k < 0 ? L.body.Farther() : L.body);
        c.FillEllipse(hx + 3 * s, fy - 1.2f, 3.5f * s, 1.3f * s, L.body[0]);
    }
    // Upright chest and belly plates.
    c.ShadedEllipse(bx, by, 8 * s, 11 * s, L.body);
    c.ShadedEllipse(bx + 3 * s, by + 2 * s, 4 * s, 8 * s, L.accent);
    // Neck up and forward, a narrow beaked head with a single back horn.
    float hx = bx + 9 * s + p.lean * 0.5f, hy = by - 16 * s;
    c.ShadedCapsule(bx + 3 * s, by - 7 * s, hx, hy, 3.f * s, L.body);
    c.ShadedEllipse(hx, hy, 5 * s, 4 * s, L.body);
    float jaw = p.open * 3 * s;
    // The upper beak is fixed. In the lower one below only the tip moves, by up to 3 s at open 1,
    // so the mouth swings as if hinged at its root.
    c.ShadedPolygon({{hx + 2 * s, hy - 2 * s}, {hx + 12 * s, hy + 1 * s}, {hx + 2 * s, hy + 2 * s}}, L.body);
    c.ShadedPolygon({{hx + 1 * s, hy + 2 * s}, {hx + 10 * s, hy + 2 * s + jaw}, {hx + 1 * s, hy + 4 * s}},
                    L.accent);
    Horn(c, hx - 3 * s, hy - 2 * s, 9 * s, -1.2f, Bone());
    Eye(c, hx + 1.5f * s, hy - 1 * s, 1.4f * s, L, true);
    // Near wing-arm: a clawed wrist with the membrane hanging from it.
    P2 w{bx + 2 * s, by - 26 * s - flap * 8 * s};
    // The near wing beats wider than the far one: its wrist moves 8 s and its rear edge 5 s per
    // unit of flap, against 6 s and 4 s. The arm bone is laid over the membrane afterwards and
    // ends at the same w, so both move together.
    c.ShadedPolygon({{bx + 2 * s, by - 6 * s},
                     w,
                     {bx - 16 * s, by - 18 * s - flap * 5 * s},
                     {bx - 12 * s, by - 6 * s},
                     {bx - 6 * s, by + 2 * s}},
                    L.body2);
    c.ShadedCapsule(bx + 2 * s, by - 6 * s, w.x, w.y, 1.5f * s, L.body);
    Horn(c, w.x, w.y, 4 * s, 0.4f, Bone());
    ElementMark(c, hx + 4 * s, hy - 8 * s, 6 * s, L, p);
    if (L.boss) {
        Crown(c, hx - 1 * s, hy - 5 * s, 3.5f * s);
        for (int i = 0; i < 3; ++i)
            Horn(c, bx - 6 * s, by - 6 * s + i * 5 * s, 6 * s, -1.3f, L.accent);
    }
}

// Low on four legs with a long neck held forward; folded wings, a frill or a crest of spines.
void DrawDrake(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float bx = fx - 4 * s + p.lean * 0.3f, by = fy - 10 * s - p.lift;
    // One step value moves the feet in diagonal pairs: the far hind and near front feet take minus
    // step, the other two plus step. At the top of the sine the far hind foot goes from 9 s to
    // 10.5 s behind bx.
    float step = std::sin(p.phase) * 1.5f * s;
    Ramp dark = L.body.Farther();
    c.ShadedCapsule(bx - 8 * s, by + 2 * s, bx - 9 * s - step, fy - 1.5f, 2.6f * s, dark);
    c.ShadedCapsule(bx + 9 * s, by + 2 * s, bx + 10 * s + step, fy - 1.5f, 2.6f * s, dark);
    // Heavy tail lying along the ground.
    c.ShadedCapsule(bx - 12 * s, by, bx - 24 * s, fy - 4 * s, 4.f * s, L.body);
    // The tail's lower points are measured from fy, so it keeps lying on the ground when lift
    // raises the body, and its tip moves by s at most.
    c.ShadedCapsule(bx - 24 * s, fy - 4 * s, bx - 36 * s, fy - 3 * s + std::sin(p.phase) * s, 2.2f * s,
                    L.body);
    c.ShadedEllipse(bx, by, 15 * s, 7.5f * s, L.body);
    c.ShadedEllipse(bx + 2 * s, by + 4 * s, 10 * s, 3 * s, L.accent);
    // Bit 0 of v picks spines or wings and bit 1, further down, adds the frill independently,
    // which gives four drakes: v & 3 of 0 has wings alone, 1 spines alone, 2 wings and frill, 3
    // spines and frill. The spines alternate between 5 s and 8 s in height.
    if (L.v & 1) { // a crest of tall spines along the back
        for (int i = 0; i < 6; ++i)
            Spike(c, bx - 12 * s + i * 4.5f * s, by - 5.5f * s, 2 * s, (5 + (i % 2) * 3) * s, L.accent);
    } else { // folded wings on the back
        c.ShadedPolygon({{bx - 8 * s, by - 5 * s}, {bx + 4 * s, by - 14 * s}, {bx + 8 * s, by - 5 * s}},
                        L.body2);
    }
    c.ShadedCapsule(bx - 5 * s, by + 3 * s, bx - 4 * s + step, fy - 1.5f, 3.f * s, L.body);
    c.ShadedCapsule(bx + 11 * s, by + 3 * s, bx + 12 * s - step, fy - 1.5f, 3.f * s, L.body);
    // Long neck reaching forward, head low.
    float hx = bx + 26 * s + p.lean * 0.6f, hy = by - 6 * s;
    c.ShadedCapsule(bx + 12 * s, by - 2 * s, hx - 4 * s, hy, 3.6f * s, L.body);
    if (L.v & 2) // a fan-shaped frill behind the head
        c.ShadedPolygon({{hx - 5 * s, hy - 9 * s},
                         {hx - 1 * s, hy - 12 * s},
                         {hx + 1 * s, hy + 2 * s},
                         {hx - 8 * s, hy + 6 * s}},
                        L.body2);
    c.ShadedEllipse(hx, hy, 6 * s, 4.5f * s, L.body);
    float jaw = p.open * 3 * s;
    c.ShadedPolygon({{hx + 3 * s, hy - 3 * s}, {hx + 11 * s, hy}, {hx + 3 * s, hy + 2 * s}}, L.body);
    c.ShadedPolygon({{hx + 2 * s, hy + 2 * s}, {hx + 10 * s, hy + 2 * s + jaw}, {hx + 2 * s, hy + 4 * s}},
                    L.accent);
    Horn(c, hx - 2 * s, hy - 3 * s, 7 * s, -1.1f, Bone());
    Eye(c, hx + 2 * s, hy - 1 * s, 1.4f * s, L, true);
    // The mark is centred 2 s beyond the snout tip at hx + 11 s, so it sits in front of the mouth
    // rather than on the body.
    ElementMark(c, hx + 13 * s, hy, 5 * s, L, p);
    if (L.boss) {
        Crown(c, hx - 1 * s, hy - 4 * s, 3.5f * s);
        Horn(c, hx + 1 * s, hy - 3 * s, 9 * s, -0.4f, Bone());
    }
}

// A long body floating in coils, no legs; whiskers and a mane of clouds.
void DrawSerpent(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float cy = fy - 22 * s - p.lift, cx = fx - 6 * s + p.lean * 0.3f;
    const int kSeg = 12;
    P2 pts[kSeg];
    for (int i = 0; i < kSeg; ++i) {
        // t runs from 0 at the tail to exactly 1 at the neck, hence the division by kSeg - 1. The
        // spine spans 44 s and carries one full sine wave whose height shrinks from 10 s at the
        // tail to 6 s at the neck. At phase 1.57 the tail point is 10 s below cy and the neck
        // point 6 s below it.
        float t = i / float(kSeg - 1);
        pts[i] = {cx - 28 * s + t * 44 * s, cy + std::sin(t * 2.f * kPi + p.phase) * 10 * s * (1 - t * 0.4f)};
    }
    // Eleven capsules join twelve points, so the loop stops one short to keep i + 1 inside the
    // array. The radius grows from 2 s at the tail to about 4.9 s at the neck.
    for (int i = 0; i + 1 < kSeg; ++i) {
        float r = (2.f + 3.5f * i / float(kSeg)) * s;
        c.ShadedCapsule(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, r, L.body);
    }
    // Each tuft is raised by the same radius formula as the body segment it stands on; change one
    // and the other has to follow, or the fin sinks in or floats.
    for (int i = 2; i + 1 < kSeg; i += 2) // the dorsal fin in tufts
        Spike(c, pts[i].x, pts[i].y - (2.f + 3.5f * i / float(kSeg)) * s, 2 * s, 4 * s, L.accent);
    // Two small clawed arms under the neck.
    P2 n = pts[kSeg - 2];
    c.ShadedCapsule(n.x, n.y + 3 * s, n.x + 3 * s, n.y + 10 * s, 1.4f * s, L.body);
    // The head hangs from the last spine point, so it rides the wave as phase advances, and it
    // adds 0.4 of the lean to the body's 0.3.
    float hx = pts[kSeg - 1].x + 5 * s + p.lean * 0.4f, hy = pts[kSeg - 1].y - 4 * s;
    c.ShadedEllipse(hx, hy, 7 * s, 5 * s, L.body);
    float jaw = p.open * 3 * s;
    c.ShadedPolygon({{hx + 3 * s, hy - 3 * s}, {hx + 13 * s, hy}, {hx + 3 * s, hy + 2 * s}}, L.body);
    c.ShadedPolygon({{hx + 2 * s, hy + 2 * s}, {hx + 11 * s, hy + 2 * s + jaw}, {hx + 2 * s, hy + 5 * s}},
                    L.accent);
    // Whiskers trailing back, antler horns.
    c.Line(hx + 10 * s, hy + 1 * s, hx + 2 * s, hy + 12 * s, L.accent[3]);
    c.Line(hx + 10 * s, hy, hx - 4 * s, hy + 8 * s, L.accent[3]);
    Horn(c, hx - 2 * s, hy - 4 * s, 9 * s, -0.8f, Bone());
    Horn(c, hx - 5 * s, hy - 8 * s, 4 * s, 0.3f, Bone());
    Eye(c, hx + 2 * s, hy - 1 * s, 1.6f * s, L, true);
    // A mane of cloud puffs behind the head.
    for (int i = 0; i < 3; ++i)
        c.ShadedEllipse(hx - 7 * s - i * 3 * s, hy - 2 * s + i * 3 * s, 3.5f * s, 3 * s, L.body2);
    ElementMark(c, hx - 12 * s, hy - 10 * s, 7 * s, L, p);
    if (L.boss) Crown(c, hx - 1 * s, hy - 5 * s, 4 * s);
}

// --- beasts ----------------------------------------------------------------------------------

// Small, round, upright ears and a horn on the brow; sits on its haunches.
void DrawRabbit(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    // max cuts off the lower half of the sine, so the rabbit rests on the ground for half the
    // cycle and rises by up to 2 s in the other half. lift is folded in here and moves everything
    // with it.
    float hop = std::max(0.f, std::sin(p.phase)) * 2 * s + p.lift;
    float bx = fx + p.lean * 0.4f, by = fy - 7 * s - hop;
    c.ShadedEllipse(bx - 8 * s, by + 2 * s, 3 * s, 3 * s, MakeRamp(Rgb(0xf4f0e8))); // tail puff
    c.ShadedEllipse(bx - 2 * s, by, 8 * s, 6.5f * s, L.body);
    c.ShadedEllipse(bx - 4 * s, by + 4 * s, 5 * s, 2.5f * s, L.body2); // haunch
    // Subtracting hop at the foot as well keeps the leg the same length in the air; the foot
    // leaves the ground with the body instead of stretching down to it.
    c.ShadedCapsule(bx + 3 * s, by + 3 * s, bx + 5 * s, fy - 1.5f - hop, 1.6f * s, L.body);
    float hx = bx + 6 * s, hy = by - 6 * s;
    // The ears sway with their phases 2 radians apart (k = -1 and 1), so they don't move as one
    // piece.
    for (float k : {-1.f, 1.f}) // long ears
        c.ShadedCapsule(hx - 2 * s + k * 1.5f * s, hy - 3 * s, hx - 4 * s + k * 2.5f * s,
                        hy - 15 * s + std::sin(p.phase + k) * s, 1.6f * s, k < 0 ? L.body.Farther() : L.body);
    c.ShadedEllipse(hx, hy, 5 * s, 4.5f * s, L.body);
    Horn(c, hx + 2 * s, hy - 3 * s, 6 * s, 0.5f, L.accent);
    c.FillEllipse(hx + 4.5f * s, hy + 1 * s, 1 * s, 0.8f * s, Rgb(0xe07080));
    Eye(c, hx + 1.5f * s, hy - 0.5f * s, 1.3f * s, L, true);
    if (L.boss) Crown(c, hx - 1 * s, hy - 4 * s, 3 * s);
}

// Low and heavy, no neck: the head sits on the shoulders behind big tusks; a bristled ridge.
void DrawBoar(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    // Squash presses the body down by 2 px per unit while the feet stay on fy, so a positive value
    // shortens the legs and a negative one lengthens them.
    float bx = fx + p.lean * 0.4f, by = fy - 9 * s - p.lift + p.squash * 2;
    float step = std::sin(p.phase) * 1.2f * s;
    Ramp dark = L.body.Farther();
    c.ShadedCapsule(bx - 7 * s, by + 2 * s, bx - 8 * s - step, fy - 1.5f, 2.2f * s, dark);
    c.ShadedCapsule(bx + 7 * s, by + 2 * s, bx + 8 * s + step, fy - 1.5f, 2.2f * s, dark);
    c.ShadedEllipse(bx, by - 1 * s, 13 * s, 9 * s, L.body);
    // The roots follow the curve of the back: the middle one, i = 3, sits 8.5 s above by and the
    // outer two 5.5 s. That is inside the body ellipse, so no gap shows between hide and bristles.
    for (int i = 0; i < 7; ++i) // bristles along the hump
        Spike(c, bx - 9 * s + i * 3 * s, by - 8.5f * s + std::fabs(i - 3.f) * s, 1.5f * s, 3.5f * s, L.body2);
    c.ShadedCapsule(bx - 5 * s, by + 4 * s, bx - 4 * s + step, fy - 1.5f, 2.4f * s, L.body);
    c.ShadedCapsule(bx + 8 * s, by + 4 * s, bx + 9 * s - step, fy - 1.5f, 2.4f * s, L.body);
    float hx = bx + 12 * s + p.lean * 0.4f, hy = by + 1 * s;
    c.ShadedEllipse(hx, hy, 6 * s, 6 * s, L.body);
    c.ShadedEllipse(hx + 5 * s, hy + 2 * s, 3 * s, 2.6f * s, L.body2); // snout
    c.FillEllipse(hx + 7 * s, hy + 2 * s, 0.8f * s, 1 * s, Rgb(0x201018));
    Horn(c, hx + 3 * s, hy + 4 * s, 6 * s, 0.3f, Bone()); // tusks curving up
    Horn(c, hx + 6 * s, hy + 4 * s, 5 * s, 0.1f, Bone());
    Horn(c, hx - 3 * s, hy - 5 * s, 4 * s, -0.3f, L.body); // ear
    Eye(c, hx + 1 * s, hy - 2 * s, 1.3f * s, L, true);
    ElementMark(c, bx - 4 * s, by - 12 * s, 6 * s, L, p);
    if (L.boss) Crown(c, hx - 1 * s, hy - 6 * s, 3.5f * s);
}

// Reared up on its hind legs, arms wide with claws: bears and apes.
void DrawUpright(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float bx = fx + p.lean * 0.3f, by = fy - 18 * s - p.lift + p.squash * 2;
    float swing = p.open * 6 * s;
    Ramp dark = L.body.Farther();
    c.ShadedCapsule(bx - 8 * s, by - 8 * s, bx - 14 * s, by + 4 * s, 3.5f * s, dark); // far arm
    for (float k : {-1.f, 1.f})
        c.ShadedCapsule(bx + k * 5 * s, by + 8 * s, bx + k * 6 * s, fy - 2 * s, 4.f * s,
                        k < 0 ? dark : L.body);
    c.FillEllipse(bx - 5 * s, fy - 1.5f, 5 * s, 1.6f * s, L.body[0]);
    c.FillEllipse(bx + 8 * s, fy - 1.5f, 5 * s, 1.6f * s, L.body[0]);
    c.ShadedEllipse(bx, by, 12 * s, 14 * s, L.body);
    c.ShadedEllipse(bx + 2 * s, by + 3 * s, 7 * s, 9 * s, L.body2); // pale belly
    float hx = bx + 3 * s + p.lean * 0.3f, hy = by - 15 * s;
    for (float k : {-1.f, 1.f})
        c.ShadedEllipse(hx + k * 5 * s, hy - 5 * s, 2.5f * s, 2.5f * s, L.body); // round ears
    c.ShadedEllipse(hx, hy, 7.5f * s, 6.5f * s, L.body);
    // Bit 0 of v splits this plan in two after the shared body and head are down. The owl face is
    // laid over the head; the ape also gets a second long arm and shoulder tufts, and the near arm
    // below is drawn over either result.
    if (L.v & 1) { // an owl's face disc and hooked beak
        c.ShadedEllipse(hx + 2 * s, hy, 5 * s, 4.5f * s, L.body2);
        c.ShadedPolygon({{hx + 5 * s, hy - 1 * s}, {hx + 9 * s, hy + 1 * s}, {hx + 5 * s, hy + 3 * s}},
                        MakeRamp(Rgb(0xe8b040)));
        Eye(c, hx + 1 * s, hy - 1.5f * s, 1.8f * s, L, true);
        Eye(c, hx + 4.5f * s, hy - 1.5f * s, 1.6f * s, L, true);
    } else { // an ape's heavy brow and muzzle, shaggy shoulders and arms to the ground
        for (int i = 0; i < 5; ++i)
            Spike(c, bx - 10 * s + i * 5 * s, by - 10 * s + std::fabs(i - 2.f) * 1.5f * s, 2.5f * s, 5 * s,
                  L.body);
        c.ShadedCapsule(bx + 9 * s, by - 6 * s, bx + 16 * s, fy - 3 * s, 3.4f * s, L.body.Farther());
        c.ShadedEllipse(hx + 4 * s, hy + 2 * s, 4 * s, 3 * s, L.body2);
        c.FillEllipse(hx + 4 * s, hy + 3.5f * s, 2.5f * s, 0.6f * s + p.open * 1.5f * s, Rgb(0x401018));
        Eye(c, hx + 3 * s, hy - 2 * s, 1.4f * s, L, true);
    }
    // Near arm raised to swipe, claws out.
    float ax = bx + 9 * s, ay = by - 8 * s;
    // The hand travels up twice as fast as forward. At rest it is 8 s ahead of the shoulder and 10
    // s below it; at open 1 swing is 6 s, so it is 14 s ahead and 2 s above.
    float hx2 = ax + 8 * s + swing, hy2 = ay + 10 * s - swing * 2;
    c.ShadedCapsule(ax, ay, hx2, hy2, 3.6f * s, L.body);
    // The claws fan from just above level to below it, at 1.4, 1.7 and 2.0, and start from the
    // hand so that they go along with the swipe.
    for (int i = 0; i < 3; ++i)
        Horn(c, hx2 + 2 * s, hy2 - 1 * s + i * 2 * s, 3.5f * s, 1.4f + i * 0.3f, Bone());
    ElementMark(c, bx, by - 14 * s, 7 * s, L, p);
    if (L.boss) {
        Crown(c, hx, hy - 7 * s, 4 * s);
        Horn(c, hx - 4 * s, hy - 4 * s, 8 * s, -0.8f, Bone());
        c.ShadedPolygon({{bx - 12 * s, by - 10 * s}, {bx - 20 * s, by + 12 * s}, {bx - 6 * s, by + 8 * s}},
                        L.accent); // a hide cloak
    }
}

// A hulking bull-shouldered brute with sweeping horns and a tufted tail.
void DrawBehemoth(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float bx = fx + p.lean * 0.3f, by = fy - 14 * s - p.lift + p.squash * 2;
    float step = std::sin(p.phase) * 1.5f * s;
    Ramp dark = L.body.Farther();
    c.ShadedCapsule(bx - 9 * s, by + 4 * s, bx - 10 * s - step, fy - 1.5f, 3.2f * s, dark);
    c.ShadedCapsule(bx + 8 * s, by + 2 * s, bx + 9 * s + step, fy - 1.5f, 3.6f * s, dark);
    c.ShadedCapsule(bx - 14 * s, by, bx - 20 * s, by + 10 * s, 1.5f * s, L.body);
    c.ShadedEllipse(bx - 20 * s, by + 11 * s, 2.5f * s, 3 * s, L.body2);
    // Rump low, shoulders high: a sloping back.
    c.ShadedEllipse(bx - 6 * s, by + 1 * s, 10 * s, 8 * s, L.body);
    // Two overlapping ellipses make the slope: the rump tops out 7 s above by, the shoulders 14 s.
    // The near legs come after both, so they stand in front of the belly.
    c.ShadedEllipse(bx + 6 * s, by - 3 * s, 12 * s, 11 * s, L.body);
    c.ShadedCapsule(bx - 5 * s, by + 6 * s, bx - 4 * s + step, fy - 1.5f, 3.4f * s, L.body);
    c.ShadedCapsule(bx + 11 * s, by + 4 * s, bx + 12 * s - step, fy - 1.5f, 4.f * s, L.body);
    float hx = bx + 17 * s + p.lean * 0.5f, hy = by + 1 * s;
    c.ShadedEllipse(hx, hy, 6 * s, 5.5f * s, L.body);
    c.ShadedEllipse(hx + 4 * s, hy + 3 * s, 3.5f * s, 3 * s, L.body2);
    // Horns sweep out, then forward.
    c.ShadedCapsule(hx - 2 * s, hy - 4 * s, hx - 8 * s, hy - 10 * s, 1.8f * s, Bone());
    // The horn starts at exactly the point where the capsule above ends, and the second pair below
    // does the same. Move both together, or the horn breaks at the bend.
    Horn(c, hx - 8 * s, hy - 10 * s, 7 * s, 0.6f, Bone());
    c.ShadedCapsule(hx + 1 * s, hy - 4 * s, hx + 4 * s, hy - 11 * s, 1.8f * s, Bone());
    Horn(c, hx + 4 * s, hy - 11 * s, 6 * s, 1.f, Bone());
    Eye(c, hx + 2 * s, hy - 1 * s, 1.4f * s, L, true);
    ElementMark(c, bx + 6 * s, by - 16 * s, 8 * s, L, p);
    if (L.boss) {
        Crown(c, hx - 2 * s, hy - 6 * s, 3.5f * s);
        for (int i = 0; i < 4; ++i)
            Spike(c, bx - 2 * s + i * 4 * s, by - 12 * s + std::fabs(i - 1.5f) * 1.5f * s, 2 * s, 6 * s,
                  L.accent);
    }
}

// --- golems: one rig, its torso, legs, head and arms chosen by the plan -----------------------

void DrawGolemPlan(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    // plan: 1 puppet of stacked stones, 2 colossus, 3 molten mound, 4 floating monolith,
    // 5 crystal cluster, 6 shard-walker.
    int plan = L.plan;
    float bx = fx + p.lean * 0.3f;
    float swing = p.open * 8 * s;
    Pixel glow = L.accent[4];
    bool legs = plan != 3 && plan != 4;
    // hover is zero for the grounded plans, so the terms that subtract it can stay in shared code.
    // For the monolith it runs from 4.5 s to 7.5 s.
    float hover = plan == 4 ? 6 * s + std::sin(p.phase) * 1.5f * s : 0.f;
    // Set by each torso case and then read by the head, front arm, cracks and crown; a new case
    // that leaves it out would have these placed by an uninitialised value.
    float top; // top of the torso
    // Legs or the ground it rests on.
    if (plan == 1) { // thin stone pillars with round knee stones
        for (float k : {-1.f, 1.f}) {
            c.ShadedPolygon({{bx + k * 5 * s - 2 * s, fy - 16 * s},
                             {bx + k * 5 * s + 2 * s, fy - 16 * s},
                             {bx + k * 6 * s + 2 * s, fy},
                             {bx + k * 6 * s - 2 * s, fy}},
                            L.body2);
            c.ShadedEllipse(bx + k * 5 * s, fy - 9 * s, 2.8f * s, 2.5f * s, L.body);
        }
    } else if (plan == 2 || plan == 6) { // short wide stumps / jagged shard legs
        for (float k : {-1.f, 1.f}) {
            if (plan == 2)
                c.ShadedPolygon({{bx + k * 10 * s - 4 * s, fy - 9 * s},
                                 {bx + k * 10 * s + 4 * s, fy - 9 * s},
                                 {bx + k * 11 * s + 5 * s, fy},
                                 {bx + k * 11 * s - 5 * s, fy}},
                                L.body2);
            else
                c.ShadedPolygon({{bx + k * 4 * s, fy - 14 * s},
                                 {bx + k * 9 * s, fy - 1 * s},
                                 {bx + k * 7 * s, fy},
                                 {bx + k * 2 * s, fy - 8 * s}},
                                L.body2);
        }
    } else if (plan == 3) { // a pool of lava it rises from
        c.ShadedEllipse(bx, fy - 2 * s, 16 * s, 3 * s, L.body2);
    } else if (plan == 4) { // floating stones below the slab
        for (int i = 0; i < 3; ++i)
            c.ShadedEllipse(bx - 6 * s + i * 6 * s, fy - 3 * s - hover * 0.3f - (i % 2) * 2 * s, 2.2f * s,
                            2 * s, L.body2);
    } else if (plan == 5) { // a crystal cluster for feet
        for (int i = -2; i <= 2; ++i)
            Spike(c, bx + i * 4 * s, fy, 2.5f * s, (6 + (i & 1) * 3) * s, L.accent);
    }
    // Back arm.
    if (plan != 4) {
        float sh = plan == 2 ? 16 * s : 10 * s;
        float y0 = fy - (plan == 3 ? 18 : plan == 1 ? 26 : 24) * s;
        c.ShadedCapsule(bx - sh, y0, bx - sh - 3 * s, y0 + 12 * s, (plan == 1 ? 2.f : 3.5f) * s, L.body2);
    }
    // Torso.
    switch (plan) {
    case 1: // a column of three stacked stones
        for (int i = 0; i < 3; ++i)
            c.ShadedEllipse(bx + i * 0.8f * s, fy - 19 * s - i * 6 * s, (6.5f - i) * s, 3.6f * s, L.body);
        top = fy - 34 * s;
        break;
    case 2: // a wide barrel of a chest with pillar shoulders
        c.ShadedPolygon({{bx - 17 * s, fy - 34 * s},
                         {bx + 16 * s, fy - 35 * s},
                         {bx + 12 * s, fy - 9 * s},
                         {bx - 13 * s, fy - 8 * s}},
                        L.body);
        // The pillars leave a gap from 8 s behind bx to 8 s ahead and rise 5 s above top, so the
        // head block drawn later, from 2 s behind to 8 s ahead, sits sunk between them.
        for (float k : {-1.f, 1.f})
            c.ShadedPolygon({{bx + k * 13 * s - 5 * s, fy - 40 * s},
                             {bx + k * 13 * s + 5 * s, fy - 40 * s},
                             {bx + k * 13 * s + 5 * s, fy - 31 * s},
                             {bx + k * 13 * s - 5 * s, fy - 31 * s}},
                            L.body2);
        top = fy - 35 * s;
        break;
    case 3: // a lumpy mound of cooling rock
        c.ShadedEllipse(bx, fy - 12 * s, 14 * s, 11 * s, L.body);
        c.ShadedEllipse(bx - 4 * s, fy - 22 * s, 8 * s, 6 * s, L.body);
        c.ShadedEllipse(bx + 6 * s, fy - 20 * s, 6 * s, 5 * s, L.body);
        top = fy - 26 * s;
        break;
    case 4: // an upright slab carved with a rune
        c.ShadedPolygon({{bx - 8 * s, fy - 44 * s - hover},
                         {bx + 8 * s, fy - 46 * s - hover},
                         {bx + 9 * s, fy - 8 * s - hover},
                         {bx - 9 * s, fy - 7 * s - hover}},
                        L.body);
        c.Line(bx - 3 * s, fy - 34 * s - hover, bx + 3 * s, fy - 26 * s - hover, glow, 1.5f * s);
        c.Line(bx + 3 * s, fy - 34 * s - hover, bx - 3 * s, fy - 26 * s - hover, glow, 1.5f * s);
        c.Line(bx, fy - 38 * s - hover, bx, fy - 20 * s - hover, glow, 1.5f * s);
        top = fy - 46 * s - hover;
        break;
    case 5: // a cluster of crystal prisms
        for (int i = -2; i <= 2; ++i) {
            // Heights fall off from the middle: 28, 23 and 18 s for an i of 0, 1 and 2 to either
            // side. The middle point of the facet is 4 s higher still, which puts the tallest tip
            // at fy - 40 s, the value given to top.
            float h = (28 - std::abs(i) * 5) * s;
            c.ShadedPolygon({{bx + i * 5 * s - 3.5f * s, fy - 8 * s},
                             {bx + i * 5 * s - 3 * s, fy - 8 * s - h},
                             {bx + i * 5 * s + 0.5f * s, fy - 12 * s - h},
                             {bx + i * 5 * s + 3.5f * s, fy - 8 * s - h},
                             {bx + i * 5 * s + 3.5f * s, fy - 8 * s}},
                            i & 1 ? L.body2 : L.body);
        }
        top = fy - 40 * s;
        break;
    default: // 6: a wedge of black glass, point down
        c.ShadedPolygon({{bx - 14 * s, fy - 36 * s}, {bx + 13 * s, fy - 34 * s}, {bx + 2 * s, fy - 12 * s}},
                        L.body);
        top = fy - 36 * s;
        break;
    }
    // Head: a block above (puppet, shard), sunk between the shoulders (colossus, crystal), or
    // only a glowing eye in the body (mound, monolith).
    if (plan == 1 || plan == 6) {
        float hx = bx + 2 * s, hy = top - 5 * s;
        c.ShadedEllipse(hx, hy, 5 * s, 4.5f * s, L.body);
        // int() cuts the fraction off, so + 1 keeps the eye at least one pixel in size at small
        // scales: at s = 0.4 it is 1 by 1, at s = 1 it is 3 by 2.
        c.FillRect(int(hx + 1 * s), int(hy - 1 * s), int(2 * s) + 1, int(1.5f * s) + 1, L.eye[4]);
    } else if (plan == 2 || plan == 5) {
        float hx = bx + 3 * s, hy = top + 2 * s;
        c.ShadedPolygon({{hx - 5 * s, hy - 5 * s},
                         {hx + 5 * s, hy - 5 * s},
                         {hx + 5 * s, hy + 3 * s},
                         {hx - 5 * s, hy + 3 * s}},
                        L.body2);
        c.FillRect(int(hx + 1 * s), int(hy - 2 * s), int(3 * s) + 1, int(1.5f * s) + 1, L.eye[4]);
    } else {
        float hy = plan == 3 ? fy - 18 * s : fy - 40 * s - hover;
        c.FillEllipse(bx + 4 * s, hy, 2.5f * s, 2 * s, L.eye[4]);
        c.FillEllipse(bx + 4.5f * s, hy, 1.2f * s, 1.2f * s, L.eye[2]);
    }
    // Front arm: plain, a boulder fist, or a floating hand.
    float ax = bx + (plan == 2 ? 16 : 10) * s, ay = top + 8 * s;
    // At rest the hand is 7 s ahead of the shoulder and 12 s below it; at open 1 swing is 8 s, so
    // it is 15 s ahead and 2.4 s below, a forward punch.
    float hx2 = ax + 7 * s + swing, hy2 = ay + 12 * s - swing * 1.2f;
    // No front arm joins the hand in these two plans. For the monolith top already contains hover
    // and it is subtracted again here, so the hands bob twice as far as the slab.
    if (plan == 4 || plan == 1) {
        c.ShadedEllipse(hx2 + 3 * s, hy2 - 4 * s - hover, 4 * s, 3.5f * s, L.body2);
        c.ShadedEllipse(bx - 14 * s, hy2 - 6 * s - hover, 3.5f * s, 3 * s, L.body2.Farther());
    } else {
        c.ShadedCapsule(ax, ay, hx2, hy2, (plan == 6 ? 2.5f : 3.8f) * s, L.body2);
        float fist = plan == 2 || plan == 3 ? 7.f : 5.f;
        if (plan == 6)
            Spike(c, hx2 + 2 * s, hy2 + 6 * s, 3 * s, 10 * s, L.accent);
        else
            c.ShadedEllipse(hx2 + 1 * s, hy2 + 1 * s, fist * s, fist * 0.9f * s, L.body);
    }
    if (plan == 3) ElementMark(c, bx - 2 * s, fy - 26 * s, 9 * s, L, p);
    // legs still holds for plans 5 and 6, so with these two taken out the cracks appear on the
    // puppet and the colossus alone.
    if (legs && plan != 5 && plan != 6) { // glowing cracks
        c.Line(bx - 4 * s, top + 8 * s, bx, top + 14 * s, glow);
        c.Line(bx, top + 14 * s, bx + 4 * s, top + 12 * s, glow);
    }
    if (L.boss) {
        // A head standing above the body puts the crown 9 s over top; the sunken head blocks end 3
        // s over top, which is the other offset.
        Crown(c, bx + 3 * s, top - (plan == 1 || plan == 6 ? 9 : 3) * s, 5 * s);
        for (float k : {-1.f, 1.f})
            Spike(c, bx + k * 12 * s, top + 2 * s, 3 * s, 10 * s, L.accent);
    }
}

// --- slimes ----------------------------------------------------------------------------------

// A tall water drop with a pointed top.
void DrawDropSlime(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    // A quarter of squash widens the drop and flattens it by the same share. The centre sits one
    // half-height above fy, so the bottom stays on the ground: at squash 1, s = 1 and no lift, the
    // half-width is 11.25, the half-height 6 and cy is fy - 6.
    float sq = p.squash * 0.25f;
    float cx = fx + p.lean * 0.6f, cy = fy - 8 * s * (1 - sq) - p.lift;
    c.ShadedPolygon(
        {{cx - 7 * s, cy - 2 * s}, {cx + p.lean * 0.2f, cy - 24 * s * (1 - sq)}, {cx + 7 * s, cy - 2 * s}},
        L.body);
    c.ShadedEllipse(cx, cy, 9 * s * (1 + sq), 8 * s * (1 - sq), L.body);
    c.FillEllipse(cx - 3 * s, cy - 4 * s, 1.5f * s, 3 * s, WithAlpha(Rgb(0xffffff), 220));
    Eye(c, cx + 2 * s, cy - 1 * s, 1.8f * s, L, false);
    Eye(c, cx + 6 * s, cy - 1 * s, 1.5f * s, L, false);
    if (p.open > 0.2f)
        c.FillEllipse(cx + 4 * s, cy + 4 * s, 2.5f * s * p.open, 1.5f * s * p.open, Rgb(0x102040));
    ElementMark(c, cx, cy - 22 * s, 6 * s, L, p);
}

// A king: a big blob with a smaller one riding on it, a cape and a sceptre.
void DrawKingSlime(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float sq = p.squash * 0.25f;
    // The eyes, mouth and highlight further down are placed by fractions of rx and ry, so they
    // keep their place on the body when it is squashed.
    float rx = 15 * s * (1 + sq), ry = 11 * s * (1 - sq);
    float cx = fx + p.lean * 0.5f, cy = fy - ry + 1.5f * s - p.lift;
    c.ShadedPolygon({{cx - 6 * s, cy - ry * 0.8f}, {cx - rx - 4 * s, fy}, {cx - 2 * s, fy}},
                    L.accent); // cape
    c.ShadedEllipse(cx, cy, rx, ry, L.body);
    c.ShadedEllipse(cx - 1 * s, cy - ry - 3 * s, rx * 0.5f, ry * 0.5f, L.body);
    c.FillEllipse(cx - rx * 0.45f, cy - ry * 0.45f, rx * 0.2f, ry * 0.15f, WithAlpha(Rgb(0xffffff), 220));
    Eye(c, cx + rx * 0.3f, cy - ry * 0.05f, 2.4f * s, L, true);
    Eye(c, cx + rx * 0.7f, cy, 2 * s, L, true);
    c.FillEllipse(cx + rx * 0.5f, cy + ry * 0.45f, 3 * s, 1 * s + 2 * s * p.open, Rgb(0x401020));
    // Sceptre held out front.
    c.Line(cx + rx, cy + 2 * s, cx + rx + 6 * s, cy - 12 * s, MakeRamp(Rgb(0xf0b828))[2], 1.5f * s);
    c.ShadedEllipse(cx + rx + 6 * s, cy - 13 * s, 2.2f * s, 2.2f * s, L.eye);
    // The crown is part of this plan and does not wait for L.boss. Its base lies 2.5 s below the
    // top of the riding blob at rest, so it looks pushed on.
    Crown(c, cx - 1 * s, cy - ry - 6 * s, 5 * s);
}

// Faceted ice: an angular gem of a body with shards on its back.
void DrawCrystalSlime(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    // Here squash is a distance: it lowers the upper corners, shards and eyes by 2 s per unit
    // while the base corners stay, so the gem gets lower without spreading.
    float sq = p.squash * 2 * s;
    float cx = fx + p.lean * 0.5f, base = fy - p.lift;
    c.ShadedPolygon({{cx - 12 * s, base},
                     {cx - 10 * s, base - 9 * s + sq},
                     {cx - 3 * s, base - 15 * s + sq},
                     {cx + 6 * s, base - 14 * s + sq},
                     {cx + 12 * s, base - 7 * s + sq},
                     {cx + 11 * s, base}},
                    L.body);
    for (int i = 0; i < 3; ++i)
        Spike(c, cx - 8 * s + i * 4 * s, base - 11 * s + sq - i * s, 2 * s, (5 + i * 2) * s, L.accent);
    Eye(c, cx + 3 * s, base - 7 * s + sq, 1.8f * s, L, false);
    Eye(c, cx + 7 * s, base - 7 * s + sq, 1.5f * s, L, false);
    if (p.open > 0.2f)
        c.FillRect(int(cx + 3 * s), int(base - 3 * s), int(4 * s * p.open) + 1, int(s) + 1, Rgb(0x102040));
}

// A floating orb of energy trailing tendrils.
void DrawOrbSlime(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float cy = fy - 16 * s - p.lift - std::sin(p.phase) * 2 * s, cx = fx + p.lean * 0.5f;
    // Tendrils first: their upper ends start inside the orb, which is drawn over them. Adding i to
    // the phase makes the free ends sway one after another.
    for (int i = 0; i < 4; ++i) {
        float x = cx - 6 * s + i * 4 * s, w = std::sin(p.phase + i) * 2 * s;
        c.ShadedCapsule(x, cy + 4 * s, x + w, cy + 14 * s, 1.2f * s, L.body2);
    }
    c.ShadedEllipse(cx, cy, 9 * s, 8 * s, L.body);
    c.ShadedEllipse(cx, cy - 1 * s, 5 * s, 4 * s, L.accent, 0.3f);
    Eye(c, cx + 2 * s, cy - 1 * s, 1.8f * s, L, true);
    Eye(c, cx + 6 * s, cy - 1 * s, 1.5f * s, L, true);
    ElementMark(c, cx - 9 * s, cy - 6 * s, 5 * s, L, p);
}

// --- bugs ------------------------------------------------------------------------------------

// Long and low, many segments, each with a pair of legs.
void DrawCentipede(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    const int kSeg = 9;
    for (int i = 0; i < kSeg; ++i) {
        float x = fx - 26 * s + i * 5 * s + (i == kSeg - 1 ? p.lean * 0.6f : 0.f);
        // The last three segments climb: i = 6, 7 and 8 give 3, 6 and 9 s.
        float rise = i >= kSeg - 3 ? (i - (kSeg - 4)) * 3 * s : 0.f; // the front end rears up
        float y = fy - 5 * s - rise + std::sin(p.phase + i * 0.8f) * 0.8f * s;
        float sw = std::sin(p.phase * 2 + i) * 1.2f * s;
        // The two highest segments are off the ground and get no legs.
        if (i < kSeg - 2) {
            c.Line(x, y, x - 2 * s + sw, fy - 0.5f, L.body[1]);
            c.Line(x + 1 * s, y, x + 3 * s - sw, fy - 0.5f, L.body[0]);
        }
        c.ShadedEllipse(x, y, 3.6f * s, 3.2f * s, i & 1 ? L.body2 : L.body);
    }
    // The head takes the same 0.6 of lean as the last segment; different factors would tear it off
    // the neck when the animal lunges.
    float hx = fx + 17 * s + p.lean * 0.6f, hy = fy - 17 * s;
    c.ShadedEllipse(hx, hy, 4.5f * s, 4 * s, L.body);
    float m = p.open * 2 * s;
    // Angles above 1.57 point down and forward. Opening turns this jaw up from 1.9 to 1.5 and the
    // other one further down, so the two part.
    Horn(c, hx + 3 * s, hy + 3 * s, 5 * s, 1.9f - p.open * 0.4f, L.accent);
    Horn(c, hx + 1 * s, hy + 3 * s, 4 * s, 2.4f + m * 0.1f, L.accent);
    c.Line(hx, hy - 3 * s, hx - 4 * s, hy - 10 * s, L.body[0]);
    c.Line(hx + 2 * s, hy - 3 * s, hx + 5 * s, hy - 10 * s, L.body[0]);
    c.FillEllipse(hx + 2 * s, hy - 1 * s, 1.5f * s, 1.5f * s, L.eye[3]);
    ElementMark(c, fx - 10 * s, fy - 12 * s, 6 * s, L, p);
    if (L.boss) Crown(c, hx, hy - 4 * s, 3 * s);
}

// Pincers forward, the tail curled high over the back.
void DrawScorpion(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    // Bit 2 of v widens the claws from 3.5 s to 5 s; the rest of the drawing is the same.
    bool heavy = L.v & 4; // broad-clawed, crab-like
    float bx = fx + p.lean * 0.4f, by = fy - 5 * s - p.lift;
    for (int i = 0; i < 4; ++i) {
        float lx = bx - 6 * s + i * 4 * s, sw = std::sin(p.phase + i) * s;
        c.Line(lx, by, lx - 3 * s + sw, fy - 0.5f, L.body[0], 1.2f * s);
    }
    // Tail segments arching up and forward, the sting above the head.
    P2 seg[6] = {{bx - 9 * s, by - 2 * s},   {bx - 15 * s, by - 8 * s},
                 {bx - 16 * s, by - 16 * s}, {bx - 12 * s, by - 23 * s},
                 {bx - 5 * s, by - 26 * s},  {bx + 1 * s + p.open * 6 * s, by - 23 * s + p.open * 4 * s}};
    // Runs from root to sting, each bead thinner than the one before: 3.2 s down to 1.7 s. The
    // first bead has no predecessor to join, hence the test on i. With open the last point moves 6
    // s forward and 4 s down, which is the strike.
    for (int i = 0; i < 6; ++i) {
        float r = (3.2f - i * 0.3f) * s;
        if (i > 0) c.ShadedCapsule(seg[i - 1].x, seg[i - 1].y, seg[i].x, seg[i].y, r * 0.8f, L.body);
        c.ShadedEllipse(seg[i].x, seg[i].y, r, r * 0.9f, i & 1 ? L.body2 : L.body);
    }
    Horn(c, seg[5].x + 1 * s, seg[5].y + 1 * s, 5 * s, 2.2f, L.accent);
    c.ShadedEllipse(bx - 2 * s, by - 1 * s, 10 * s, 4.5f * s, L.body);
    // Pincers.
    float cl = heavy ? 5.f : 3.5f;
    float ax = bx + 7 * s, ay = by - 1 * s, px = ax + 8 * s + p.open * 3 * s, py = ay - 4 * s;
    c.ShadedCapsule(ax, ay, px, py, 1.6f * s, L.body);
    c.ShadedEllipse(px + 2 * s, py, cl * s, cl * 0.7f * s, L.body2);
    Horn(c, px + 4 * s, py - 1 * s, 4 * s, 1.2f - p.open * 0.6f, L.body2);
    c.FillEllipse(bx + 6 * s, by - 4 * s, 1.3f * s, 1.3f * s, L.eye[3]);
    ElementMark(c, seg[5].x, seg[5].y - 6 * s, 6 * s, L, p);
    if (L.boss) Crown(c, bx + 3 * s, by - 5 * s, 3 * s);
}

// Upright on four thin legs, scythe forelegs raised, a triangular head.
void DrawMantis(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float bx = fx + p.lean * 0.3f, by = fy - 10 * s - p.lift;
    for (int i = 0; i < 2; ++i) {
        float lx = bx - 5 * s + i * 7 * s;
        c.Line(lx, by, lx - 4 * s, by + 4 * s, L.body[1], 1.2f * s);
        c.Line(lx - 4 * s, by + 4 * s, lx - 2 * s, fy - 0.5f, L.body[1], 1.2f * s);
    }
    c.ShadedEllipse(bx - 9 * s, by - 1 * s, 9 * s, 4 * s, L.body);                  // long abdomen
    c.ShadedEllipse(bx - 6 * s, by - 5 * s, 7 * s, 2.5f * s, MakeRamp(L.body2[3])); // folded wings
    c.ShadedCapsule(bx, by - 2 * s, bx + 4 * s, by - 16 * s, 2.2f * s, L.body);     // thorax upright
    float hx = bx + 5 * s + p.lean * 0.3f, hy = by - 19 * s;
    c.ShadedPolygon({{hx - 3 * s, hy - 3 * s}, {hx + 4 * s, hy - 3 * s}, {hx + 1 * s, hy + 4 * s}}, L.body);
    c.FillEllipse(hx + 3 * s, hy - 2 * s, 1.6f * s, 1.6f * s, L.eye[3]);
    c.Line(hx, hy - 3 * s, hx - 3 * s, hy - 12 * s, L.body[0]);
    // Scythes: upper arm forward, blade folded down, swung out on the attack.
    float sw = p.open * 1.2f;
    P2 elbow{bx + 10 * s, by - 12 * s - p.open * 4 * s};
    c.ShadedCapsule(bx + 3 * s, by - 12 * s, elbow.x, elbow.y, 1.5f * s, L.body);
    // Unlike in Horn, the angle here starts at straight down, since the cosine is added to y. At
    // rest, 0.3, the blade tip is about 3.5 s ahead of the elbow and 11.5 s below; at open 1 the
    // angle is 1.5 and the tip is 12 s ahead and nearly level.
    P2 tip{elbow.x + std::sin(0.3f + sw) * 12 * s, elbow.y + std::cos(0.3f + sw) * 12 * s};
    c.ShadedPolygon({elbow, {tip.x, tip.y}, {elbow.x - 2 * s, elbow.y + 3 * s}}, L.accent);
    ElementMark(c, bx - 9 * s, by - 8 * s, 6 * s, L, p);
    if (L.boss) Crown(c, hx, hy - 4 * s, 3 * s);
}

// A domed shell, a big forward horn.
void DrawBeetle(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float bx = fx + p.lean * 0.4f, by = fy - 7 * s - p.lift;
    for (int i = 0; i < 3; ++i) {
        float lx = bx - 5 * s + i * 5 * s, sw = std::sin(p.phase + i * 2.f) * s;
        c.Line(lx, by + 2 * s, lx - 2 * s + sw, fy - 0.5f, L.body[0], 1.2f * s);
    }
    c.ShadedEllipse(bx - 1 * s, by - 2 * s, 11 * s, 8 * s, L.body);
    c.Line(bx - 1 * s, by - 10 * s, bx - 3 * s, by + 4 * s, L.body[1]); // the seam of the wing cases
    float hx = bx + 10 * s + p.lean * 0.3f, hy = by + 1 * s;
    c.ShadedEllipse(hx, hy, 4 * s, 3.5f * s, L.body2);
    // The shaft's upper end and the start of the Horn below use the same expression, including the
    // 3 s rise with open; keep them equal or the tip comes off.
    c.ShadedCapsule(hx + 2 * s, hy - 2 * s, hx + 7 * s, hy - 10 * s - p.open * 3 * s, 1.6f * s, L.accent);
    Horn(c, hx + 7 * s, hy - 10 * s - p.open * 3 * s, 3 * s, -0.6f, L.accent);
    c.FillEllipse(hx + 2 * s, hy - 1 * s, 1.3f * s, 1.3f * s, L.eye[3]);
    ElementMark(c, bx - 1 * s, by - 12 * s, 5 * s, L, p);
    if (L.boss) Crown(c, bx - 1 * s, by - 9 * s, 4 * s);
}

// --- spirits ---------------------------------------------------------------------------------

// A hooded shroud with long clawed hands and a ragged hem.
void DrawWraith(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float cy = fy - 24 * s - p.lift - std::sin(p.phase) * 2 * s, cx = fx + p.lean * 0.4f;
    // w is added on the right of the hem and subtracted on the left, so both rags swing out and in
    // together, at twice the speed of the bobbing.
    float w = std::sin(p.phase * 2) * 2 * s;
    c.ShadedPolygon({{cx - 6 * s, cy - 10 * s},
                     {cx + 6 * s, cy - 10 * s},
                     {cx + 9 * s, cy + 10 * s},
                     {cx + 4 * s + w, cy + 20 * s},
                     {cx - 1 * s, cy + 14 * s},
                     {cx - 6 * s - w, cy + 22 * s},
                     {cx - 10 * s, cy + 10 * s}},
                    L.body);
    c.ShadedEllipse(cx, cy - 12 * s, 7 * s, 7 * s, L.body); // hood
    c.FillEllipse(cx + 2 * s, cy - 11 * s, 4.5f * s, 5 * s, Rgb(0x100818));
    c.FillEllipse(cx + 1 * s, cy - 12 * s, 1 * s, 1 * s, L.eye[4]);
    c.FillEllipse(cx + 4 * s, cy - 12 * s, 1 * s, 1 * s, L.eye[4]);
    float reach = p.open * 8 * s;
    // k = 0 is the near hand and k = 1 the other, 16 s further back and 4 s lower; reach pushes
    // both forward by up to 8 s. The ternary for the claw angle takes in the i term, so the near
    // claws fan out at 1.6, 1.9 and 2.2 while the far ones share -1.8.
    for (float k : {0.f, 1.f}) {
        P2 h{cx + 10 * s + reach - k * 16 * s, cy - 2 * s + k * 4 * s};
        c.ShadedCapsule(cx + (k ? -5 : 5) * s, cy - 5 * s, h.x, h.y, 1.6f * s, k ? L.body.Farther() : L.body);
        for (int i = 0; i < 3; ++i)
            Horn(c, h.x + (k ? -1 : 1) * 1 * s, h.y + i * 1.5f * s, 4 * s, k ? -1.8f : 1.6f + i * 0.3f,
                 Bone());
    }
    ElementMark(c, cx, cy + 18 * s, 7 * s, L, p);
    if (L.boss) Crown(c, cx, cy - 19 * s, 4.5f * s);
}

// A floating mask over a billowing cloak, no body inside.
void DrawPhantom(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float cy = fy - 22 * s - p.lift - std::sin(p.phase) * 2 * s, cx = fx + p.lean * 0.4f;
    float w = std::sin(p.phase * 2) * 3 * s;
    c.ShadedPolygon({{cx - 2 * s, cy - 6 * s},
                     {cx + 10 * s + w, cy + 4 * s},
                     {cx + 6 * s, cy + 18 * s},
                     {cx - 4 * s, cy + 12 * s},
                     {cx - 14 * s - w, cy + 18 * s},
                     {cx - 10 * s, cy + 2 * s}},
                    L.body2);
    c.ShadedEllipse(cx + 1 * s, cy - 6 * s, 6 * s, 7.5f * s, MakeRamp(Rgb(0xf0ece0))); // the mask
    c.FillPolygon({{cx, cy - 8 * s}, {cx + 3 * s, cy - 7 * s}, {cx + 1 * s, cy - 5 * s}}, Rgb(0x100818));
    c.FillPolygon({{cx + 4 * s, cy - 7 * s}, {cx + 7 * s, cy - 8 * s}, {cx + 6 * s, cy - 5 * s}},
                  Rgb(0x100818));
    // Only the front end of the mouth drops with open, by up to 2 s, which pulls the grin crooked.
    c.Capsule(cx + 1 * s, cy - 1 * s, cx + 5 * s, cy - 1.5f * s + p.open * 2 * s, 0.7f * s, Rgb(0x100818));
    c.Line(cx - 3 * s, cy - 12 * s, cx - 1 * s, cy - 2 * s, L.accent[2]); // a painted tear line
    if (L.boss) Crown(c, cx + 1 * s, cy - 13 * s, 4 * s);
}

// A muscled torso of fire on a flame tail, arms folded out.
void DrawIfrit(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float cy = fy - 28 * s - p.lift - std::sin(p.phase) * 1.5f * s, cx = fx + p.lean * 0.4f;
    // The flame stands on fy while the torso bobs above it. Its colours come through FxOfElement,
    // so an element without a case, such as 0, burns in the Spirit colours.
    Flame(c, cx - 2 * s, fy - 2 * s, 20 * s, p.phase, ColorsOf(FxOfElement(L.element), 2), 31);
    c.ShadedPolygon({{cx - 6 * s, cy + 6 * s}, {cx + 6 * s, cy + 6 * s}, {cx + 1 * s, cy + 22 * s}}, L.body);
    c.ShadedEllipse(cx, cy, 11 * s, 8 * s, L.body); // chest
    float swing = p.open * 6 * s;
    for (float k : {-1.f, 1.f}) {
        P2 sh{cx + k * 10 * s, cy - 3 * s};
        P2 el{sh.x + k * 6 * s, sh.y + 8 * s};
        // The near fist strikes: at open 1 it goes from 4 s to 10 s ahead of the elbow and from 6
        // s to 12 s above it. The far fist ignores swing.
        P2 fist{el.x + (k > 0 ? 4 * s + swing : 2 * s), el.y - 6 * s - (k > 0 ? swing : 0.f)};
        const Ramp& r = k < 0 ? L.body.Farther() : L.body;
        c.ShadedEllipse(sh.x, sh.y, 4.5f * s, 4 * s, r);
        c.ShadedCapsule(sh.x, sh.y, el.x, el.y, 2.8f * s, r);
        c.ShadedCapsule(el.x, el.y, fist.x, fist.y, 2.4f * s, r);
        c.ShadedEllipse(fist.x, fist.y, 3 * s, 3 * s, L.body2);
    }
    float hx = cx + 2 * s, hy = cy - 11 * s;
    c.ShadedEllipse(hx, hy, 4.5f * s, 4.5f * s, L.body);
    Horn(c, hx - 3 * s, hy - 3 * s, 7 * s, -0.5f, L.accent);
    Horn(c, hx + 3 * s, hy - 3 * s, 7 * s, 0.4f, L.accent);
    Eye(c, hx + 2 * s, hy - 0.5f * s, 1.3f * s, L, true);
    if (L.boss) Crown(c, hx, hy - 5 * s, 3.5f * s);
}

// A tiny winged imp of light.
void DrawSprite(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float cy = fy - 20 * s - p.lift - std::sin(p.phase * 2) * 2 * s, cx = fx + p.lean * 0.5f;
    // Three times the phase against twice for the bob, so the wings beat faster than the body
    // floats. The upper wing tip rises 4 s while the lower one falls 2 s, which spreads the pair.
    float flap = std::sin(p.phase * 3) * 0.5f + 0.5f;
    Ramp wing = MakeRamp(L.accent[4]);
    c.ShadedPolygon(
        {{cx - 1 * s, cy - 2 * s}, {cx - 12 * s, cy - 12 * s - flap * 4 * s}, {cx - 9 * s, cy + 1 * s}},
        wing);
    c.ShadedPolygon({{cx - 1 * s, cy}, {cx - 10 * s, cy + 8 * s + flap * 2 * s}, {cx - 4 * s, cy + 6 * s}},
                    wing);
    c.ShadedCapsule(cx, cy, cx - 1 * s, cy + 9 * s, 2.6f * s, L.body);
    c.ShadedCapsule(cx - 1 * s, cy + 9 * s, cx - 3 * s, cy + 14 * s, 1 * s, L.body);
    c.ShadedCapsule(cx + 2 * s, cy + 1 * s, cx + 6 * s + p.open * 4 * s, cy - 2 * s - p.open * 3 * s, 1 * s,
                    L.body);
    c.ShadedEllipse(cx + 1 * s, cy - 5 * s, 4 * s, 4 * s, L.body);
    Horn(c, cx, cy - 8 * s, 4 * s, -0.4f, L.accent);
    Horn(c, cx + 3 * s, cy - 8 * s, 4 * s, 0.4f, L.accent);
    Eye(c, cx + 3 * s, cy - 5 * s, 1.2f * s, L, true);
    ElementMark(c, cx + 8 * s + p.open * 4 * s, cy - 4 * s, 4 * s, L, p);
    if (L.boss) Crown(c, cx + 1 * s, cy - 9 * s, 3 * s);
}

// --- plants ----------------------------------------------------------------------------------

// A root with a face, tufted leaves for hair and two stumpy legs.
void DrawMandrake(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    // Half-cycle hop as in the rabbit; the feet subtract it too, so they leave the ground with the
    // body.
    float hop = std::max(0.f, std::sin(p.phase)) * 1.5f * s;
    float cx = fx + p.lean * 0.5f, cy = fy - 10 * s - hop + p.squash * 2;
    // The root keeps its own fixed colours; L.body colours the leaves alone.
    Ramp root = MakeRamp(Rgb(0xc89a68));
    for (float k : {-1.f, 1.f})
        c.ShadedCapsule(cx + k * 3 * s, cy + 5 * s, cx + k * 5 * s, fy - 1 * s - hop, 1.6f * s, root);
    c.ShadedEllipse(cx, cy, 7 * s, 8 * s, root);
    // Five leaves spread around straight up, 0.45 apart with a sway of 0.1. Without sway the outer
    // tips lie at 0.9: about 11 s to the side and 7.5 s above their base, against 12 s for the
    // middle one.
    for (int i = -2; i <= 2; ++i) {
        float a = i * 0.45f + std::sin(p.phase + i) * 0.1f;
        c.ShadedPolygon({{cx - 1.5f * s, cy - 7 * s},
                         {cx + std::sin(a) * 14 * s, cy - 7 * s - std::cos(a) * 12 * s},
                         {cx + 1.5f * s, cy - 7 * s}},
                        L.body);
    }
    c.ShadedCapsule(cx + 5 * s, cy, cx + 9 * s + p.open * 4 * s, cy - 3 * s - p.open * 3 * s, 1.3f * s, root);
    c.FillEllipse(cx + 1 * s, cy - 2 * s, 1.3f * s, 1.6f * s, Rgb(0x2a1408));
    c.FillEllipse(cx + 4.5f * s, cy - 2 * s, 1.2f * s, 1.5f * s, Rgb(0x2a1408));
    c.FillEllipse(cx + 3 * s, cy + 3 * s, 2 * s, 0.8f * s + p.open * 2 * s, Rgb(0x2a1408)); // a scream
    ElementMark(c, cx, cy - 14 * s, 5 * s, L, p);
    if (L.boss) Crown(c, cx, cy - 9 * s, 3.5f * s);
}

// --- mages -----------------------------------------------------------------------------------

// A floating tome that grew a maw: pages for wings, runes orbiting.
void DrawEater(Canvas& c, float fx, float fy, const Look& L, const EPose& p) {
    float s = L.s;
    float cy = fy - 24 * s - p.lift - std::sin(p.phase) * 2 * s, cx = fx + p.lean * 0.4f;
    float flap = std::sin(p.phase * 1.5f) * 0.5f + 0.5f;
    Ramp page = MakeRamp(Rgb(0xe8e0c8));
    // Both page wings are one shape mirrored by k, and only the upper outer corner moves, by up to
    // 5 s.
    for (float k : {-1.f, 1.f})
        c.ShadedPolygon({{cx, cy - 4 * s},
                         {cx + k * 18 * s, cy - 14 * s - flap * 5 * s},
                         {cx + k * 20 * s, cy - 2 * s},
                         {cx + k * 10 * s, cy + 4 * s}},
                        k < 0 ? page.Farther() : page);
    c.ShadedPolygon({{cx - 11 * s, cy - 8 * s},
                     {cx + 11 * s, cy - 8 * s},
                     {cx + 11 * s, cy + 10 * s},
                     {cx - 11 * s, cy + 10 * s}},
                    L.body);
    // jaw is the half-height of the mouth, 2 s at rest and 7 s at open 1. There the mouth spans cy
    // - 4 s to cy + 10 s, whose lower end is exactly the bottom of the cover, so a wider jaw would
    // spill over it.
    float jaw = 2 * s + p.open * 5 * s;
    c.FillEllipse(cx + 2 * s, cy + 3 * s, 7 * s, jaw, Rgb(0x200818));
    // Teeth hang from the upper lip at cy + 3 s - jaw, so they rise with it as the mouth opens.
    for (int i = 0; i < 5; ++i) {
        c.ShadedPolygon({{cx - 4 * s + i * 3 * s, cy + 3 * s - jaw},
                         {cx - 3 * s + i * 3 * s, cy + 3 * s - jaw + 3 * s},
                         {cx - 2 * s + i * 3 * s, cy + 3 * s - jaw}},
                        Bone());
    }
    c.ShadedEllipse(cx + 2 * s, cy - 4 * s, 4 * s, 3.5f * s, MakeRamp(Rgb(0xffffff)));
    c.FillEllipse(cx + 3 * s, cy - 4 * s, 2 * s, 2.5f * s, L.eye[1]);
    for (int i = 0; i < 4; ++i) {
        // The runes sit a quarter turn apart on a flat ellipse reaching 20 s sideways and 8 s up
        // and down; phase turns them all, and coming after the book they pass in front of it even
        // on the upper half.
        float a = p.phase + i * kPi / 2;
        c.ShadedEllipse(cx + std::cos(a) * 20 * s, cy + std::sin(a) * 8 * s - 4 * s, 2 * s, 2 * s, L.accent);
    }
    if (L.boss) Crown(c, cx, cy - 9 * s, 5 * s);
}

} // namespace rw::art::enemy
