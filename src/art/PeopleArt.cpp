/*
 * Builds animated townsfolk from a person number. LookOf turns the number into a town, a role and
 * a fixed set of colours and clothes; the pose functions give limb angles for a moment of standing
 * or walking; PersonFrame draws one look in one pose. The two builders gather those frames into
 * clips, and because both go through LookOf a person looks the same in either set.
 */
#include "art/PeopleArt.h"
#include "art/Humanoid.h"
#include "platform/Geometry.h"
#include <cmath>
#include <string>

namespace rw::art {

namespace {

HumanLook LookOf(int n) {
    // n = 8 gives town 2, role 2. n must be 1 to 24, since town indexes tables of four entries.
    int town = (n - 1) / 6 + 1, role = (n - 1) % 6 + 1;
    // Seeded by the number, so the look is repeatable. The draws below share one sequence: adding
    // or moving one changes the later picks.
    Dice d(Hash("People" + std::to_string(n)));
    HumanLook l;
    // Each town dresses in its own colours: meadow greens, desert sands, snow furs, city blues.
    static const uint32_t townTop[4] = {0x5a9a48, 0xd0a060, 0x8a5a48, 0x4a5aa0};
    static const uint32_t townAccent[4] = {0xe0c050, 0x3a8ab0, 0xe8e8f0, 0xd0a040};
    // The town's colour, turned a different way for each role so neighbours never match.
    Pixel top = HueShift(Rgb(townTop[town - 1]), (role - 1) * 47.f - 110.f + d.Range(-8.f, 8.f));
    l.top = MakeRamp(top);
    l.accent = MakeRamp(Rgb(townAccent[town - 1]));
    l.legs = MakeRamp(Mix(top, Rgb(0x302838), 0.6f));
    l.boots = MakeRamp(Rgb(0x5a3a24));
    static const uint32_t hair[6] = {0x3a2418, 0x8a5228, 0xe0c070, 0x202028, 0xc05a30, 0xd8d8e0};
    l.hair = MakeRamp(Rgb(hair[d.Range(0, 5)]));
    static const uint32_t skin[4] = {0xf0c898, 0xe0a878, 0xb87850, 0xf8dcc0};
    l.skin = MakeRamp(Rgb(skin[d.Range(0, 3)]));
    l.hair_ = HairStyle(d.Range(0, 3));
    // Roles override the defaults set above, so this has to stay after them.
    switch (role) {
    case 1: // provisions: apron and kerchief
        l.apron = true;
        l.head = Headwear::Kerchief;
        l.girth = 1.15f;
        break;
    case 2: // item-box keeper: stout, cap, beard
        l.head = Headwear::Cap;
        l.beard = true;
        l.girth = 1.25f;
        l.hair_ = HairStyle::Short;
        break;
    case 3: // rumor monger: hooded cloak
        l.head = Headwear::Hood;
        l.top = MakeRamp(Mix(top, Rgb(0x40304a), 0.5f));
        l.cape = true;
        break;
    case 4: // librarian: robe and long hair
        l.robe = true;
        l.top = MakeRamp(HueShift(Rgb(0x7a4aa0), float(town * 20)));
        l.hair_ = HairStyle::Long;
        break;
    case 5: // priest: white robe with gold trim
        l.robe = true;
        l.top = MakeRamp(Rgb(0xe8e4f0));
        l.accent = MakeRamp(Rgb(0xe0b040));
        l.hair_ = HairStyle::Bald;
        l.beard = town % 2 == 1;
        l.hair = MakeRamp(Rgb(0xd8d8e0));
        break;
    default: // resident: a child in the meadow, a guard in the city, others plain
        if (town == 1) l.scale = 0.78f, l.hair_ = HairStyle::Bun;
        if (town == 4) l.head = Headwear::Helmet, l.weapon = Weapon::Spear, l.metal = MakeRamp(Rgb(0xc0c8d8));
        if (town == 3) l.head = Headwear::Cap, l.accent = MakeRamp(Rgb(0xc04040));
        break;
    }
    return l;
}

HumanPose Standing(float bob) {
    HumanPose p;
    p.hipY = bob * 0.5f;
    p.thighF = 0.06f, p.kneeF = -0.03f, p.thighB = -0.06f, p.kneeB = -0.02f;
    p.armF = 0.15f + bob * 0.05f, p.elbowF = 0.3f, p.armB = -0.12f, p.elbowB = 0.25f;
    p.weaponAngle = 3.0f;
    p.flutter = bob;
    return p;
}

HumanPose Walking(float phase) {
    HumanPose p;
    // The legs swing in opposition, and a knee bends further while its own thigh is behind. At a
    // quarter turn s = 1: the thighs are at 0.45 and -0.45, the front knee at -0.1 and the back
    // knee at -0.6.
    float s = std::sin(phase);
    p.lean = 0.08f;
    p.hipY = -std::fabs(std::cos(phase)) * 0.8f;
    p.thighF = 0.45f * s, p.kneeF = -0.5f * std::max(0.f, -s) - 0.1f;
    p.thighB = -0.45f * s, p.kneeB = -0.5f * std::max(0.f, s) - 0.1f;
    p.armF = -0.35f * s + 0.1f, p.elbowF = 0.4f, p.armB = 0.35f * s, p.elbowB = 0.4f;
    p.weaponAngle = 3.0f;
    p.flutter = phase;
    return p;
}

Pic PersonFrame(const HumanLook& l, const HumanPose& p) {
    // The point (28, 60) is both where the figure is drawn and the picture's anchor; change the
    // two together or the person shifts against the ground.
    Canvas c(64, 64);
    DrawHuman(c, 28, 60, l, p);
    c.Outline();
    return MakePic(c, 28, 60, true);
}

ClipDef StandClip(const HumanLook& l, const std::string& name, float period) {
    ClipDef c;
    c.name = name;
    c.loop = true;
    // The bob runs 0, 1, 1, 0, so the loop closes without a jump.
    for (int i = 0; i < 4; ++i)
        c.Add(PersonFrame(l, Standing(i == 1 || i == 2 ? 1.f : 0.f)), period);
    return c;
}

} // namespace

AnimDef BuildPeople(int n) {
    HumanLook l = LookOf(n);
    AnimDef a;
    a.clips.push_back(StandClip(l, "People" + std::to_string(n), 0.3f));
    ClipDef walk;
    walk.name = "Walk";
    walk.loop = true;
    // Six steps of 60 degrees make one full stride; a seventh would repeat the first frame.
    for (int i = 0; i < 6; ++i)
        walk.Add(PersonFrame(l, Walking(i * kPi / 3)), 0.1f);
    a.clips.push_back(std::move(walk));
    a.clips.push_back(StandClip(l, "Wait", 0.3f));
    return a;
}

AnimDef BuildAllPeople() {
    AnimDef a;
    for (int n = 1; n <= kPeopleCount; ++n)
        a.clips.push_back(StandClip(LookOf(n), "People" + std::to_string(n), 0.3f));
    return a;
}

} // namespace rw::art
