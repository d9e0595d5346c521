/*
 * Draws the hero's animation clips in code and ties gameplay and sound events to the frames they
 * belong to. Pose functions return joint angles, Painter turns a pose into a cached figure, and
 * Frame layers that figure with effects into one picture pivoted at the feet. The Build functions
 * append such pictures to a ClipDef and use the start time returned by Add to place events, so the
 * order of the calls is the timeline. Skills are data driven: HeroSkillRecipe supplies motion,
 * element, tier and hit count, and BuildSkill expands them into frames. Two entry points assemble
 * the sets, one for battle and one without a weapon for town.
 */
#include "art/HeroArt.h"
#include "art/FxDraw.h"
#include "platform/Geometry.h"
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace rw::art {

namespace {

// Hero frames share one logical stage: feet at (kFootX, kFootY); the enemy stands about
// kReach pixels ahead after the hero's hop back.
constexpr int kW = 176, kH = 112;
constexpr float kFootX = 44, kFootY = 106, kReach = 66;
// Base time step in seconds. Battle moves are timed as multiples of it, so changing it rescales
// the slashes and skills together with their events, while the idle, run and defeat clips carry
// their own durations.
constexpr float kFrame = 0.06f;

// HeroSkillRecipe picks one of these per skill and BuildSkill has a case for each. A value added
// here needs its own case there, otherwise the clip holds nothing but the recovery frame and never
// raises a hit.
enum SkillMotion {
    MultiSlash,
    JumpSlam,
    DashStrike,
    Spin,
    HeavySlam,
    Thrust,
    Wave,
    Cast,
    Uppercut,
    Ultimate
};

using FxFn = std::function<void(Canvas&)>;

struct HeroShot {
    HumanPose pose;
    float dx = 0, dy = 0; // whole-body offset (dashes and jumps)
    bool mirror = false;  // facing back (spins)
    std::vector<std::pair<HeroShot*, uint8_t>> ghosts;
};

// Renders the bare figure on a full stage canvas, with dx and dy already baked into the pixels.
// Callers can therefore lay the result at 0, 0 and it lines up with the effects, which use the
// same stage coordinates.
Canvas DrawBody(const HumanLook& look, const HumanPose& pose, float dx, float dy, bool mirror) {
    Canvas c(kW, kH);
    DrawHuman(c, kFootX + dx, kFootY + dy, look, pose);
    if (mirror) {
        Canvas m(kW, kH);
        // Mirror about the feet, not the canvas centre.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The axis is the shifted foot position, so the feet stay put when the figure
                // turns. With dx = 10 the axis is x = 54 and column 60 reads column 48. Columns
                // whose source falls off the canvas stay blank.
                int sx = int(2 * (kFootX + dx) - x);
                if (sx >= 0 && sx < kW) m.Put(x, y, c.Get(sx, y));
            }
        c = m;
    }
    // Outlining happens here, before Frame adds any effects, so this pass follows the figure alone
    // and becomes part of the cached canvas.
    c.Outline();
    return c;
}

// Draws the hero's figure once per distinct pose and placement: the clips reuse their
// stances and swings many times over.
struct Painter {
    // Not part of the cache key. Change the look before the first Body call, as BuildTownHero
    // does, or figures drawn with the old look would still be returned.
    HumanLook look;
    std::map<std::string, Canvas> bodies;

    // The key is the raw bytes of sixteen floats plus one character each for eyes and facing. A
    // pose field that alters the drawing has to be in this list, or two different poses would
    // share one picture. Comparison is bitwise, so nearly equal angles count as distinct and
    // merely cost another drawing. The returned reference stays valid while later bodies are
    // added, because std::map does not move its elements.
    const Canvas& Body(const HumanPose& pose, float dx, float dy, bool mirror) {
        std::string key;
        for (float f :
             {pose.hipX, pose.hipY, pose.lean, pose.thighF, pose.kneeF, pose.thighB, pose.kneeB, pose.armF,
              pose.elbowF, pose.armB, pose.elbowB, pose.weaponAngle, pose.headTilt, pose.flutter, dx, dy})
            key.append(reinterpret_cast<const char*>(&f), sizeof f);
        key.push_back(pose.eyesClosed ? 'c' : 'o');
        key.push_back(mirror ? 'm' : 'n');
        auto it = bodies.find(key);
        // Looking up first keeps DrawBody from running on a hit; passing it straight to emplace
        // would render the figure each time, even when the key already exists.
        if (it == bodies.end())
            it = bodies.emplace(std::move(key), DrawBody(look, pose, dx, dy, mirror)).first;
        return it->second;
    }
};

// Layers from back to front: under, ghosts, body, fx. The callbacks run before this returns, which
// is why callers may capture their locals by reference. Ghost canvases are borrowed pointers and
// must outlive the call.
Pic Frame(Painter& paint, const HumanPose& pose, float dx = 0, float dy = 0, bool mirror = false,
          const FxFn& fx = {}, const FxFn& under = {},
          const std::vector<std::pair<Canvas*, uint8_t>>& ghosts = {}) {
    Canvas c(kW, kH);
    // An empty std::function throws when called, so both optional callbacks are tested first.
    if (under) under(c);
    for (auto& g : ghosts)
        c.Blit(*g.first, 0, 0, false, g.second);
    c.Blit(paint.Body(pose, dx, dy, mirror), 0, 0);
    if (fx) fx(c);
    // The pivot stays at the unshifted feet whatever dx and dy are. That is what makes a dash or
    // jump offset show up as movement when frames are aligned on their pivots.
    return MakePic(c, kFootX, kFootY, true);
}

// --- poses -------------------------------------------------------------------------------
HumanPose Stance(float bob = 0) {
    HumanPose p;
    // The base pose for most battle poses below, which override some joints and inherit the rest.
    // Retuning a value here also shifts each pose that does not set that joint itself.
    p.hipY = 1.f + bob;
    p.lean = 0.12f;
    p.thighF = 0.45f, p.kneeF = -0.55f, p.thighB = -0.35f, p.kneeB = -0.15f;
    p.armF = 0.9f, p.elbowF = 0.5f, p.armB = -0.4f, p.elbowB = 0.6f;
    p.weaponAngle = 2.1f + bob * 0.05f;
    p.flutter = bob * 2.f;
    return p;
}
HumanPose Relaxed(float bob = 0) {
    HumanPose p;
    p.hipY = bob * 0.5f;
    p.thighF = 0.08f, p.kneeF = -0.04f, p.thighB = -0.08f, p.kneeB = -0.02f;
    p.armF = 0.25f, p.elbowF = 0.35f, p.armB = -0.15f, p.elbowB = 0.2f;
    p.weaponAngle = 0.6f;
    p.flutter = bob;
    return p;
}
// One stride spans a phase of 2 pi, with the two legs in opposition. Callers that loop it sample
// six steps of pi / 3, so the step after the last would land on the first pose again.
HumanPose Run(float phase) {
    HumanPose p;
    float s = std::sin(phase), c = std::cos(phase);
    p.lean = 0.28f;
    // Using the absolute cosine makes the hip move twice per stride, once for each leg, between
    // -1.0 and 0.5.
    p.hipY = -std::fabs(c) * 1.5f + 0.5f;
    // The max term bends a knee further only while its own thigh swings back. At phase pi / 2, s
    // is 1: the front thigh is at 0.75 with its knee at the minimum -0.2, while the back thigh is
    // at -0.75 with its knee at -1.1.
    p.thighF = 0.75f * s, p.kneeF = -0.9f * std::max(0.f, -s) - 0.2f;
    p.thighB = -0.75f * s, p.kneeB = -0.9f * std::max(0.f, s) - 0.2f;
    p.armF = -0.6f * s + 0.5f, p.elbowF = 0.9f, p.armB = 0.6f * s - 0.2f, p.elbowB = 0.9f;
    p.weaponAngle = 2.9f - 0.3f * s;
    p.flutter = phase * 2.f;
    return p;
}
// Blends the front arm and weapon from the stance (0) to fully drawn back (1); at 0.5 the arm
// angle is 0.9 - 1.75 = -0.85. Elbows and back arm take their final values whatever the amount.
HumanPose Windup(float amount = 1.f) {
    HumanPose p = Stance();
    p.lean = -0.1f * amount;
    p.armF = 0.9f + (-2.6f - 0.9f) * amount, p.elbowF = 0.4f;
    p.weaponAngle = 2.1f + (-2.3f - 2.1f) * amount;
    p.armB = -0.8f, p.elbowB = 0.9f;
    return p;
}
// The follow value carries the swing past the contact point: arm and weapon go from 1.5 and 1.4 at
// 0 down to 0.6 and 0.4 at 1. Legs and lean stay fixed, so successive strikes keep the same
// footing.
HumanPose Strike(float follow = 0.f) {
    HumanPose p = Stance();
    p.lean = 0.35f;
    p.thighF = 0.8f, p.kneeF = -0.8f, p.thighB = -0.6f, p.kneeB = -0.1f;
    p.armF = 1.5f - follow * 0.9f, p.elbowF = 0.f;
    p.weaponAngle = 1.4f - follow * 1.0f;
    p.armB = -0.9f, p.elbowB = 0.5f;
    return p;
}
HumanPose LowGuard() {
    HumanPose p = Stance();
    p.lean = 0.25f;
    p.armF = 0.3f, p.elbowF = 0.2f;
    p.weaponAngle = 0.4f; // blade low behind the forward foot, ready to rise
    return p;
}
// Counterpart of Strike for upward cuts. Here follow increases the arm and weapon angles, so the
// blade continues in the opposite direction.
HumanPose Rise(float follow = 0.f) {
    HumanPose p = Stance();
    p.lean = -0.15f;
    p.thighF = 0.3f, p.kneeF = -0.2f, p.thighB = -0.2f;
    p.armF = 2.4f + follow * 0.5f, p.elbowF = 0.2f;
    p.weaponAngle = 2.7f + follow * 0.6f;
    return p;
}
HumanPose Raise() {
    HumanPose p = Stance();
    p.lean = -0.05f;
    p.thighF = 0.25f, p.kneeF = -0.1f, p.thighB = -0.25f, p.kneeB = 0;
    p.armF = 2.9f, p.elbowF = 0.1f, p.armB = -0.6f, p.elbowB = 0.8f;
    p.weaponAngle = 3.1f;
    return p;
}
// Built on Strike, from which it keeps the back arm. Only lean and hip height scale with reach, so
// Lunge(0.6) followed by Lunge() reads as the body driving forward behind an already extended arm.
HumanPose Lunge(float reach = 1.f) {
    HumanPose p = Strike();
    p.lean = 0.5f * reach;
    p.thighF = 1.1f, p.kneeF = -1.1f, p.thighB = -0.9f, p.kneeB = 0.f;
    p.hipY = 3.f * reach;
    p.armF = 1.6f, p.elbowF = 0.f;
    p.weaponAngle = 1.55f;
    return p;
}
HumanPose Crouch() {
    HumanPose p = Stance();
    p.hipY = 5.f;
    p.lean = 0.4f;
    p.thighF = 1.1f, p.kneeF = -1.6f, p.thighB = -0.2f, p.kneeB = -1.2f;
    return p;
}
// Keeps the arms and weapon of Raise and replaces just the legs, so a change to Raise also changes
// the jump.
HumanPose Airborne() {
    HumanPose p = Raise();
    p.thighF = 0.9f, p.kneeF = -1.3f, p.thighB = 0.2f, p.kneeB = -1.0f;
    return p;
}

// --- effect helpers ------------------------------------------------------------------------
P2 Impact(float dy = -18) {
    // The shared target point for hit effects: x = 44 + 66 = 110, and y = 88 with the default dy.
    // Negative dy is upward from the ground line.
    return {kFootX + kReach, kFootY + dy};
}

void ImpactSpark(Canvas& c, const FxColors& k, float size, uint32_t seed, float dy = -18) {
    P2 p = Impact(dy);
    Burst(c, p.x, p.y, size * 1.4f, 0.5f, k, seed, 7);
    Spark(c, p.x, p.y, size * 0.8f, k);
}

// Maps the recipe's element code to an effect palette. Codes without a case, including the plain
// 0, fall back to Fx::None.
Fx FxOf(int element) {
    switch (element) {
    case 1:
        return Fx::Fire;
    case 2:
        return Fx::Thunder;
    case 3:
        return Fx::Water;
    case 5:
        return Fx::Holy;
    default:
        return Fx::None;
    }
}

void ElementHit(Canvas& c, int element, int tier, float t, uint32_t seed) {
    FxColors k = ColorsOf(FxOf(element), tier);
    P2 p = Impact();
    // Tier widens the effect in steps of 0.35: tier 1 gives 1.15, tier 2 gives 1.5 and tier 3
    // gives 1.85.
    float s = 0.8f + 0.35f * tier;
    switch (element) {
    case 1:
        // Three flames side by side, the middle one taller (30 against 20 before scaling).
        // Offsetting time and seed by i keeps them from flickering in step; at i = -1 the unsigned
        // seed arithmetic simply wraps.
        for (int i = -1; i <= 1; ++i)
            Flame(c, p.x + i * 9 * s, kFootY, (20 + 10 * (i == 0)) * s, t + i, k, seed + i);
        break;
    case 2:
        // Starts at the top edge of the canvas, so the bolt appears to come from above the visible
        // stage.
        Bolt(c, p.x + 6, 0, p.x, p.y + 12, k, seed, 1.5f + tier * 0.5f);
        break;
    case 3:
        Splash(c, p.x, kFootY, 16 * s, 26 * s, t, k, seed);
        break;
    default:
        Burst(c, p.x, p.y, 10 * s, t, k, seed);
        break;
    }
}

// Cycles through ids 13 to 17 so that consecutive hits of a combo sound different. Callers add a
// small offset to start different motions at another id.
int SlashSound(int i) {
    return 13 + (i % 5);
}
// Tier 3 switches to a different id for all but element 2. Element 0 and the holy element 5 share
// the default pair.
int ElementSound(int element, int tier) {
    switch (element) {
    case 1:
        return tier >= 3 ? 25 : 24;
    case 2:
        return 26;
    case 3:
        return tier >= 3 ? 28 : 27;
    default:
        return tier >= 3 ? 21 : 19;
    }
}

// Builds one skill clip from its recipe.
ClipDef BuildSkill(Painter& paint, int no) {
    const HumanLook& look = paint.look;
    SkillRecipe r = HeroSkillRecipe(no);
    ClipDef clip;
    clip.name = "Skill" + std::to_string(no);
    FxColors k = ColorsOf(FxOf(r.element), r.tier);
    // Deriving the seed from the clip name gives each skill its own effect pattern and keeps it
    // the same from one build to the next.
    uint32_t seed = Hash(clip.name);
    // Scales the effect shapes with tier: 1.0, 1.25 and 1.5 for tiers 1 to 3. The figure itself is
    // not scaled.
    float size = 1.f + 0.25f * (r.tier - 1);
    // One SkillAttack event stands for one landed blow, placed at the start of the frame that
    // shows the impact.
    auto hit = [&](float t) { clip.Event(t, "SkillAttack"); };
    auto sound = [&](float t, int no) { clip.Event(t, "SoundEffect", no); };
    HumanPose guard = Stance();

    switch (r.motion) {
    case MultiSlash:
    case Ultimate: {
        // Each pass is a preparation frame and a strike frame. For Skill1 with two hits, the
        // opening lasts 0.12 s, the strikes begin at 0.18 and 0.33, and the recovery starts at
        // 0.42.
        int n = r.hits;
        float t0 = clip.Add(
            Frame(paint, Windup(0.6f), 0, 0, false,
                  [&](Canvas& c) { Sparkles(c, kFootX, kFootY - 20, 18, 0.2f, k, seed, 6 + 4 * r.tier); }),
            kFrame * 2);
        sound(t0, ElementSound(r.element, r.tier));
        for (int i = 0; i < n; ++i) {
            bool down = (i % 2) == 0;
            // The ultimate steps 3 pixels further in with each cut, from 10 to 25 over its six
            // hits; the ordinary combo holds its ground at 6.
            float dx = r.motion == Ultimate ? 10.f + 3.f * i : 6.f;
            HumanPose a = down ? Windup() : LowGuard();
            HumanPose b = down ? Strike(0.6f) : Rise(0.4f);
            float ts = clip.Add(Frame(paint, a, dx, 0), kFrame);
            sound(ts, SlashSound(i));
            float th = clip.Add(Frame(paint, b, dx, 0, false,
                                      [&, i, down](Canvas& c) {
                                          float cx = kFootX + dx + 8, cy = kFootY - 22;
                                          float a0 = down ? -2.0f : 1.6f, a1 = down ? 1.3f : -1.3f;
                                          // Rising cuts define their angles in reverse, so min and
                                          // max put the smaller first: 1.6 and -1.3 become the
                                          // range -1.3 to 1.6.
                                          SlashArc(c, cx + 14, cy, 22.f * size, std::min(a0, a1),
                                                   std::max(a0, a1), 5.f * size, k);
                                          ImpactSpark(c, k, 8.f * size, seed + i);
                                          if (r.element) ElementHit(c, r.element, r.tier, 0.3f, seed + i);
                                      }),
                                kFrame * 1.5f);
            hit(th);
        }
        // The finisher adds one more blow beyond the recipe's hit count, so the six-hit ultimate
        // raises SkillAttack seven times. Anything that splits damage by hits has to allow for
        // this.
        if (r.motion == Ultimate) {
            float tr = clip.Add(Frame(paint, Raise(), 6, 0, false,
                                      [&](Canvas& c) {
                                          WeaponTip(kFootX + 6, kFootY, look, Raise());
                                          P2 tip = WeaponTip(kFootX + 6, kFootY, look, Raise());
                                          c.Glow(tip.x, tip.y, 22, WithAlpha(k.mid, 200));
                                          Sparkles(c, tip.x, tip.y, 20, 0.5f, k, seed, 12);
                                      }),
                                kFrame * 3);
            sound(tr, 12);
            float tb = clip.Add(Frame(paint, Strike(0.9f), 12, 0, false,
                                      [&](Canvas& c) {
                                          P2 p = Impact(-24);
                                          Burst(c, p.x, p.y, 34, 0.4f, k, seed, 12);
                                          Shockwave(c, p.x, kFootY, 40, 0.5f, k);
                                          c.Capsule(kFootX + 10, kFootY - 60, p.x, p.y, 3, k.core);
                                      }),
                                kFrame * 3);
            sound(tb, 22);
            hit(tb);
            clip.Event(tb, "PlayerHitStop");
        }
        break;
    }
    // The body offsets trace the leap: up to (18, -26), on to (30, -32), then down to (40, 0) for
    // the slam.
    case JumpSlam: {
        clip.Add(Frame(paint, Crouch()), kFrame * 2);
        float tj = clip.Add(Frame(paint, Airborne(), 18, -26), kFrame * 2);
        sound(tj, 29);
        clip.Add(Frame(paint, Windup(), 30, -32), kFrame * 2);
        for (int i = 0; i < r.hits; ++i) {
            float th = clip.Add(Frame(paint, Strike(1.f), 40, 0, false,
                                      [&, i](Canvas& c) {
                                          P2 p = Impact();
                                          Shockwave(c, p.x - 6, kFootY, 30.f * size, 0.3f + 0.3f * i, k);
                                          Burst(c, p.x - 4, p.y + 6, 12.f * size, 0.3f, k, seed + i);
                                          for (int s = 0; s < 4; ++s)
                                              c.FillRect(int(p.x - 20 + s * 12),
                                                         int(kFootY - 3 - (s % 2) * 4), 3, 3, Rgb(0x8a6a48));
                                      }),
                                kFrame * 2);
            sound(th, 19 + i);
            hit(th);
            // Further slams get a small hop between them. Skipping the hop after the last one
            // leaves a strike as the final frame, which the hit-stop timing below relies on.
            if (i + 1 < r.hits) clip.Add(Frame(paint, Windup(0.7f), 38, -10), kFrame * 2);
        }
        // Subtracting the strike's duration from the clip length gives the start of the last slam.
        // This must stay ahead of the closing crouch, and the factor 2 must match the strike's
        // duration.
        clip.Event(clip.length() - kFrame * 2, "PlayerHitStop");
        clip.Add(Frame(paint, Crouch(), 20, 0), kFrame * 2);
        break;
    }
    case DashStrike: {
        // These are copies of the cached figures, since ghosts need non-const Canvas pointers that
        // live through the whole case. They trail at 0 and 16 pixels while the body lunges to 30.
        Canvas g1 = paint.Body(Run(0.5f), 0, 0, false), g2 = paint.Body(Run(2.f), 16, 0, false);
        clip.Add(Frame(paint, Crouch()), kFrame * 2);
        float td = clip.Add(Frame(paint, Lunge(), 30, 0, false, {}, {}, {{&g1, 70}, {&g2, 120}}), kFrame);
        sound(td, 29);
        for (int i = 0; i < r.hits; ++i) {
            bool down = i % 2 == 0;
            // Every third strike faces backwards, as if the hero had passed through the target.
            // Mirroring affects the body only, so the slash and spark stay at the impact point.
            float th = clip.Add(
                Frame(paint, down ? Strike(0.8f) : Rise(0.5f), 42, 0, i % 3 == 2,
                      [&, i, down](Canvas& c) {
                          P2 p = Impact();
                          float a = down ? 0.9f : -0.9f;
                          // Two capsules share one centre and angle: a wide, longer one in the rim
                          // colour, then a thinner, shorter one in the core colour, leaving a
                          // coloured edge around a bright blade line. The sign of the angle
                          // alternates with the strike direction.
                          c.Capsule(p.x - 18 * std::cos(a), p.y - 18 * std::sin(a), p.x + 18 * std::cos(a),
                                    p.y + 18 * std::sin(a), 2.5f * size, k.rim);
                          c.Capsule(p.x - 16 * std::cos(a), p.y - 16 * std::sin(a), p.x + 16 * std::cos(a),
                                    p.y + 16 * std::sin(a), 1.2f * size, k.core);
                          ImpactSpark(c, k, 7.f * size, seed + i);
                      },
                      {}, {{&g2, 60}}),
                kFrame * 1.5f);
            sound(th, SlashSound(i + 1));
            hit(th);
        }
        clip.Add(Frame(paint, Run(3.8f), 20, 0, false, {}, {}, {{&g2, 60}}), kFrame);
        break;
    }
    case Spin: {
        float t0 = clip.Add(Frame(paint, Windup(0.5f)), kFrame);
        sound(t0, 30);
        // A turn is suggested by two frames, one facing back and one facing forward, and the body
        // drifts 4 pixels further per hit. The hit falls on the forward frame, where the nearly
        // closed arc is drawn.
        for (int i = 0; i < r.hits; ++i) {
            clip.Add(Frame(paint, Strike(0.3f), 10 + i * 4.f, -2, true), kFrame);
            float th =
                clip.Add(Frame(paint, Strike(0.5f), 14 + i * 4.f, -2, false,
                               [&, i](Canvas& c) {
                                   float cx = kFootX + 14 + i * 4.f, cy = kFootY - 20;
                                   c.Arc(cx, cy, 16.f * size, 24.f * size, -kPi, kPi * 0.9f, k.rim, k.core);
                                   ImpactSpark(c, k, 8.f * size, seed + i);
                               }),
                         kFrame * 1.5f);
            sound(th, SlashSound(i));
            hit(th);
        }
        break;
    }
    case HeavySlam: {
        float t0 = clip.Add(Frame(paint, Raise()), kFrame * 2);
        sound(t0, 12);
        clip.Add(Frame(paint, Raise(), 0, 0, false,
                       [&](Canvas& c) {
                           // The look, pose and foot position passed here have to match those of
                           // the frame being drawn, or the glow would detach from the blade's end.
                           P2 tip = WeaponTip(kFootX, kFootY, look, Raise());
                           c.Glow(tip.x, tip.y, 16.f * size, WithAlpha(k.mid, 220));
                           Sparkles(c, tip.x, tip.y, 16, 0.3f, k, seed, 10);
                       }),
                 kFrame * 4);
        clip.Add(Frame(paint, Windup(), 10, 0), kFrame);
        for (int i = 0; i < r.hits; ++i) {
            float th = clip.Add(Frame(paint, Strike(1.f), 24, 0, false,
                                      [&, i](Canvas& c) {
                                          P2 p = Impact();
                                          SlashArc(c, kFootX + 36, kFootY - 26, 30.f * size, -1.6f, 1.4f,
                                                   8.f * size, k);
                                          Shockwave(c, p.x, kFootY, 42.f * size, 0.4f + 0.2f * i, k);
                                          Burst(c, p.x, p.y, 18.f * size, 0.35f, k, seed + i, 10);
                                      }),
                                kFrame * 3);
            sound(th, 20 + r.tier);
            hit(th);
            // Here each blow gets its own hit stop, whereas the other motions that use one raise
            // it once.
            clip.Event(th, "PlayerHitStop");
        }
        break;
    }
    case Thrust: {
        clip.Add(Frame(paint, Crouch()), kFrame * 2);
        for (int i = 0; i < r.hits; ++i) {
            // Spreads the stabs over three heights, repeating -6, 0, 6. The first lands at y = 106
            // - 24 = 82, then 88 and 94; the polygons and the spark use the same offset so they
            // stay together.
            float off = (i % 3 - 1) * 6.f;
            float ts = clip.Add(Frame(paint, Lunge(0.6f), 14, 0), kFrame);
            sound(ts, SlashSound(i + 2));
            float th = clip.Add(Frame(paint, Lunge(), 22, 0, false,
                                      [&, i, off](Canvas& c) {
                                          P2 p = Impact(-18 + off);
                                          c.FillPolygon({{kFootX + 34, p.y - 4.f * size},
                                                         {p.x + 18, p.y},
                                                         {kFootX + 34, p.y + 4.f * size}},
                                                        k.rim);
                                          c.FillPolygon({{kFootX + 40, p.y - 1.8f * size},
                                                         {p.x + 16, p.y},
                                                         {kFootX + 40, p.y + 1.8f * size}},
                                                        k.core);
                                          ImpactSpark(c, k, 6.f * size, seed + i, -18 + off);
                                      }),
                                kFrame * 1.5f);
            hit(th);
        }
        break;
    }
    case Wave: {
        for (int i = 0; i < r.hits; ++i) {
            bool down = i % 2 == 0;
            float ts = clip.Add(Frame(paint, down ? Windup() : LowGuard()), kFrame);
            sound(ts, r.element ? ElementSound(r.element, r.tier) : 29 + (i % 2));
            // The hero holds one pose for three frames while the wave moves on, so the figure
            // comes from the cache and only the effect is redrawn.
            for (int s = 0; s < 3; ++s) {
                float travel = (s + 1) / 3.f;
                float ft = clip.Add(Frame(paint, down ? Strike(0.8f) : Rise(0.5f), 4, 0, false,
                                          [&, i, travel, down](Canvas& c) {
                                              // The path ends exactly on the impact point: travel
                                              // of 1/3, 2/3 and 1 puts x at about 76.7, 93.3 and
                                              // 110.
                                              float x = kFootX + 16 + (kReach - 16) * travel, y = kFootY - 20;
                                              float a0 = down ? -1.3f : -1.3f, a1 = 1.3f;
                                              SlashArc(c, x - 10, y, 16.f * size, a0, a1, 6.f * size, k);
                                              if (r.element == 1)
                                                  Flame(c, x, y + 10, 12 * size, travel, k, seed + i);
                                              if (r.element == 2)
                                                  Bolt(c, x - 4, y - 14, x + 4, y + 14, k, seed + i);
                                              if (r.element == 3) Bubbles(c, x, y, 10, travel, k, seed + i);
                                              if (travel >= 1.f) {
                                                  ImpactSpark(c, k, 9.f * size, seed + i);
                                                  if (r.element)
                                                      ElementHit(c, r.element, r.tier, 0.5f, seed + i);
                                              }
                                          }),
                                    kFrame);
                // Damage is tied to the last step, when the wave arrives and the impact effects
                // above are shown. Raising it earlier would hurt the target before contact.
                if (s == 2) hit(ft);
            }
        }
        break;
    }
    case Cast: {
        float t0 = clip.Add(Frame(paint, Raise()), kFrame * 2);
        sound(t0, 12);
        // Three charging frames in the same pose; the glow radius grows through 8, 13 and 18 to
        // build up to the release.
        for (int g = 0; g < 3; ++g)
            clip.Add(Frame(paint, Raise(), 0, 0, false,
                           [&, g](Canvas& c) {
                               P2 tip = WeaponTip(kFootX, kFootY, look, Raise());
                               c.Glow(tip.x, tip.y, 8.f + g * 5.f, WithAlpha(k.mid, 230));
                               Sparkles(c, tip.x, tip.y, 14 + g * 4.f, g / 3.f, k, seed + g, 8);
                               if (r.element == 1) Flame(c, kFootX, kFootY, 14 + g * 4.f, g * 0.3f, k, seed);
                               if (r.element == 3) Bubbles(c, kFootX, kFootY - 10, 14, g / 3.f, k, seed, 8);
                           }),
                     kFrame * 1.5f);
        for (int i = 0; i < r.hits; ++i) {
            float th = clip.Add(
                Frame(paint, Strike(0.4f), 4, 0, false,
                      [&, i](Canvas& c) {
                          P2 p = Impact();
                          // Progress over the hits, reaching 1 on the last: 1/3, 2/3 and 1 for
                          // three hits. The division cannot meet a zero count, because the loop
                          // body would then not run.
                          float t = (i + 1.f) / r.hits;
                          if (r.element == 1) {
                              Flame(c, p.x, kFootY, 46 + i * 6.f, t, k, seed + i);
                              Flame(c, p.x - 14, kFootY, 26, t + 1, k, seed + i + 9);
                              Flame(c, p.x + 14, kFootY, 30, t + 2, k, seed + i + 17);
                          } else if (r.element == 2) {
                              Bolt(c, p.x - 10 + i * 8, 0, p.x + (i - 1) * 5, kFootY - 4, k, seed + i, 2.5f);
                              Bolt(c, p.x + 18 - i * 6, 6, p.x + 6, kFootY - 10, k, seed + i + 40, 1.5f);
                              Burst(c, p.x, kFootY - 8, 14, t, k, seed + i);
                          } else {
                              Splash(c, p.x, kFootY, 26, 44, 0.5f + 0.15f * i, k, seed + i);
                              Bubbles(c, p.x, p.y, 22, t, k, seed + i, 10);
                          }
                      }),
                kFrame * 2.5f);
            sound(th, ElementSound(r.element, r.tier));
            hit(th);
        }
        // Marks the start of the last release by stepping back over its 2.5 frame duration; keep
        // the two factors equal.
        clip.Event(clip.length() - kFrame * 2.5f, "PlayerHitStop");
        break;
    }
    case Uppercut: {
        clip.Add(Frame(paint, LowGuard()), kFrame * 2);
        for (int i = 0; i < r.hits; ++i) {
            // Each hit lifts the body 10 pixels more, giving -6 and then -16 for two hits, and the
            // arc climbs by the same amount. The airborne frame that follows continues from -16.
            float th = clip.Add(Frame(paint, Rise(0.5f), 16, -6.f - i * 10, false,
                                      [&, i](Canvas& c) {
                                          SlashArc(c, kFootX + 30, kFootY - 22 - i * 10, 22.f * size, -1.4f,
                                                   1.4f, 5.f * size, k);
                                          ImpactSpark(c, k, 8.f * size, seed + i, -22.f - i * 8);
                                      }),
                                kFrame * 2);
            sound(th, SlashSound(i + 3));
            hit(th);
        }
        clip.Add(Frame(paint, Airborne(), 12, -16), kFrame * 2);
        clip.Add(Frame(paint, Crouch(), 6, 0), kFrame * 2);
        break;
    }
    }
    // A short recovery back to the stance; the end event sits at its start so the stage
    // switches to "BattleWait" as the clip finishes.
    float tend = clip.Add(Frame(paint, guard), kFrame * 2);
    clip.Event(tend, "EndSkillAnim");
    return clip;
}

// Both variants share the same timing, so they are interchangeable in play: sound at 0.06 s,
// NormalPlayerAttack at 0.12 s and EndSlashAnim at 0.30 s. They differ in poses, arc angles and
// sound id.
ClipDef BuildSlash(Painter& paint, bool down) {
    ClipDef clip;
    clip.name = down ? "NormalDownSlash" : "NormalSlash";
    FxColors k = ColorsOf(Fx::None, 1);
    if (!down) {
        clip.Add(Frame(paint, Windup(0.5f)), kFrame);
        float ts = clip.Add(Frame(paint, Windup()), kFrame);
        clip.Event(ts, "SoundEffect", 13);
        float th = clip.Add(Frame(paint, Strike(0.2f), 6, 0, false,
                                  [&](Canvas& c) {
                                      SlashArc(c, kFootX + 24, kFootY - 24, 24, -1.9f, 1.2f, 5, k);
                                      ImpactSpark(c, k, 7, 3);
                                  }),
                            kFrame);
        clip.Event(th, "NormalPlayerAttack");
        // The follow-through redraws just the tail of the arc and makes it thinner, so the trail
        // dies away instead of vanishing at once.
        clip.Add(Frame(paint, Strike(0.9f), 6, 0, false,
                       [&](Canvas& c) { SlashArc(c, kFootX + 24, kFootY - 24, 24, 0.2f, 1.3f, 3, k); }),
                 kFrame * 2);
    } else {
        clip.Add(Frame(paint, LowGuard()), kFrame);
        float ts = clip.Add(Frame(paint, Crouch()), kFrame);
        clip.Event(ts, "SoundEffect", 14);
        float th = clip.Add(Frame(paint, Rise(0.2f), 6, -2, false,
                                  [&](Canvas& c) {
                                      SlashArc(c, kFootX + 24, kFootY - 22, 24, -1.3f, 1.6f, 5, k);
                                      ImpactSpark(c, k, 7, 5);
                                  }),
                            kFrame);
        clip.Event(th, "NormalPlayerAttack");
        clip.Add(Frame(paint, Rise(0.8f), 6, -2, false,
                       [&](Canvas& c) { SlashArc(c, kFootX + 24, kFootY - 22, 24, -1.4f, -0.4f, 3, k); }),
                 kFrame * 2);
    }
    float tend = clip.Add(Frame(paint, Stance()), kFrame * 2);
    clip.Event(tend, "EndSlashAnim");
    return clip;
}

// Stagger, kneel, then lie still for a second, 1.32 s in total. The clip raises no events, so
// nothing inside it signals its end.
ClipDef BuildDown(Painter& paint) {
    const HumanLook& look = paint.look;
    ClipDef clip;
    clip.name = "BattleDown";
    HumanPose hurt = Stance();
    hurt.lean = -0.35f, hurt.headTilt = -0.3f, hurt.armF = -0.3f, hurt.weaponAngle = 0.3f,
    hurt.eyesClosed = true;
    clip.Add(Frame(paint, hurt, -4, 0), 0.12f);
    HumanPose kneel = Crouch();
    kneel.hipY = 8, kneel.lean = 0.6f, kneel.headTilt = 0.4f, kneel.armF = 0.1f, kneel.weaponAngle = 0.2f,
    kneel.eyesClosed = true;
    clip.Add(Frame(paint, kneel, -4, 0), 0.2f);
    // Lying on the back: the standing figure turned a quarter.
    HumanPose lie = Relaxed();
    lie.eyesClosed = true, lie.armF = 1.2f, lie.weaponAngle = 1.5f;
    // Calls DrawBody directly because the figure has to be turned as pixels before it becomes a
    // picture, which Frame offers no step for.
    Canvas body = DrawBody(look, lie, 0, 0, false);
    Canvas flat(kW, kH);
    // Walks over destination pixels and looks up their source, so the turned figure has no holes.
    // The feet at (44, 106) land at (32, 106).
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Rotate a quarter turn about the feet so the head points back.
            int sx = int(kFootX + (y - kFootY) * 1.f) + 0, sy = int(kFootY - (x - (kFootX - 12)));
            if (sx >= 0 && sx < kW && sy >= 0 && sy < kH) flat.Put(x, y, body.Get(sx, sy));
        }
    clip.Add(MakePic(flat, kFootX, kFootY, true), 1.f);
    return clip;
}

} // namespace

