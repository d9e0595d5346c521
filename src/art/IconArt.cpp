/*
 * Paints the item, skill and interface icons in code and wraps each finished canvas with MakePic.
 * An item or skill icon is built in two layers: a background on one canvas and the object on
 * another, which is outlined by itself and then blitted on top. Small integer kinds choose the
 * shape, rarity or element chooses the colours, and the item or skill number adds variation.
 * ItemKindFromName yields the same kind numbers that the weapon, armour and accessory painters
 * switch on, so the two sides have to change together.
 */
#include "art/IconArt.h"
#include "art/FxDraw.h"
#include "platform/Geometry.h"
#include <algorithm>
#include <cctype>
#include <cmath>

namespace rw::art {

namespace {

constexpr int kIcon = 32; // logical size of item and skill icons

// Rarity runs from 1 to 7 and is clamped before it indexes the table, so 0 gives the first
// material and 9 the last.
Ramp MaterialOf(int rarity) {
    static const uint32_t m[7] = {0x8a8078, 0xa8b0b8, 0xb8d0ec, 0xa890e0, 0xf0c040, 0xe04850, 0xe8fcff};
    return MakeRamp(Rgb(m[std::clamp(rarity, 1, 7) - 1]));
}

// Fills the 30 by 30 tile inside a one-pixel margin, then adds the rim and, from rarity 5 upwards,
// a stud in each corner.
void Frame(Canvas& c, int rarity) {
    Pixel rc = RarityColor(rarity);
    Pixel dark = Mix(rc, Rgb(0x14101c), 0.78f), mid = Mix(rc, Rgb(0x14101c), 0.6f);
    // Rounded square with an inner gradient lit from the top-left.
    for (int y = 1; y < kIcon - 1; ++y)
        for (int x = 1; x < kIcon - 1; ++x) {
            // In each 2 by 2 corner block this drops the three pixels that touch the outer row or
            // column. At the top left, (1,1), (1,2) and (2,1) stay empty while (2,2) is filled,
            // which rounds the corner.
            bool corner = (x < 3 || x > kIcon - 4) && (y < 3 || y > kIcon - 4) &&
                          ((x == 1 || x == kIcon - 2) || (y == 1 || y == kIcon - 2));
            if (corner) continue;
            float t = (x + y) / float(2 * kIcon);
            // The diagonal position is cut into steps of 0.2, giving flat bands instead of a
            // smooth blend. At x 16, y 16, t is 0.5, so a Bayer value of 0 gives floor(2.5) / 5,
            // or 0.4. A larger Bayer value lifts the pixel into the next band, which dithers the
            // border between bands.
            c.Put(x, y, Mix(mid, dark, std::floor((t + Bayer(x, y) * 0.15f) * 5) / 5));
        }
    Pixel rim = rarity == 7 ? Rgb(0xffffff) : Mix(rc, Rgb(0xffffff), 0.2f);
    for (int i = 3; i < kIcon - 3; ++i) {
        // At rarity 7 the hue climbs by 12 for each pixel, from 36 to 336 along the edge. The top
        // and left sides use the same i, so their colours mirror each other across the corner.
        Pixel top = rarity == 7 ? Hsv(i * 12.f, 0.6f, 1.f) : rim;
        c.Put(i, 1, top), c.Put(1, i, top);
        // The bottom and right sides are mixed with black, in keeping with the light from the top
        // left.
        c.Put(i, kIcon - 2, Mix(rc, Rgb(0x000000), 0.35f)),
            c.Put(kIcon - 2, i, Mix(rc, Rgb(0x000000), 0.35f));
    }
    // These four pixels bridge the rounded corners, since the loop above covers only 3 to 28 on
    // each side.
    c.Put(2, 2, rim), c.Put(kIcon - 3, kIcon - 3, Mix(rc, Rgb(0x000000), 0.35f));
    c.Put(kIcon - 3, 2, rc), c.Put(2, kIcon - 3, rc);
    if (rarity >= 5) {
        Ramp gem = MakeRamp(rarity == 7 ? Rgb(0x60f0ff) : rc);
        for (P2 p : {P2{4, 4}, P2{27, 4}, P2{4, 27}, P2{27, 27}})
            c.ShadedEllipse(p.x, p.y, 1.6f, 1.6f, gem);
    }
}

// Kinds 0 to 4 and 6 to 8 have their own case, and 5 reaches the dagger through default, as does
// any unknown number. The parts overlap on purpose: the guard is painted over the foot of the
// blade and the grip after it, so the joins stay hidden. Rarity also upgrades parts that are not
// metal, such as the grip from 5 upwards.
void DrawWeapon(Canvas& c, int kind, const Ramp& m, int rarity) {
    Ramp wood = MakeRamp(Rgb(0x7a4a28)), gold = MakeRamp(Rgb(0xe8b030));
    Ramp grip = rarity >= 5 ? MakeRamp(Rgb(0x5a2a6a)) : wood;
    switch (kind) {
    case 0: // sword
        c.ShadedPolygon({{9, 21}, {24, 6}, {26, 5}, {25, 8}, {11, 23}}, m);
        c.Line(11, 21, 24, 7, m[4]);
        c.ShadedCapsule(7, 19, 13, 25, 1.3f, gold);
        c.ShadedCapsule(5, 27, 9, 23, 1.2f, grip);
        c.ShadedEllipse(4.5f, 27.5f, 1.6f, 1.6f, gold);
        break;
    case 1: // axe
        c.ShadedCapsule(7, 27, 21, 8, 1.3f, wood);
        c.ShadedPolygon({{17, 6}, {25, 4}, {28, 12}, {24, 17}, {19, 12}}, m);
        c.Line(25, 5, 27, 12, m[4]);
        break;
    case 2: // spear
        c.ShadedCapsule(5, 28, 22, 10, 1.1f, wood);
        c.ShadedPolygon({{20, 9}, {27, 4}, {23, 12}}, m);
        c.ShadedPolygon({{19, 10}, {21, 8}, {23, 12}, {21, 13}}, gold);
        break;
    case 3: // staff
        c.ShadedCapsule(6, 28, 20, 11, 1.3f, wood);
        c.ShadedEllipse(23, 8, 4.5f, 4.5f, m);
        c.Glow(23, 8, 8, WithAlpha(m[3], 120));
        c.Put(21, 6, Rgb(0xffffff));
        break;
    case 4: { // bow
        for (int i = 0; i < 14; ++i) {
            float a = -kPi * 0.75f + i * (kPi * 0.5f / 13);
            float x = 26 + std::cos(a) * 20, y = 28 + std::sin(a) * 20;
            c.ShadedEllipse(x, y, 1.4f, 1.4f, rarity >= 4 ? m : wood);
        }
        c.Line(11.8f, 13.8f, 25.8f, 27.8f, Rgb(0xf0e8d8));
        c.ShadedCapsule(9, 25, 24, 10, 0.7f, MakeRamp(Rgb(0xc0a080)));
        c.ShadedPolygon({{23, 8}, {27, 6}, {25, 11}}, m);
        break;
    }
    case 6: // curved blade: scimitar, saber, katana
        c.ShadedPolygon({{9, 21}, {14, 12}, {20, 7}, {27, 4}, {23, 10}, {17, 16}, {11, 23}}, m);
        c.Line(12, 19, 25, 6, m[4]);
        c.ShadedCapsule(7, 19, 13, 25, 1.2f, gold);
        c.ShadedCapsule(5, 27, 9, 23, 1.2f, grip);
        break;
    case 7: // greatsword: a broad, long blade
        c.ShadedPolygon({{8, 20}, {24, 4}, {28, 3}, {27, 7}, {12, 24}}, m);
        c.Line(10, 21, 26, 5, m[4]);
        // A second, darker line along the lower edge, beside the bright one above, makes the blade
        // look broader than the plain sword's.
        c.Line(12, 22, 27, 7, m[1]);
        c.ShadedCapsule(5, 18, 14, 27, 1.5f, gold);
        c.ShadedCapsule(3, 29, 8, 24, 1.3f, grip);
        break;
    case 8: // club
        c.ShadedCapsule(6, 27, 16, 17, 1.6f, wood);
        // Below rarity 3 the head is wood like the handle, and only the studs show the material of
        // the rarity.
        c.ShadedCapsule(16, 17, 23, 9, 4.f, rarity >= 3 ? m : wood);
        for (P2 k : {P2{20, 9}, P2{24, 13}, P2{17, 14}})
            c.ShadedEllipse(k.x, k.y, 1.2f, 1.2f, m);
        break;
    default: // dagger
        c.ShadedPolygon({{12, 19}, {22, 9}, {23, 10}, {13, 20}}, m);
        c.ShadedPolygon({{16, 16}, {24, 8}, {20, 15}}, m);
        c.ShadedCapsule(9, 18, 14, 23, 1.3f, gold);
        c.ShadedCapsule(7, 25, 11, 21, 1.2f, grip);
        break;
    }
}

// Here m is the metal of the rarity and trim the colour derived from rarity and item number. The
// robe swaps their roles: trim covers the large surface and m only the collar and belt.
void DrawArmour(Canvas& c, int kind, const Ramp& m, const Ramp& trim) {
    switch (kind) {
    case 0: // breastplate
        c.ShadedPolygon({{8, 8}, {13, 6}, {16, 9}, {19, 6}, {24, 8}, {25, 15}, {22, 26}, {10, 26}, {7, 15}},
                        m);
        c.Line(16, 10, 16, 24, m[1]);
        c.ShadedCapsule(10, 17, 22, 17, 1.f, trim);
        break;
    case 1: // shield
        c.ShadedPolygon({{7, 6}, {25, 6}, {25, 16}, {16, 28}, {7, 16}}, m);
        c.ShadedPolygon({{11, 9}, {21, 9}, {21, 15}, {16, 23}, {11, 15}}, trim);
        c.ShadedEllipse(16, 14, 2.2f, 2.2f, m);
        break;
    case 2: // helmet
        c.ShadedEllipse(16, 16, 10, 9, m);
        // The ellipse gives the dome. Its lower part is wiped here, and the next polygon puts back
        // a brow and two cheek guards with the face opening between x 12 and 20.
        c.FillRect(7, 17, 19, 10, kClear);
        c.ShadedPolygon({{6, 16}, {26, 16}, {25, 24}, {20, 24}, {20, 19}, {12, 19}, {12, 24}, {7, 24}}, m);
        c.ShadedPolygon({{15, 4}, {18, 4}, {19, 12}, {14, 12}}, trim);
        break;
    case 3: // robe
        c.ShadedPolygon({{11, 5}, {21, 5}, {27, 27}, {5, 27}}, trim);
        c.ShadedPolygon({{13, 5}, {19, 5}, {18, 12}, {16, 14}, {14, 12}}, m);
        c.ShadedCapsule(9, 18, 23, 18, 1.f, m);
        break;
    default: { // leather vest
        // Leather is tinted with a little of the trim, so vests of different items do not all
        // share one brown.
        Ramp leather = MakeRamp(Mix(Rgb(0x8a5a30), trim[2], 0.3f));
        c.ShadedPolygon({{8, 8}, {13, 6}, {16, 10}, {19, 6}, {24, 8}, {24, 26}, {8, 26}}, leather);
        c.Line(16, 11, 16, 25, leather[0]);
        for (int y = 13; y < 25; y += 4)
            c.Put(15, y, m[3]), c.Put(17, y, m[3]);
        c.ShadedCapsule(8, 20, 24, 20, 0.9f, m);
        break;
    }
    }
}

// Kind 3 has no case of its own and is drawn as the charm by default. Cutting holes with kClear
// works because ItemIcon passes a separate canvas. Painted straight onto the frame, the same
// pixels would wipe the background.
void DrawAccessory(Canvas& c, int kind, const Ramp& m, const Ramp& gem) {
    switch (kind) {
    case 0: // ring
        c.Arc(16, 19, 5, 8, -kPi, kPi, m[1], m[3]);
        c.ShadedEllipse(16, 19, 7.5f, 7.5f, m);
        c.FillEllipse(16, 19.5f, 5, 5, kClear);
        // Writes the finger hole pixel by pixel. A squared distance below 20 is a radius of about
        // 4.47 around (16, 19.5): x 20, y 21 gives 18.25 and is cleared, while x 20, y 22 gives
        // 22.25 and is left alone.
        for (int y = 0; y < kIcon; ++y)
            for (int x = 0; x < kIcon; ++x)
                if ((x - 16) * (x - 16) + (y - 19.5f) * (y - 19.5f) < 20) c.Put(x, y, kClear);
        c.ShadedEllipse(16, 10, 4, 3.5f, gem);
        c.Put(15, 9, Rgb(0xffffff));
        break;
    case 1: // amulet
        // With y growing downwards, angles between 0 and pi lie in the lower half of the circle,
        // so the chain hangs in a curve and the pendant covers its lowest part.
        c.Arc(16, 8, 8, 9.5f, 0.2f, kPi - 0.2f, m[2], m[3]);
        c.ShadedPolygon({{16, 14}, {22, 20}, {16, 28}, {10, 20}}, m);
        c.ShadedEllipse(16, 20.5f, 3.2f, 3.8f, gem);
        break;
    case 2: // bracelet
        c.ShadedEllipse(16, 16, 10, 7, m);
        // The hole is centred one pixel above the band, leaving about 1.8 pixels of metal at the
        // back and 3.8 at the front, where the gems sit.
        c.FillEllipse(16, 15, 7, 4.2f, kClear);
        for (int y = 0; y < kIcon; ++y)
            for (int x = 0; x < kIcon; ++x) {
                // Distances are taken from pixel centres and divided by the hole's radii, so a sum
                // below 1 is inside. On row 15, x 22 gives about 0.88 and is cleared, while x 23
                // gives about 1.16 and stays.
                float dx = (x + 0.5f - 16) / 7.f, dy = (y + 0.5f - 15) / 4.2f;
                if (dx * dx + dy * dy < 1) c.Put(x, y, kClear);
            }
        for (int i = 0; i < 3; ++i)
            c.ShadedEllipse(10 + i * 6, 21.5f, 2, 2, gem);
        break;
    case 4: // feather
        c.ShadedPolygon({{8, 27}, {12, 16}, {20, 7}, {26, 4}, {24, 11}, {17, 20}}, gem);
        c.Line(8, 27, 24, 7, gem[0]);
        for (int i = 0; i < 4; ++i)
            c.Line(13 + i * 3, 20 - i * 3, 11 + i * 3, 15 - i * 3, gem[4]);
        break;
    case 5: // crown
        c.ShadedPolygon({{6, 24}, {6, 11}, {11, 17}, {16, 8}, {21, 17}, {26, 11}, {26, 24}}, m);
        c.ShadedEllipse(16, 20, 2.5f, 2.5f, gem);
        c.ShadedEllipse(9.5f, 21, 1.5f, 1.5f, gem), c.ShadedEllipse(22.5f, 21, 1.5f, 1.5f, gem);
        break;
    default: // charm
        c.Line(16, 3, 16, 10, m[3]);
        c.ShadedPolygon({{16, 9}, {24, 16}, {16, 28}, {8, 16}}, gem);
        c.Line(16, 11, 16, 25, gem[4]);
        break;
    }
}

} // namespace

// Guesses the drawing kind from words in the name, ignoring case. Type 1 is a weapon, 2 armour and
// 3 an accessory. The first matching line wins, so the order of the tests is part of the result:
// "War Axe" stops at axe and gives 1, and "Warhammer" stops at hammer and gives 8, before "war" is
// tried. The result is -1 when no word fits or the type is unknown, and a negative kind makes
// ItemIcon choose by item number.
int ItemKindFromName(int type, const std::string& englishName) {
    std::string n;
    // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
    // behaviour is undefined.
    for (char ch : englishName)
        n += char(std::tolower((unsigned char)ch));
    // Matches anywhere inside the name and not just on whole words, so "Crossbow" counts as a bow.
    // Check a new short word against longer names that contain it.
    auto has = [&](std::initializer_list<const char*> words) {
        for (auto w : words)
            if (n.find(w) != std::string::npos) return true;
        return false;
    };
    switch (type) {
    case 1:
        if (has({"dagger", "knife", "stinger", "fang"})) return 5;
        if (has({"cudgel", "club", "mace", "hammer"})) return 8;
        if (has({"axe", "cleaver"})) return 1;
        if (has({"spear", "lance", "pike"})) return 2;
        if (has({"staff", "rod", "wand"})) return 3;
        if (has({"bow"})) return 4;
        if (has({"scimitar", "saber", "katana", "falchion", "tongue"})) return 6;
        // Must stay ahead of the sword line, or "Greatsword" would match "sword" and lose its
        // broad blade.
        if (has({"great", "war", "slayer", "brand"})) return 7;
        if (has({"sword", "blade", "edge", "rapier", "cutter", "bane"})) return 0;
        return -1;
    case 2:
        if (has({"robe", "cloak", "mantle", "shroud", "coat"})) return 3;
        if (has({"aegis", "shield", "ward"})) return 1;
        if (has({"helm", "hat", "hood"})) return 2;
        // Comes before the metal words so that "Leather Armor" gives the vest, 4, and not the
        // breastplate.
        if (has({"tunic", "vest", "jerkin", "leather", "hide"})) return 4;
        if (has({"mail", "plate", "armor", "armour", "scale", "guard"})) return 0;
        return -1;
    case 3:
        if (has({"ring"})) return 0;
        if (has({"amulet", "pendant", "medal", "tear", "seal"})) return 1;
        if (has({"bracelet", "bangle"})) return 2;
        if (has({"feather", "clover"})) return 4;
        if (has({"crown", "tiara"})) return 5;
        if (has({"charm", "talisman"})) return 3;
        return -1;
    }
    return -1;
}

// Shared by the frame, the trim and the glow, so a change here recolours all three. The clamp
// treats values outside 1 to 7 as the nearest end.
Pixel RarityColor(int rarity) {
    static const uint32_t c[7] = {0x9a9aa0, 0x58c060, 0x4890f0, 0xb060f0, 0xf0a020, 0xf04848, 0x60f0f0};
    return Rgb(c[std::clamp(rarity, 1, 7) - 1]);
}

// Derives a look from the number alone. The type changes every ten numbers: 1 to 10 are weapons,
// 11 to 20 armour, 21 to 30 accessories, and 31 starts again with weapons. Rarity grows by integer
// division: 15 gives 1 + 98 / 100, still 1, while 16 gives 1 + 105 / 100, or 2. Number 100 reaches
// 7, and the clamp holds later numbers there.
ItemLook DefaultItemLook(int no) {
    ItemLook l;
    int block = (no - 1) / 10;
    l.type = block % 3 + 1;
    l.rarity = std::clamp(1 + (no - 1) * 7 / 100, 1, 7);
    return l;
}

// Stacks the icon from the back: frame, glow, object, sparkles. A look with a negative kind takes
// its shape from the item number, so the same number and look pick the same shape each time.
Pic ItemIcon(int no, const ItemLook& look) {
    Canvas c(kIcon, kIcon);
    Frame(c, look.rarity);
    Canvas obj(kIcon, kIcon);
    Ramp m = MaterialOf(look.rarity);
    Ramp trim = MakeRamp(HueShift(RarityColor(look.rarity), float(no % 3) * 25.f));
    // Since 47 and 360 share no factor, 360 consecutive numbers get 360 different hues, and
    // neighbours land far apart. Number 10 gives 470 % 360, or 110.
    Ramp gem = MakeRamp(Hsv(float((no * 47) % 360), 0.75f, 0.95f));
    switch (look.type) {
    case 1:
        // The fallback covers kinds 0 to 5 only. The curved blade, greatsword and club appear just
        // when the look asks for them.
        DrawWeapon(obj, look.kind >= 0 ? look.kind : no % 6, m, look.rarity);
        break;
    case 2:
        // The fallback stops at 3, so the leather vest needs an explicit kind.
        DrawArmour(obj, look.kind >= 0 ? look.kind : no % 4, m, trim);
        break;
    default:
        // Any type other than 1 or 2 ends up here. The fallback reaches the charm through 3 but
        // never the feather or the crown.
        DrawAccessory(obj, look.kind >= 0 ? look.kind : no % 4, m, gem);
        break;
    }
    // Outlining has to come before the blit, while the canvas holds nothing but the object.
    // Afterwards the frame would be part of the shape.
    obj.Outline();
    if (look.rarity >= 6) c.Glow(16, 16, 14, WithAlpha(RarityColor(look.rarity), 90));
    c.Blit(obj, 0, 0);
    if (look.rarity == 7) Sparkles(c, 16, 14, 12, 0.3f, ColorsOf(Fx::Holy), Hash("sparkle") + no, 4);
    return MakePic(c, 16, 16, false);
}

Pic ItemNoneIcon() {
    Canvas c(kIcon, kIcon);
    Frame(c, 1);
    // A question mark in the pixel style of the frame.
    static const char* q[] = {"..XXXX..", ".XX..XX.", "......XX", ".....XX.",
                              "....XX..", "....XX..", "........", "....XX.."};
    // Each cell of the 8 by 8 pattern becomes a 2 by 2 block, so the mark covers x 8 to 23 and y 7
    // to 22. The loops read exactly eight rows of eight characters, so an edited pattern must keep
    // that size.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (q[y][x] == 'X') c.FillRect(8 + x * 2, 7 + y * 2, 2, 2, Rgb(0xd8d8e0));
    return MakePic(c, 16, 16, false);
}

// A positive atkSkillNo makes this an attack icon and skillType is then ignored. Otherwise
// skillType picks between the healing cross and the cure signs. The effect chosen here colours
// both the badge and the glyph.
Pic SkillIcon(int no, const SkillLook& look) {
    Canvas c(kIcon, kIcon);
    // Badge colour by element (attack) or by cure (defence).
    Fx fx = Fx::None;
    int tier = 1;
    if (look.atkSkillNo > 0) {
        int a = look.atkSkillNo;
        fx = (a == 8 || a == 15)    ? Fx::Fire
             : (a == 9 || a == 16)  ? Fx::Thunder
             : (a == 10 || a == 17) ? Fx::Water
                                    : Fx::None;
        // The tier comes from the number range: 1 to 10 is tier 1, 11 to 20 tier 2, and 21 upwards
        // tier 3. Skills 8 and 15 are therefore both fire, at tiers 1 and 2.
        tier = a >= 21 ? 3 : a >= 11 ? 2 : 1;
        if (a >= 23) fx = Fx::Holy;
    } else {
        // Poison stands for every cure here, including type 3, which draws only a bolt on the
        // badge.
        fx = (look.skillType == 2 || look.skillType == 3 || look.skillType == 6) ? Fx::Poison : Fx::Heal;
    }
    FxColors k = ColorsOf(fx, tier);
    Ramp badge = MakeRamp(Mix(k.rim, Rgb(0x101018), 0.25f));
    c.ShadedEllipse(16, 16, 14.5f, 14.5f, badge);
    c.Arc(16, 16, 12.5f, 14.5f, -kPi, kPi, Mix(k.mid, Rgb(0xffffff), 0.3f), k.rim);
    Canvas g(kIcon, kIcon);
    Ramp glyph = MakeRamp(k.mid);
    if (look.atkSkillNo > 0) {
        switch (fx) {
        case Fx::Fire:
            Flame(g, 16, 25, 18, 0.3f, k, no);
            break;
        case Fx::Thunder:
            Bolt(g, 19, 5, 13, 27, k, no, 1.5f);
            break;
        case Fx::Water:
            g.ShadedPolygon({{16, 5}, {23, 17}, {21, 24}, {16, 26}, {11, 24}, {9, 17}}, glyph);
            // The round belly covers the lower part of the polygon, leaving its point on top to
            // form a drop.
            g.ShadedEllipse(16, 19, 7, 7, glyph);
            break;
        // Handles plain and holy attacks, as neither has a case of its own.
        default: {
            // Slashes: more strokes for stronger techniques.
            int strokes = std::clamp(1 + (look.atkSkillNo - 1) % 3 + (tier - 1), 1, 4);
            // The count cycles with the number, gains one per tier and stops at 4. Skill 5 gives 1
            // + 1 + 0, or 2 strokes, and skill 21 gives 1 + 2 + 2, cut from 5 to 4.
            for (int i = 0; i < strokes; ++i) {
                // Centres the group on the icon: two strokes sit at -2.5 and 2.5, three at -5, 0
                // and 5.
                float off = (i - (strokes - 1) / 2.f) * 5.f;
                g.Capsule(8 + off, 24, 24 + off, 8, 1.6f, k.rim);
                // The thinner core is one unit shorter at each end, so the rim colour shows all
                // around it.
                g.Capsule(9 + off, 23, 23 + off, 9, 0.7f, k.core);
            }
            if (tier >= 3) Sparkles(g, 16, 16, 10, 0.4f, k, no, 5);
            break;
        }
        }
    } else {
        if (fx == Fx::Heal) {
            g.ShadedPolygon({{13, 6},
                             {19, 6},
                             {19, 13},
                             {26, 13},
                             {26, 19},
                             {19, 19},
                             {19, 26},
                             {13, 26},
                             {13, 19},
                             {6, 19},
                             {6, 13},
                             {13, 13}},
                            glyph);
            if (look.skillType >= 4)
                g.ShadedEllipse(23, 23, 4, 4, MakeRamp(look.skillType == 4 ? Rgb(0xb060e0) : Rgb(0xf0d030)));
        } else {
            // A cure: a leaf for poison, a spark for paralysis, both for the double cure.
            if (look.skillType != 3)
                g.ShadedPolygon({{8, 24}, {12, 12}, {22, 7}, {24, 10}, {20, 20}}, MakeRamp(Rgb(0x60d060)));
            // Type 6 passes this test and the one above and so gets both signs, while 2 gets only
            // the leaf and 3 only the bolt.
            if (look.skillType != 2) Bolt(g, 22, 8, 16, 26, ColorsOf(Fx::Thunder), no, 1.2f);
        }
    }
    g.Outline();
    c.Blit(g, 0, 0);
    return MakePic(c, 16, 16, false);
}

// An empty slot is shown by the negative shade value, a darker inner disc and a half-transparent
// mark.
Pic SkillNoneIcon(bool attack) {
    Canvas c(kIcon, kIcon);
    Ramp socket = MakeRamp(attack ? Rgb(0x4a3a48) : Rgb(0x3a4450));
    c.ShadedEllipse(16, 16, 14.5f, 14.5f, socket, -0.3f);
    c.FillEllipse(16, 16, 11, 11, Mix(socket[0], Rgb(0x000000), 0.3f));
    c.Arc(16, 16, 11, 12, -kPi, kPi, socket[1], socket[3]);
    // A faint mark of the kind of button: a blade or a shield.
    Pixel mark = WithAlpha(socket[3], 120);
    if (attack)
        c.Capsule(11, 21, 21, 11, 1.2f, mark);
    else
        c.FillPolygon({{11, 10}, {21, 10}, {21, 16}, {16, 22}, {11, 16}}, mark);
    return MakePic(c, 16, 16, false);
}

// Names are compared exactly, including case. An unknown name gives an empty optional, so the
// caller has to check before using the picture.
std::optional<Pic> UiIcon(const std::string& name) {
    if (name == "White") {
        Canvas c(4, 4);
        c.Clear(Rgb(0xffffff));
        return MakePic(c, 2, 2, false);
    }
    if (name == "Star" || name == "StarOff") {
        Canvas c(12, 12);
        std::vector<P2> pts;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between radius 5.6 for the points and 2.4
            // for the notches. Starting at minus a quarter turn puts the first point straight up.
            float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 2.4f : 5.6f;
            pts.push_back({6 + std::cos(a) * r, 6.4f + std::sin(a) * r});
        }
        c.ShadedPolygon(pts, MakeRamp(name == "Star" ? Rgb(0xf8c830) : Rgb(0x585868)));
        c.Outline();
        return MakePic(c, 6, 6, false);
    }
    if (name == "Lock") {
        Canvas c(12, 12);
        Ramp m = MakeRamp(Rgb(0xe0b040));
        // From -pi to 0 is the upper half of the circle, so both ends of the shackle meet the top
        // edge of the body at y 5.
        c.Arc(6, 5, 2, 3.5f, -kPi, 0, m[2], m[3]);
        c.ShadedPolygon({{1.5f, 5}, {10.5f, 5}, {10.5f, 11}, {1.5f, 11}}, m);
        c.FillRect(5, 7, 2, 2, Rgb(0x402810));
        c.Outline();
        return MakePic(c, 6, 6, false);
    }
    if (name == "Equip") {
        Canvas c(12, 12);
        c.ShadedEllipse(6, 6, 5.6f, 5.6f, MakeRamp(Rgb(0xd83838)));
        static const char* e[] = {"XXXX", "X...", "XXX.", "X...", "XXXX"};
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 4; ++x)
                if (e[y][x] == 'X') c.Put(4 + x, 3 + y, Rgb(0xffffff));
        c.Outline();
        return MakePic(c, 6, 6, false);
    }
    if (name == "IconPoison" || name == "IconParalysis") {
        Canvas c(16, 16);
        bool poison = name == "IconPoison";
        c.ShadedEllipse(8, 8, 7, 7, MakeRamp(poison ? Rgb(0x8a3ab0) : Rgb(0xe0b020)));
        if (poison) {
            c.ShadedEllipse(6, 7, 2, 2, MakeRamp(Rgb(0xa0f060)));
            c.ShadedEllipse(10, 9, 2.4f, 2.4f, MakeRamp(Rgb(0xa0f060)));
            c.ShadedEllipse(7, 11, 1.4f, 1.4f, MakeRamp(Rgb(0xa0f060)));
        } else {
            // The last arguments are fixed, as this icon has no item or skill number to vary with.
            Bolt(c, 10, 2, 6, 14, FxColors{Rgb(0xffffff), Rgb(0xfff8a0), Rgb(0x806010)}, 7, 1.f);
        }
        c.Outline();
        return MakePic(c, 8, 8, false);
    }
    if (name == "TargetMarker") {
        Canvas c(16, 16);
        Ramp red = MakeRamp(Rgb(0xf04040));
        c.ShadedPolygon({{2, 3}, {14, 3}, {8, 13}}, red);
        c.FillPolygon({{5, 5}, {11, 5}, {8, 9}}, red[4]);
        c.Outline();
        return MakePic(c, 8, 0, false);
    }
    if (name == "Cursor" || name == "NextIcon") {
        Canvas c(name == "Cursor" ? 16 : 12, name == "Cursor" ? 16 : 12);
        float w = float(c.width());
        Ramp gold = MakeRamp(name == "Cursor" ? Rgb(0xf8d040) : Rgb(0xf0f0f0));
        // All corners derive from the canvas width, so one shape serves both sizes. Width 16 puts
        // the tip at (8, 14) and width 12 at (6, 10).
        c.ShadedPolygon({{1, w * 0.25f}, {w - 1, w * 0.25f}, {w / 2, w - 2}}, gold);
        c.Outline();
        return MakePic(c, w / 2, w - 1, false);
    }
    if (name == "ArrowLeft" || name == "ArrowRight") {
        Canvas c(24, 24);
        Ramp m = MakeRamp(Rgb(0xf0c860));
        c.ShadedPolygon({{4, 12}, {16, 2}, {16, 8}, {21, 8}, {21, 16}, {16, 16}, {16, 22}}, m);
        c.Outline();
        // Both arrows share the left-pointing drawing, so an edit to the polygon changes the pair
        // together.
        if (name == "ArrowRight") c.MirrorX();
        return MakePic(c, 12, 12, false);
    }
    if (name == "Coin") {
        Canvas c(12, 12);
        Ramp gold = MakeRamp(Rgb(0xf0b830));
        c.ShadedEllipse(6, 6, 5.5f, 5.5f, gold);
        c.FillRect(5, 3, 2, 6, gold[1]);
        c.Put(5, 3, gold[4]);
        c.Outline();
        return MakePic(c, 6, 6, false);
    }
    return std::nullopt;
}

} // namespace rw::art
