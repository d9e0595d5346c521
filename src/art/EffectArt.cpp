/*
 * Paints the recovery, smoke, hit, level-up, cut-in, banner, chest, drop and coin pictures in
 * code. EffectAnimation compares the requested name, calls a frame function with a progress value
 * that usually runs up to 1, and collects the results in named clips; EffectSprite returns a
 * single still the same way. A frame function starts from its own empty Canvas, paints from back
 * to front and passes the result to MakePic with a pivot. Nothing is kept between frames: movement
 * comes from progress alone, and scattered details come from seeds, so sharing a seed across
 * frames is what makes a particle look continuous.
 */
#include "art/EffectArt.h"
#include "art/FxDraw.h"
#include "art/HeroArt.h"
#include "art/IconArt.h"
#include "art/PixelFont.h"
#include "platform/Geometry.h"
#include <algorithm>
#include <cmath>

namespace rw::art {

namespace {

// --- recovery -----------------------------------------------------------------------------
struct HealStyle {
    // Selects the colours through ColorsOf, together with the tier.
    Fx fx;
    // Besides the colours it sets the particle count, 6 + 2 * tier, so tiers 1 to 3 give 8, 10 and
    // 12.
    int tier;
    bool cross;  // plus-shaped glyphs rising
    bool ring;   // a ring expanding at the feet
    bool leaves; // cure poison
    bool sparks; // cure paralysis
};

// By the skill table's recovery numbers: 1-4 heals of rising strength, 5 cures poison, 6
// paralysis, 7 both, 8 heals and cures; higher numbers repeat the heals.
HealStyle HealStyleOf(int n) {
    // The braces fill HealStyle in field order: colour, tier, cross, ring, leaves, sparks. Four
    // neighbouring bools would swap without a compile error if the fields were reordered.
    switch (n) {
    case 2:
        return {Fx::Heal, 2, true, true, false, false};
    case 3:
        return {Fx::Heal, 3, true, true, false, true};
    case 4:
        return {Fx::Holy, 3, true, true, false, true};
    case 5:
        return {Fx::Poison, 1, false, true, true, false};
    case 6:
        return {Fx::Thunder, 1, false, true, false, true};
    case 7:
        return {Fx::Poison, 2, false, true, true, true};
    case 8:
        return {Fx::Heal, 2, true, true, true, true};
    default:
        // Numbers from 9 wrap onto 1 to 4, so 9 looks like 1, 12 like 4 and 13 like 1 again; the
        // recursion is one call deep. The number 1, zero and negative numbers take the plain heal.
        return n > 8 ? HealStyleOf((n - 9) % 4 + 1) : HealStyle{Fx::Heal, 1, true, true, false, false};
    }
}

// Draws one moment of the effect, t running from 0 to 1. The seed has to be the same for the whole
// clip: the dice then repeat the same particles in each frame, and t only lifts them.
Pic RecoveryFrame(const HealStyle& st, float t, uint32_t seed) {
    Canvas c(64, 64);
    FxColors k = ColorsOf(st.fx, st.tier);
    float cx = 32, base = 56;
    // A flat ring spreading at the feet.
    if (st.ring) {
        // The ring grows from 10 by 3 to 24 by 6 while its alpha falls from 255 to about 102.
        float rx = 10 + 14 * t, ry = 3 + 3 * t;
        uint8_t a = uint8_t(255 * (1 - t * 0.6f));
        c.FillEllipse(cx, base, rx + 2, ry + 1.5f, WithAlpha(k.rim, a));
        c.FillEllipse(cx, base, rx, ry, WithAlpha(k.core, a));
        c.FillEllipse(cx, base, rx - 2, std::max(0.5f, ry - 1.5f), kClear);
        // Put overwrites, so this pass cuts the hole out of the ring, testing pixel centres
        // against the inner ellipse. It must run before the column and the particles are drawn, or
        // it would erase them too.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                float dx = (x + 0.5f - cx) / std::max(1.f, rx - 2),
                      dy = (y + 0.5f - base) / std::max(0.5f, ry - 1.5f);
                if (dx * dx + dy * dy < 1) c.Put(x, y, kClear);
            }
    }
    // A column of light rising through the body, brightest in the middle of the effect.
    float strength = std::sin(std::min(1.f, t * 1.3f + 0.15f) * kPi);
    // The strength starts near 0.45, peaks around t = 0.27 and has dropped to nothing by about t =
    // 0.65, so in the last frames just the ring and the particles remain.
    for (int y = 6; y < 58; ++y) {
        // Half a sine over the height: nothing at row 6, full at row 32, fading out again towards
        // row 58.
        float fade = std::sin((y - 6) / 52.f * kPi) * strength;
        for (int x = -9; x <= 9; ++x) {
            float a = fade * (1 - std::fabs(float(x)) / 10.f);
            // Where a reaches 0.45 the column is solid; below that the Bayer threshold drops
            // pixels, so the edges break up into a dither pattern. The alpha stays at 240 or less,
            // within a byte.
            if (a > Bayer(x + 32, y) * 0.45f)
                c.Blend(int(cx) + x, y,
                        WithAlpha(std::fabs(float(x)) < 3 ? k.core : k.mid, uint8_t(90 + 150 * a)));
        }
    }
    Dice d(seed);
    for (int i = 0; i < 6 + 2 * st.tier; ++i) {
        // Particles climb 40 pixels over the effect and wrap to the bottom after 50. An offset of
        // 30 starts at y = 22; at t = 0.6 it gives 54, wraps to 4 and shows at y = 48.
        float px = cx + d.Range(-17.f, 17.f), py = base - 4 - std::fmod(d.Range(0.f, 44.f) + t * 40, 50.f);
        // The order of the tests shares out the particles. With ten particles and all three kinds
        // on, crosses take the even ones, leaves 1 and 7, a bolt 5, and plain sparks 3 and 9.
        if (st.cross && i % 2 == 0) {
            // Both rim bars go down before the core bars. Each is one pixel larger on every side,
            // which leaves a border around the plus; a rim bar drawn later would cut through the
            // core.
            c.FillRect(int(px) - 2, int(py) - 4, 5, 9, k.rim);
            c.FillRect(int(px) - 4, int(py) - 2, 9, 5, k.rim);
            c.FillRect(int(px) - 1, int(py) - 3, 3, 7, k.core);
            c.FillRect(int(px) - 3, int(py) - 1, 7, 3, k.core);
        } else if (st.leaves && i % 3 == 1) {
            Canvas leaf(9, 9);
            leaf.ShadedPolygon({{1, 7}, {4, 1}, {8, 5}}, MakeRamp(Rgb(0x70e070)));
            leaf.Outline();
            c.Blit(leaf, int(px) - 4, int(py) - 4);
        } else if (st.sparks && i % 3 == 2) {
            Bolt(c, px + 2, py - 6, px - 2, py + 6, ColorsOf(Fx::Thunder), seed + i, 1.f);
        } else {
            Spark(c, px, py, 3.f, k);
        }
    }
    // The object is placed about the hero's head height: the pivot sits high in the picture so
    // the column reaches down to the feet.
    return MakePic(c, 32, 16, false);
}

// Six frames at t = 0, 0.2 up to 1, lasting 0.4 seconds together. Hashing the clip name gives its
// frames one seed, while clips of equal style still scatter their particles differently.
ClipDef RecoveryClip(const std::string& name, const HealStyle& st) {
    ClipDef clip;
    clip.name = name;
    for (int f = 0; f < 6; ++f)
        clip.Add(RecoveryFrame(st, f / 5.f, Hash(name)), 0.4f / 6);
    return clip;
}

// --- smoke ----------------------------------------------------------------------------------
Pic SmokeFrame(float t, uint32_t seed) {
    Canvas c(72, 64);
    Dice d(seed);
    Ramp smoke = MakeRamp(Rgb(0xd8d4e0));
    // The dice repeat per frame, so the nine puffs keep their angle and distance. Over the clip
    // they spread from 0.4 to 1.4 times that distance, rise 16 pixels and shrink to 40 percent.
    for (int i = 0; i < 9; ++i) {
        float a = d.Range(0.f, 2 * kPi), r = d.Range(4.f, 22.f) * (0.4f + t);
        float px = 36 + std::cos(a) * r, py = 44 + std::sin(a) * r * 0.5f - t * 16;
        float rr = d.Range(6.f, 11.f) * (1.f - t * 0.6f);
        Ramp s = smoke;
        // The fade is written into a copy of the ramp, since the shaded ellipse takes its colours
        // from there. The outline below uses the same alpha so that it does not outlast the puffs.
        for (auto& p : s.c)
            p.a = uint8_t(255 * (1 - t * 0.7f));
        c.ShadedEllipse(px, py, rr, rr * 0.9f, s);
    }
    c.Outline(WithAlpha(Rgb(0x605870), uint8_t(255 * (1 - t * 0.7f))));
    return MakePic(c, 36, 44, false);
}

// --- hit spark ------------------------------------------------------------------------------
// Where a slash lands: a bright cut across the enemy's front and a burst of shards.
Pic HitSparkFrame(float t, uint32_t seed) {
    Canvas c(48, 48);
    FxColors k = ColorsOf(Fx::None, 2);
    k.core = Rgb(0xffffff), k.mid = Rgb(0xfff0a0), k.rim = Rgb(0xf08020);
    // The cut shoots out and then shortens a little: half-length 9 at t = 0, about 16 at one
    // third, about 14 at two thirds. From t = 0.75 it is gone and the burst finishes alone.
    float len = 18.f * std::min(1.f, 0.5f + t * 1.5f) * (1.f - t * 0.3f);
    if (t < 0.75f) {
        c.Capsule(24 - len, 24 - len * 0.8f, 24 + len, 24 + len * 0.8f, 2.2f * (1.f - t), k.rim);
        c.Capsule(24 - len, 24 - len * 0.8f, 24 + len, 24 + len * 0.8f, 1.2f * (1.f - t), k.core);
    }
    Burst(c, 24, 24, 10.f + 10.f * t, t, k, seed, 8);
    return MakePic(c, 24, 24, false);
}

// --- level up -------------------------------------------------------------------------------
Pic LevelUpFrame(float t, float glow, uint32_t seed, bool japanese) {
    Canvas c(160, 64);
    FxColors k = ColorsOf(Fx::Holy, 3);
    // The glow goes down first so that the lettering stays crisp on top of it.
    if (glow > 0) c.Glow(80, 32, 70 * glow, WithAlpha(k.mid, 150));
    // The text size is a whole number, so the growth shows as one jump: t = 0, 0.25 and 0.5 use
    // size 2, while 0.75 and 1 use size 3.
    float scale = t < 1 ? 0.6f + 0.4f * t : 1.f;
    int sc = scale > 0.85f ? 3 : 2;
    const char* text = japanese ? "レベルアップ!" : "LEVEL UP!";
    int w = PixelTextWidth(text, sc);
    PixelText(c, 80 - w / 2, 32 - 7 * sc / 2, text, sc, Rgb(0xfffbd0), Rgb(0xf0a020), Rgb(0x502008));
    Sparkles(c, 80, 32, 60, t, k, seed, 10);
    return MakePic(c, 80, 32, false);
}

// --- skill cut-in ---------------------------------------------------------------------------
Pic CutinFrame(bool player, float slide) {
    const int W = 320, H = 80;
    Canvas c(W, H);
    // A slanted band with speed lines; the picture slides in from the side.
    Pixel bandA = player ? Rgb(0x2040a0) : Rgb(0x801020), bandB = player ? Rgb(0x60b0ff) : Rgb(0xff5040);
    // Distance still to slide: 240 pixels at slide 0.25, none at 1.
    float off = (1 - slide) * W;
    for (int y = 8; y < H - 8; ++y)
        for (int x = 0; x < W; ++x) {
            // Shifting each row by 0.3 pixels per line slants both ends: the top row starts about
            // 10 pixels in, and the bottom row stops about 9 short of the right edge.
            float sx = x - off + (y - H / 2) * 0.3f;
            if (sx < 0 || sx > W) continue;
            // Zero on the middle row and 1 at the band's edges. The next line cuts it into quarter
            // steps with dithered borders; even 1 plus the 0.2 of dither floors back to 1, so the
            // mix does not overshoot.
            float t = std::fabs(y - H / 2.f) / (H / 2.f - 8);
            c.Put(x, y, Mix(bandB, bandA, std::floor((t + Bayer(x, y) * 0.2f) * 4) / 4));
        }
    // A fixed seed per side keeps the streaks on their rows from frame to frame. They follow at
    // half the band's shift, which makes them seem to lie at another depth.
    Dice d(player ? 11 : 12);
    for (int i = 0; i < 18; ++i) {
        float y = d.Range(10.f, H - 10.f), x = d.Range(0.f, float(W)) + off * 0.5f, len = d.Range(20.f, 60.f);
        c.Line(x, y, x + len, y, WithAlpha(Rgb(0xffffff), uint8_t(d.Range(90, 200))));
    }
    c.FillRect(0, 7, W, 2, Rgb(0xffffff));
    c.FillRect(0, H - 9, W, 2, Rgb(0xffffff));
    if (player) {
        // The hero's face close up: a bust at four times the figure's size.
        Canvas bust(110, 62);
        HumanLook look = HeroLook();
        look.scale = 2.4f;
        HumanPose p;
        p.lean = 0.15f, p.armF = 1.1f, p.elbowF = 0.9f, p.weaponAngle = 2.9f, p.flutter = slide * 3;
        // The figure stands at y = 116 on a canvas 62 rows high, so just its upper part lands in
        // the picture.
        DrawHuman(bust, 48, 116, look, p);
        bust.Outline();
        c.Blit(bust, int(60 + off * 0.8f), 9);
    } else {
        // A glaring pair of eyes in the dark.
        Canvas eyes(150, 62);
        eyes.FillEllipse(75, 32, 74, 20, WithAlpha(Rgb(0x100008), 150));
        eyes.FillEllipse(75, 32, 60, 14, WithAlpha(Rgb(0x100008), 120));
        for (int e = 0; e < 2; ++e) {
            float ex = 40 + e * 70;
            float dir = e ? -1.f : 1.f; // both brows slant down towards the nose
            eyes.FillPolygon({{ex - 24, 30 - 6 * dir}, {ex + 22, 24 + 6 * dir}, {ex + 24, 34}, {ex - 20, 40}},
                             Rgb(0xffd830));
            eyes.FillPolygon({{ex - 14, 32}, {ex + 14, 30}, {ex + 12, 36}, {ex - 12, 38}}, Rgb(0xff8020));
            eyes.FillEllipse(ex + 2, 33, 4, 9, Rgb(0x200408));
            eyes.Put(int(ex), 29, Rgb(0xffffff));
        }
        eyes.Outline(Rgb(0x200408));
        c.Blit(eyes, int(90 + off * 0.8f), 9);
    }
    return MakePic(c, W / 2.f, H / 2.f, false);
}

// --- banners --------------------------------------------------------------------------------
Pic Banner(float open, bool boss, uint32_t seed, bool japanese = false) {
    const int W = 300, H = 60;
    Canvas c(W, H);
    // Half the unrolled width: 30 pixels at open = 0.2, the full 150 at 1.
    int half = int(W / 2 * open);
    Pixel top = boss ? Rgb(0xa01820) : Rgb(0x2a3a70), bottom = boss ? Rgb(0x500810) : Rgb(0x141c40);
    Pixel rim = boss ? Rgb(0xffd040) : Rgb(0xe8c070);
    for (int y = 10; y < H - 10; ++y)
        for (int x = W / 2 - half; x < W / 2 + half; ++x) {
            float t = (y - 10) / float(H - 20);
            // Ends fade out as the banner unrolls.
            float edge = std::min(x - (W / 2 - half), (W / 2 + half) - x) / 24.f;
            // Within 24 columns of either end a pixel survives only if its threshold does not
            // exceed the distance share, so the ends thin out in a dither pattern instead of
            // turning translucent.
            if (edge < 1.f && Bayer(x, y) > edge) continue;
            c.Put(x, y, Mix(top, bottom, std::floor((t + Bayer(x, y) * 0.2f) * 5) / 5));
        }
    for (int x = W / 2 - half; x < W / 2 + half; ++x)
        c.Put(x, 10, rim), c.Put(x, H - 11, rim), c.Put(x, 12, WithAlpha(rim, 120));
    // The lettering and the emblems wait for the fully open banner, as they are placed for its
    // full width.
    if (boss && open >= 1) {
        const char* text = japanese ? "キケン!" : "WARNING";
        int w = PixelTextWidth(text, 3);
        PixelText(c, W / 2 - w / 2, H / 2 - 10, text, 3, Rgb(0xffffff), Rgb(0xffc030), Rgb(0x400008));
        Sparkles(c, W / 2.f, H / 2.f, 120, 0.5f, ColorsOf(Fx::Fire), seed, 6);
    } else if (!boss && open >= 1) {
        // Emblems at both ends frame the stage name the scene writes in the middle.
        for (float ex : {24.f, W - 24.f}) {
            c.ShadedPolygon({{ex, 14}, {ex + 8, 30}, {ex, 46}, {ex - 8, 30}}, MakeRamp(Rgb(0xf0c050)));
            c.FillEllipse(ex, 30, 2.5f, 2.5f, Rgb(0x60d0ff));
        }
    }
    return MakePic(c, W / 2.f, H / 2.f, false);
}

// --- treasure boxes and drops ----------------------------------------------------------------
Ramp BoxRamp(int n) {
    switch (n) {
    case 1:
        return MakeRamp(Rgb(0x48a858)); // HP box
    case 2:
        return MakeRamp(Rgb(0x3c78d8)); // SP box
    default:
        return MakeRamp(Rgb(0xa86a30)); // item box
    }
}

// Draws box n with the lid from 0 (closed) to 1 (open); a shine above 0 adds sparkles at that
// progress. An open lid is painted before the body so that the chest front covers its lower edge.
Pic BoxFrame(int n, float lid, float shine) {
    Canvas c(40, 40);
    Ramp wood = BoxRamp(n), gold = MakeRamp(Rgb(0xf0c040)), iron = MakeRamp(Rgb(0x8a8aa0));
    // The chest: a plank body with iron corners and a gold band, a barrel lid on top.
    if (lid > 0) { // the open lid tips back behind the box, the inside glows
        c.ShadedEllipse(20 - lid * 3, 20 - lid * 8, 14, 4 + lid * 3, wood, -0.2f);
        c.FillEllipse(20, 21, 13, 3, Rgb(0x201008));
        c.Glow(20, 18, 8 + 12 * lid, WithAlpha(Rgb(0xfff0a0), 230));
    }
    c.ShadedPolygon({{6, 21}, {34, 21}, {34, 36}, {6, 36}}, wood);
    for (int y = 25; y < 36; y += 4)
        c.Line(7, float(y), 33, float(y), wood[1]);
    c.ShadedPolygon({{6, 21}, {9, 21}, {9, 36}, {6, 36}}, iron);
    c.ShadedPolygon({{31, 21}, {34, 21}, {34, 36}, {31, 36}}, iron);
    if (lid <= 0) {
        // Closed: a rounded lid whose front edge meets the body.
        Canvas top(40, 40);
        // The lid is half an ellipse, made on a canvas of its own because clearing the lower half
        // directly on the picture would wipe out the body already drawn there.
        top.ShadedEllipse(20, 21, 14, 8, wood);
        for (int y = 21; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                top.Put(x, y, kClear);
        c.Blit(top, 0, 0);
        c.ShadedPolygon({{6, 20}, {34, 20}, {34, 23}, {6, 23}}, gold);
        c.ShadedPolygon({{17, 13}, {23, 13}, {23, 20}, {17, 20}}, gold);
        c.ShadedPolygon({{17, 21}, {23, 21}, {23, 28}, {17, 28}}, gold);
        c.FillRect(19, 24, 2, 3, Rgb(0x402810));
    }
    // Which box it is: a red cross (HP), a blue drop (SP), a gem (item).
    if (n == 1) c.FillRect(11, 28, 5, 2, Rgb(0xff5050)), c.FillRect(12, 27, 3, 4, Rgb(0xff5050));
    if (n == 2) c.ShadedEllipse(13.5f, 29, 2, 2.2f, MakeRamp(Rgb(0x80e0ff)));
    if (n == 3) c.ShadedPolygon({{13.5f, 26}, {16, 29}, {13.5f, 32}, {11, 29}}, MakeRamp(Rgb(0xe050e0)));
    // The outline precedes the sparkles so that they do not get a dark ring.
    c.Outline();
    if (shine > 0) Sparkles(c, 20, 18, 14, shine, ColorsOf(Fx::Holy), 40 + n, 3);
    return MakePic(c, 20, 37, false);
}

// Numbers outside 1 to 4 are clamped for the cloth colour, which keeps the table index valid. The
// gem takes rarity 1, 3, 5 or 7 for n = 1 to 4; from 3 there is a glow, and 4 adds sparkles.
Pic DropItem(int n) {
    // A pouch that grows grander with the drop's rarity group: cloth, leather, silver, gold.
    static const uint32_t col[4] = {0xb09070, 0x4a80d0, 0xb060e0, 0xf0b030};
    Canvas c(28, 28);
    Ramp m = MakeRamp(Rgb(col[std::clamp(n, 1, 4) - 1]));
    if (n >= 3) c.Glow(14, 16, 13, WithAlpha(m[3], 150));
    c.ShadedEllipse(14, 18, 9, 8, m);
    c.ShadedPolygon({{9, 10}, {19, 10}, {17, 13}, {11, 13}}, m);
    c.ShadedCapsule(9, 12, 19, 12, 1.2f, MakeRamp(Rgb(0x704020)));
    c.ShadedEllipse(14, 19, 3, 3, MakeRamp(RarityColor(n * 2 - 1)));
    c.Outline();
    if (n == 4) Sparkles(c, 14, 14, 12, 0.4f, ColorsOf(Fx::Holy), 77, 5);
    return MakePic(c, 14, 24, false);
}

Pic CoinSprite() {
    Canvas c(14, 14);
    Ramp gold = MakeRamp(Rgb(0xf0b830));
    c.ShadedEllipse(7, 7, 6, 6, gold);
    c.FillRect(6, 4, 2, 6, gold[1]);
    c.Put(6, 4, gold[4]);
    c.Outline();
    return MakePic(c, 7, 7, false);
}

} // namespace

// Names are tested one after another and the first match returns its finished set; an unmatched
// name ends in nullopt. Clip and event names are plain strings, so whoever plays or listens for
// them must use the same spelling.
std::optional<AnimDef> EffectAnimation(const std::string& name) {
    AnimDef a;
    if (name == "RecoveryEffect") {
        for (int n = 1; n <= kRecoveryEffectCount; ++n)
            a.clips.push_back(RecoveryClip("Recovery" + std::to_string(n), HealStyleOf(n)));
        a.clips.push_back(RecoveryClip("ItemRecovery1", {Fx::Heal, 1, true, true, false, false}));
        a.clips.push_back(RecoveryClip("ItemRecovery2", {Fx::Water, 1, false, true, false, false}));
        return a;
    }
    if (name == "SmokeEffect") {
        ClipDef c;
        c.name = "Smoke";
        for (int f = 0; f < 7; ++f)
            c.Add(SmokeFrame(f / 6.f, Hash("smoke")), 0.07f);
        // The event sits one frame before the end, at 0.42 of 0.49 seconds, so it comes up while
        // the last, faintest picture is showing. A new frame time has to be changed here as well.
        c.Event(c.length() - 0.07f, "HideSmoke");
        a.clips.push_back(std::move(c));
        return a;
    }
    if (name == "HitSpark") {
        ClipDef c;
        c.name = "Spark";
        // Adding f to the seed scatters the shards anew in each frame, unlike the smoke, whose
        // puffs must stay recognisable.
        for (int f = 0; f < 4; ++f)
            c.Add(HitSparkFrame(f / 3.f, Hash("hitspark") + f), 0.05f);
        c.Event(c.length() - 0.05f, "HideSpark");
        a.clips.push_back(std::move(c));
        return a;
    }
    // "...Japanese" names carry the same pictures lettered in Japanese.
    const std::string jaSuffix = "Japanese";
    // The flag alone does not make a name valid: a suffixed name that the tests below do not list
    // still ends in nullopt.
    bool japanese = name.size() > jaSuffix.size() && name.ends_with(jaSuffix);
    if (name == "LevelUp" || name == "LevelUpJapanese") {
        ClipDef show;
        show.name = "Show";
        for (int f = 0; f < 5; ++f)
            show.Add(LevelUpFrame(f / 4.f, 1.f - f / 5.f, 90 + f, japanese), 0.07f);
        ClipDef wait;
        wait.name = "Wait";
        wait.loop = true;
        // The waiting loop shows full-size text with the glow switching between 0.15 and 0.3, and
        // new sparkle seeds make it twinkle.
        for (int f = 0; f < 4; ++f)
            wait.Add(LevelUpFrame(1.f, f % 2 ? 0.3f : 0.15f, 100 + f, japanese), 0.15f);
        a.clips.push_back(std::move(show));
        a.clips.push_back(std::move(wait));
        return a;
    }
    if (name == "SkillCutin") {
        for (bool player : {true, false}) {
            ClipDef c;
            c.name = player ? "PlayerSkillCutin" : "EnemySkillCutin";
            // Starts at 1 because slide 0 would leave the band almost wholly outside the picture.
            // After the four quick steps the finished picture is held for a second.
            for (int f = 1; f <= 4; ++f)
                c.Add(CutinFrame(player, f / 4.f), 0.05f);
            c.Add(CutinFrame(player, 1.f), 1.f);
            a.clips.push_back(std::move(c));
        }
        return a;
    }
    if (name == "StageLogo" || name == "BossAppear" || name == "BossAppearJapanese") {
        bool boss = name != "StageLogo";
        ClipDef c;
        c.name = "Show";
        // Starts at 1 since a banner with open = 0 has no width and would be an empty frame.
        for (int f = 1; f <= 5; ++f)
            c.Add(Banner(f / 5.f, boss, 7, japanese), 0.06f);
        c.Add(Banner(1.f, boss, 7, japanese), 1.f);
        a.clips.push_back(std::move(c));
        return a;
    }
    // The length is tested before the digit is read, so the index is in range, and the digit test
    // limits the box to 1 to 3.
    if (name.rfind("ItemBox", 0) == 0 && name.size() == 8 && name[7] >= '1' && name[7] <= '3') {
        int n = name[7] - '0';
        ClipDef wait;
        wait.name = "Wait";
        wait.loop = true;
        wait.Add(BoxFrame(n, 0, 0), 0.8f);
        // A short sparkle after 0.8 quiet seconds makes the waiting box glint.
        wait.Add(BoxFrame(n, 0, 0.5f), 0.12f);
        ClipDef open;
        open.name = "Open";
        for (int f = 1; f <= 4; ++f)
            open.Add(BoxFrame(n, f / 4.f, f / 4.f), 0.08f);
        a.clips.push_back(std::move(wait));
        a.clips.push_back(std::move(open));
        return a;
    }
    return std::nullopt;
}

// Gives the still pictures by exact name, nullopt for others. A box here is the closed one without
// sparkles, the same picture that opens its waiting clip.
std::optional<Pic> EffectSprite(const std::string& name) {
    if (name == "Coin") return CoinSprite();
    if (name.rfind("DropItem", 0) == 0 && name.size() == 9 && name[8] >= '1' && name[8] <= '4')
        return DropItem(name[8] - '0');
    if (name.rfind("ItemBox", 0) == 0 && name.size() == 8 && name[7] >= '1' && name[7] <= '3')
        return BoxFrame(name[7] - '0', 0, 0);
    return std::nullopt;
}

} // namespace rw::art