HumanLook HeroLook() {
    HumanLook l;
    l.hair = MakeRamp(Rgb(0x8a5228));
    l.top = MakeRamp(Rgb(0x2f6fd8));
    l.legs = MakeRamp(Rgb(0x3e3a5a));
    l.boots = MakeRamp(Rgb(0x7a4a28));
    l.accent = MakeRamp(Rgb(0xe03a3a));
    l.metal = MakeRamp(Rgb(0xc4d0e4));
    l.scarf = true;
    l.weapon = Weapon::Sword;
    return l;
}

// Skill numbers start at 1, so number 8 reads table[7], the fire wave. The columns are motion,
// element, tier and hits. Keep the rows in step with kHeroSkillCount, since C++ pads a short table
// with empty recipes without complaint.
SkillRecipe HeroSkillRecipe(int no) {
    static const SkillRecipe table[kHeroSkillCount] = {
        {MultiSlash, 0, 1, 2}, {JumpSlam, 0, 1, 1},  {DashStrike, 0, 1, 2}, {Spin, 0, 1, 3},
        {HeavySlam, 0, 2, 1},  {Thrust, 0, 2, 3},    {Wave, 0, 2, 2},       {Wave, 1, 2, 2},
        {Wave, 2, 2, 2},       {Wave, 3, 2, 2},      {Uppercut, 0, 1, 2},   {MultiSlash, 0, 2, 3},
        {DashStrike, 0, 2, 3}, {Spin, 0, 3, 4},      {Cast, 1, 3, 3},       {Cast, 2, 3, 3},
        {Cast, 3, 3, 3},       {Thrust, 0, 2, 4},    {JumpSlam, 0, 2, 2},   {DashStrike, 0, 2, 4},
        {Wave, 0, 3, 3},       {HeavySlam, 0, 3, 2}, {MultiSlash, 5, 3, 5}, {DashStrike, 5, 3, 5},
        {Ultimate, 5, 3, 6},
    };
    // Unknown numbers get a plain one-hit slash, so BuildSkill still produces a complete clip with
    // a hit and an end event.
    if (no < 1 || no > kHeroSkillCount) return {MultiSlash, 0, 1, 1};
    return table[no - 1];
}

