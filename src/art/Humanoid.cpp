/*
 * Poses and paints a side-view person out of shaded capsules, ellipses and polygons. Solve turns
 * the angles of a HumanPose and the scale of a HumanLook into joint positions on the canvas, and
 * DrawHuman hands those joints to the limb, head and weapon helpers. The helpers keep no state
 * between calls, so the order in which DrawHuman calls them decides what covers what. FrontHand
 * and WeaponTip run the same Solve, which keeps effects lined up with a figure drawn from the same
 * arguments.
 */
#include "art/Humanoid.h"
#include <cmath>

namespace rw::art {

namespace {

// One solved pose in canvas coordinates, where y grows downwards. The scale travels with the
// joints so that every helper multiplies its offsets by the factor Solve used.
struct Joints {
    P2 hip, neck, head, shoulder, elbowF, handF, elbowB, handB, kneeF, footF, kneeB, footB;
    float s;
};

// Angles start at straight down and grow towards the facing side, so x takes the sine and y the
// cosine. Angle 0 goes down, 1.57 forward and 3.14 up. A negative length walks the opposite way,
// which DrawWeapon uses for pommels and shaft ends.
P2 Along(P2 from, float angle, float len) {
    return {from.x + std::sin(angle) * len, from.y + std::cos(angle) * len};
}

// Works outwards from the hip: each joint is placed from the one before it, so a parent has to be
// set before its child. The bend of an elbow or knee is added to the angle of the limb above it,
// so swinging an upper arm carries the forearm along.
Joints Solve(float fx, float fy, const HumanLook& l, const HumanPose& p) {
    Joints j;
    float s = j.s = l.scale;
    float thigh = 7.5f * s, shin = 7.f * s, torso = 11.f * s, upper = 5.5f * s, fore = 5.5f * s;
    // The hip stands one thigh, one shin and one extra unit above the ground. At scale 1 with fy
    // 100 that is 84.5, and straight legs put the foot joint at 99. DrawLeg fills the remaining
    // gap with the boot, whose sole reaches 99.5. A positive hipY lowers the body and the feet
    // with it, as nothing clamps them to the ground.
    j.hip = {fx + p.hipX * s, fy - (thigh + shin + 1.f * s) + p.hipY * s};
    j.neck = {j.hip.x + std::sin(p.lean) * torso, j.hip.y - std::cos(p.lean) * torso};
    j.head = {j.neck.x + std::sin(p.lean + p.headTilt) * 5.f * s,
              j.neck.y - std::cos(p.lean + p.headTilt) * 5.f * s};
    j.shoulder = {j.neck.x - std::sin(p.lean) * 1.5f * s, j.neck.y + 1.5f * s};
    // Lean is added to both arm angles, so tilting the torso forward also swings the arms forward.
    j.elbowF = Along(j.shoulder, p.armF + p.lean, upper);
    j.handF = Along(j.elbowF, p.armF + p.lean + p.elbowF, fore);
    j.elbowB = Along(j.shoulder, p.armB + p.lean, upper);
    j.handB = Along(j.elbowB, p.armB + p.lean + p.elbowB, fore);
    // Leg angles leave lean out, so bending the torso does not move the feet.
    j.kneeF = Along(j.hip, p.thighF, thigh);
    j.footF = Along(j.kneeF, p.thighF + p.kneeF, shin);
    j.kneeB = Along(j.hip, p.thighB, thigh);
    j.footB = Along(j.kneeB, p.thighB + p.kneeB, shin);
    return j;
}

Ramp BoneRamp() {
    return MakeRamp(Rgb(0xe0d8c0));
}

// The shin capsule stops 1.5 units above the foot joint, and the boot ellipse, pushed 1.2 units
// forward to form a toe, covers that end. A skeleton swaps both ramps for bone and uses thinner
// limbs, but girth still scales them.
void DrawLeg(Canvas& c, const Joints& j, P2 knee, P2 foot, const HumanLook& l, bool back) {
    float s = j.s;
    Ramp legs = back ? l.legs.Farther() : l.legs, boots = back ? l.boots.Farther() : l.boots;
    if (l.skeleton) legs = boots = back ? BoneRamp().Farther() : BoneRamp();
    float r = (l.skeleton ? 1.2f : 2.3f) * s * l.girth;
    c.ShadedCapsule(j.hip.x, j.hip.y, knee.x, knee.y, r, legs);
    c.ShadedCapsule(knee.x, knee.y, foot.x, foot.y - 1.5f * s, r * 0.95f, boots);
    c.ShadedEllipse(foot.x + 1.2f * s, foot.y - 1.1f * s, 2.9f * s, 1.6f * s, boots);
}

// With a robe the forearm takes the sleeve ramp, so only the hand shows skin. The back arm uses
// darker ramps to read as farther away.
void DrawArm(Canvas& c, const Joints& j, P2 elbow, P2 hand, const HumanLook& l, bool back) {
    float s = j.s;
    Ramp top = back ? l.top.Farther() : l.top, skin = back ? l.skin.Farther() : l.skin;
    if (l.skeleton) top = skin = back ? BoneRamp().Farther() : BoneRamp();
    float r = (l.skeleton ? 1.1f : 1.9f) * s * l.girth;
    c.ShadedCapsule(j.shoulder.x, j.shoulder.y, elbow.x, elbow.y, r, top);
    c.ShadedCapsule(elbow.x, elbow.y, hand.x, hand.y, r * 0.9f, l.robe ? top : skin);
    c.ShadedEllipse(hand.x, hand.y, 1.7f * s, 1.7f * s, skin);
}

// Everything is laid out along weaponAngle from the front hand. That angle is absolute, so neither
// lean nor the arm angles turn the weapon, and a swing has to animate it separately. Adding or
// subtracting 1.57 gives a quarter turn to either side of the shaft.
void DrawWeapon(Canvas& c, const Joints& j, const HumanLook& l, const HumanPose& p) {
    float s = j.s;
    P2 h = j.handF;
    float a = p.weaponAngle;
    switch (l.weapon) {
    case Weapon::None:
        return;
    case Weapon::Sword: {
        P2 tip = Along(h, a, 15.f * s), pommel = Along(h, a, -2.5f * s);
        c.ShadedCapsule(pommel.x, pommel.y, h.x, h.y, 1.1f * s, MakeRamp(Rgb(0x6a4020)));
        P2 g0 = Along(h, a + 1.57f, 3.f * s), g1 = Along(h, a - 1.57f, 3.f * s);
        c.ShadedCapsule(g0.x, g0.y, g1.x, g1.y, 1.f * s, MakeRamp(Rgb(0xe0b030)));
        P2 b0 = Along(h, a, 1.5f * s);
        P2 side0 = Along(b0, a + 1.57f, 1.4f * s), side1 = Along(b0, a - 1.57f, 1.4f * s);
        c.ShadedPolygon({side0, tip, side1, Along(b0, a + 3.14f, 0.5f)}, l.metal);
        break;
    }
    case Weapon::Staff: {
        P2 top = Along(h, a, 12.f * s), bottom = Along(h, a, -8.f * s);
        c.ShadedCapsule(bottom.x, bottom.y, top.x, top.y, 1.f * s, MakeRamp(Rgb(0x7a5030)));
        // The glow goes down before the orb so that the orb stays crisp on top of it.
        c.Glow(top.x, top.y, 6.f * s, WithAlpha(l.weaponTip[3], 150));
        c.ShadedEllipse(top.x, top.y, 2.6f * s, 2.6f * s, l.weaponTip);
        break;
    }
    case Weapon::Spear: {
        P2 top = Along(h, a, 16.f * s), bottom = Along(h, a, -8.f * s);
        c.ShadedCapsule(bottom.x, bottom.y, top.x, top.y, 0.9f * s, MakeRamp(Rgb(0x805a30)));
        P2 t2 = Along(top, a, 5.f * s);
        c.ShadedPolygon({Along(top, a + 1.57f, 2.f * s), t2, Along(top, a - 1.57f, 2.f * s)}, l.metal);
        break;
    }
    case Weapon::Axe: {
        P2 top = Along(h, a, 11.f * s), bottom = Along(h, a, -3.f * s);
        c.ShadedCapsule(bottom.x, bottom.y, top.x, top.y, 1.f * s, MakeRamp(Rgb(0x6a4828)));
        // The head hangs on one side of the shaft only. Its middle lies 2 units below the top, 9
        // from the hand, and the cutting edge stands 6 units out, running from 12.5 down to 4.5
        // units along the shaft.
        P2 m = Along(top, a + 3.14f, 2.f * s);
        P2 e0 = Along(Along(m, a + 1.57f, 6.f * s), a, 3.5f * s),
           e1 = Along(Along(m, a + 1.57f, 6.f * s), a, -4.5f * s);
        c.ShadedPolygon({Along(m, a, 2.f * s), e0, e1, Along(m, a, -2.f * s)}, l.metal);
        break;
    }
    case Weapon::Bow: {
        P2 t0 = Along(h, a, 9.f * s), t1 = Along(h, a, -9.f * s);
        // Pushing the middle 3 units sideways bends the two limbs, while the string runs straight
        // between their ends.
        P2 mid = Along(h, a + 1.57f, 3.f * s);
        c.ShadedCapsule(t0.x, t0.y, mid.x, mid.y, 0.9f * s, MakeRamp(Rgb(0x8a5a30)));
        c.ShadedCapsule(mid.x, mid.y, t1.x, t1.y, 0.9f * s, MakeRamp(Rgb(0x8a5a30)));
        c.Line(t0.x, t0.y, t1.x, t1.y, Rgb(0xe8e0d0));
        break;
    }
    }
}

// Paints the bare head first and then the headwear over it. A skeleton gets a skull and skips
// hair, beard and the normal eye, but it can still wear anything from the second switch.
void DrawHead(Canvas& c, const Joints& j, const HumanLook& l, const HumanPose& p) {
    float s = j.s;
    P2 h = j.head;
    float fx = h.x, fy = h.y;
    if (l.skeleton) {
        c.ShadedEllipse(fx, fy, 5.f * s, 4.8f * s, BoneRamp());
        c.ShadedEllipse(fx + 1.5f * s, fy + 3.5f * s, 3.f * s, 2.f * s, BoneRamp());
        c.FillEllipse(fx + 2.f * s, fy - 0.2f * s, 1.4f * s, 1.6f * s, Rgb(0x201018));
        c.FillEllipse(fx - 1.4f * s, fy - 0.2f * s, 1.2f * s, 1.5f * s, Rgb(0x201018));
        c.Dot(fx + 2.f * s, fy - 0.2f * s, Rgb(0xff5040));
        c.Line(fx, fy + 3.3f * s, fx + 3.5f * s, fy + 3.3f * s, Rgb(0x403028));
    } else {
        // Long hair goes behind the face, so it has to be painted before the skin ellipse.
        if (l.hair_ == HairStyle::Long)
            c.ShadedEllipse(fx - 2.5f * s, fy + 2.f * s, 3.5f * s, 5.5f * s, l.hair);
        c.ShadedEllipse(fx, fy, 5.f * s, 5.2f * s, l.skin);
        if (l.beard) c.ShadedEllipse(fx + 1.5f * s, fy + 3.6f * s, 3.8f * s, 2.6f * s, l.hair);
        switch (l.hair_) {
        case HairStyle::Spiky:
            for (int k = 0; k < 5; ++k) {
                // These angles use the cosine for x, unlike Along, so negative values point up.
                // The five locks fan from -2.6 at the back to -0.4 at the front, and the ellipse
                // after the loop hides their roots.
                float ang = -2.6f + k * 0.55f;
                P2 base{fx - 0.5f * s + std::cos(ang) * 3.f * s, fy - 1.f * s + std::sin(ang) * 3.f * s};
                P2 tip{fx - 1.5f * s + std::cos(ang) * 8.f * s, fy - 1.5f * s + std::sin(ang) * 7.f * s};
                c.ShadedPolygon({{base.x - 2.2f * s, base.y}, tip, {base.x + 2.2f * s, base.y + 0.5f * s}},
                                l.hair);
            }
            c.ShadedEllipse(fx - 0.8f * s, fy - 2.8f * s, 5.2f * s, 3.4f * s, l.hair);
            break;
        case HairStyle::Short:
        case HairStyle::Long:
            c.ShadedEllipse(fx - 0.8f * s, fy - 2.9f * s, 5.4f * s, 3.5f * s, l.hair);
            break;
        case HairStyle::Bun:
            c.ShadedEllipse(fx - 0.8f * s, fy - 2.6f * s, 5.3f * s, 3.2f * s, l.hair);
            c.ShadedEllipse(fx - 3.5f * s, fy - 5.f * s, 2.6f * s, 2.6f * s, l.hair);
            break;
        case HairStyle::Bald:
            break;
        }
        // Eye on the facing side, drawn over the hair line so it always shows.
        int ex = int(std::lround(fx + 2.4f * s)), ey = int(std::lround(fy + 1.2f * s));
        if (p.eyesClosed) {
            c.Dot(ex - 0.5f, ey + 0.5f, Rgb(0x301820)), c.Dot(ex + 0.5f, ey + 0.5f, Rgb(0x301820));
        } else {
            // The eye was rounded to whole pixels above so it stays sharp while the head moves by
            // fractions. It is 2 pixels wide at any scale, and its height grows only above scale
            // 1.
            c.FillRect(ex - 1, ey - 1, 2, int(std::max(2.f, 2.f * s)), Rgb(0x281830));
            c.Dot(ex - 0.5f, ey - 0.5f, Rgb(0xffffff));
        }
        c.Dot(fx + 4.5f * s, fy + 1.5f * s, l.skin[1]);
    }
    switch (l.head) {
    case Headwear::None:
        break;
    case Headwear::Helmet:
        c.ShadedEllipse(fx - 0.3f * s, fy - 1.2f * s, 5.8f * s, 5.f * s, l.metal, 0.1f);
        // The visor slit is kept at least one pixel high, because 1.2 times a scale below about
        // 0.84 would truncate to 0.
        c.FillRect(int(fx + 0.5f * s), int(fy - 0.3f * s), int(5.f * s), std::max(1, int(1.2f * s)),
                   Rgb(0x181020));
        c.ShadedEllipse(fx - 3.f * s, fy - 6.f * s, 2.5f * s, 3.5f * s, l.accent);
        break;
    case Headwear::Hood:
        c.ShadedEllipse(fx - 1.f * s, fy - 0.8f * s, 6.f * s, 6.f * s, l.top, -0.1f);
        // The hood ellipse has just covered the face, so a smaller face and an eye are painted
        // again inside it.
        c.ShadedEllipse(fx + 1.8f * s, fy + 0.8f * s, 3.4f * s, 3.8f * s, l.skeleton ? BoneRamp() : l.skin);
        c.FillRect(int(fx + 2.f * s), int(fy), 2, 2, l.skeleton ? Rgb(0xff5040) : Rgb(0x281830));
        break;
    case Headwear::WizardHat:
        c.ShadedPolygon(
            {{fx - 7.f * s, fy - 2.f * s}, {fx - 3.f * s, fy - 14.f * s}, {fx + 6.f * s, fy - 2.f * s}},
            l.top);
        c.ShadedEllipse(fx - 0.5f * s, fy - 2.2f * s, 8.f * s, 1.8f * s, l.top);
        break;
    case Headwear::Cap:
        c.ShadedEllipse(fx - 0.5f * s, fy - 3.f * s, 5.6f * s, 3.f * s, l.accent);
        break;
    case Headwear::Kerchief:
        c.ShadedEllipse(fx - 0.6f * s, fy - 2.8f * s, 5.6f * s, 3.3f * s, l.accent);
        c.ShadedEllipse(fx - 5.f * s, fy - 1.f * s, 1.8f * s, 1.4f * s, l.accent);
        break;
    case Headwear::Crown:
        c.ShadedPolygon({{fx - 4.f * s, fy - 4.f * s},
                         {fx - 4.f * s, fy - 8.f * s},
                         {fx - 2.f * s, fy - 6.f * s},
                         {fx, fy - 9.f * s},
                         {fx + 2.f * s, fy - 6.f * s},
                         {fx + 4.f * s, fy - 8.f * s},
                         {fx + 4.f * s, fy - 4.f * s}},
                        MakeRamp(Rgb(0xf0c030)));
        break;
    }
}

} // namespace

P2 FrontHand(float fx, float fy, const HumanLook& l, const HumanPose& p) {
    return Solve(fx, fy, l, p).handF;
}

// The 15 units match the sword's tip in DrawWeapon, so change the two together.
P2 WeaponTip(float fx, float fy, const HumanLook& l, const HumanPose& p) {
    auto j = Solve(fx, fy, l, p);
    return Along(j.handF, p.weaponAngle, 15.f * l.scale);
}

// Paints from back to front, so moving a call changes which part hides which. The robe replaces
// both legs.
void DrawHuman(Canvas& c, float fx, float fy, const HumanLook& l, const HumanPose& p) {
    Joints j = Solve(fx, fy, l, p);
    float s = j.s;
    // Back layer: the far arm and leg, a cape or scarf tail.
    DrawArm(c, j, j.elbowB, j.handB, l, true);
    if (l.cape) {
        // The outer hem corner takes the whole sway and the inner one 0.3 of it, so the cape
        // swings from the shoulder.
        float w = std::sin(p.flutter) * 2.f * s;
        c.ShadedPolygon({{j.shoulder.x - 1.f * s, j.shoulder.y - 1.f * s},
                         {j.shoulder.x + 1.5f * s, j.shoulder.y},
                         {j.hip.x - 2.f * s + w * 0.3f, j.hip.y + 6.f * s},
                         {j.hip.x - 8.f * s + w, j.hip.y + 5.f * s}},
                        l.accent.Farther());
    }
    if (!l.robe) DrawLeg(c, j, j.kneeB, j.footB, l, true);
    if (l.scarf) {
        float w = std::sin(p.flutter) * 1.5f * s;
        P2 n = j.neck;
        c.ShadedPolygon({{n.x - 1.f * s, n.y},
                         {n.x - 9.f * s, n.y + 1.f * s + w},
                         {n.x - 11.f * s, n.y + 3.5f * s + w * 1.4f},
                         {n.x - 1.f * s, n.y + 2.5f * s}},
                        l.accent);
    }
    if (l.robe) {
        float wide = 5.5f * s * l.girth;
        P2 f = j.footF, b = j.footB;
        // The hem follows the lower foot and spreads past the outermost feet, so the skirt widens
        // with the stride.
        float hemY = std::max(f.y, b.y) - 0.5f * s;
        c.ShadedPolygon({{j.hip.x - 3.5f * s, j.hip.y - 2.f * s},
                         {j.hip.x + 3.5f * s, j.hip.y - 2.f * s},
                         {std::max(f.x, b.x) + wide * 0.6f, hemY},
                         {std::min(f.x, b.x) - wide * 0.6f, hemY}},
                        l.top);
        c.ShadedEllipse(f.x + 1.f * s, f.y - 0.8f * s, 2.4f * s, 1.2f * s, l.boots);
    }
    // Body.
    if (l.skeleton) {
        c.ShadedCapsule(j.hip.x, j.hip.y, j.neck.x, j.neck.y, 1.2f * s, BoneRamp());
        for (int k = 1; k <= 3; ++k) {
            // The ribs sit at 0.53, 0.71 and 0.89 of the way from hip to neck, so they follow the
            // lean.
            P2 r{j.hip.x + (j.neck.x - j.hip.x) * (0.35f + 0.18f * k),
                 j.hip.y + (j.neck.y - j.hip.y) * (0.35f + 0.18f * k)};
            c.ShadedCapsule(r.x - 3.f * s, r.y, r.x + 3.f * s, r.y, 0.8f * s, BoneRamp());
        }
        c.ShadedEllipse(j.hip.x, j.hip.y, 3.2f * s, 1.6f * s, BoneRamp());
    } else {
        c.ShadedCapsule(j.hip.x, j.hip.y - 1.f * s, j.neck.x, j.neck.y + 1.5f * s, 4.2f * s * l.girth, l.top);
        if (l.apron)
            c.ShadedPolygon({{j.hip.x - 1.f * s, j.hip.y - 5.f * s},
                             {j.hip.x + 4.5f * s * l.girth, j.hip.y - 5.f * s},
                             {j.hip.x + 4.f * s * l.girth, j.hip.y + 5.f * s},
                             {j.hip.x, j.hip.y + 5.f * s}},
                            MakeRamp(Rgb(0xe8e0c8)));
        // Belt.
        c.ShadedCapsule(j.hip.x - 3.6f * s * l.girth, j.hip.y - 1.f * s, j.hip.x + 3.6f * s * l.girth,
                        j.hip.y - 1.f * s, 1.f * s, l.robe ? l.accent : MakeRamp(Rgb(0x5a3820)));
    }
    if (!l.robe) DrawLeg(c, j, j.kneeF, j.footF, l, false);
    DrawHead(c, j, l, p);
    if (l.shield) {
        // The shield hangs on the back hand, yet it is painted this late so that it lies over the
        // body.
        P2 sh = j.handB;
        c.ShadedEllipse(sh.x + 2.f * s, sh.y - 1.f * s, 4.f * s, 5.5f * s, l.accent);
        c.ShadedEllipse(sh.x + 2.f * s, sh.y - 1.f * s, 1.5f * s, 1.8f * s, l.metal);
    }
    DrawWeapon(c, j, l, p);
    // The front arm comes last so that its hand closes over the weapon's grip.
    DrawArm(c, j, j.elbowF, j.handF, l, false);
}

} // namespace rw::art