// One Painter serves the whole set, so stances and swings drawn for an early clip are reused by
// the later skills.
AnimDef BuildHero() {
    Painter paint{HeroLook(), {}};
    AnimDef a;
    {
        ClipDef c;
        c.name = "BattleDash";
        c.loop = true;
        for (int i = 0; i < 6; ++i)
            c.Add(Frame(paint, Run(i * kPi / 3)), 0.075f);
        a.clips.push_back(std::move(c));
    }
    {
        ClipDef c;
        c.name = "Wait";
        c.loop = true;
        for (int i = 0; i < 4; ++i)
            c.Add(Frame(paint, Relaxed(i == 1 || i == 2 ? 1.f : 0.f)), 0.25f);
        a.clips.push_back(std::move(c));
    }
    {
        ClipDef c;
        c.name = "BattleWait";
        c.loop = true;
        // The bob runs 0, 1, 1, 0 and loops, so two distinct figures make up a breathing cycle of
        // 0.72 s.
        for (int i = 0; i < 4; ++i)
            c.Add(Frame(paint, Stance(i == 1 || i == 2 ? 1.f : 0.f)), 0.18f);
        a.clips.push_back(std::move(c));
    }
    a.clips.push_back(BuildSlash(paint, false));
    a.clips.push_back(BuildSlash(paint, true));
    a.clips.push_back(BuildDown(paint));
    for (int i = 1; i <= kHeroSkillCount; ++i)
        a.clips.push_back(BuildSkill(paint, i));
    return a;
}

AnimDef BuildTownHero() {
    Painter paint{HeroLook(), {}};
    // Has to come before the first Frame call, because cached bodies do not record which weapon
    // they were drawn with.
    paint.look.weapon = Weapon::None;
    AnimDef a;
    ClipDef dash;
    dash.name = "Dash";
    dash.loop = true;
    for (int i = 0; i < 6; ++i) {
        HumanPose p = Run(i * kPi / 3);
        // Overrides the battle run's forward lean of 0.28 for a more upright jog; the legs and
        // arms keep the same stride.
        p.lean = 0.15f;
        dash.Add(Frame(paint, p), 0.08f);
    }
    ClipDef wait;
    wait.name = "Wait";
    wait.loop = true;
    for (int i = 0; i < 4; ++i)
        wait.Add(Frame(paint, Relaxed(i == 1 || i == 2 ? 1.f : 0.f)), 0.3f);
    a.clips.push_back(std::move(dash));
    a.clips.push_back(std::move(wait));
    return a;
}

} // namespace rw::art
