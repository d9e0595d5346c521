#pragma once
#include "art/Canvas.h"

namespace rw::art {

enum class HairStyle { Spiky, Short, Long, Bun, Bald };
enum class Headwear { None, Helmet, Hood, WizardHat, Cap, Kerchief, Crown };
enum class Weapon { None, Sword, Staff, Spear, Axe, Bow };

// The look of a person drawn by the figure rig (hero, townsfolk, knights, mages, skeletons).
struct HumanLook {
    Ramp skin = MakeRamp(Rgb(0xf0c090));
    Ramp hair = MakeRamp(Rgb(0x7a4a2a));
    Ramp top = MakeRamp(Rgb(0x3a6ad0));
    Ramp legs = MakeRamp(Rgb(0x4a4060));
    Ramp boots = MakeRamp(Rgb(0x6a4028));
    Ramp accent = MakeRamp(Rgb(0xd03838)); // scarf, cape, belt or trim
    Ramp metal = MakeRamp(Rgb(0xb8c4d8));
    Ramp weaponTip = MakeRamp(Rgb(0x60d0ff)); // staff orb / spear head glow
    HairStyle hair_ = HairStyle::Spiky;
    Headwear head = Headwear::None;
    Weapon weapon = Weapon::None;
    bool scarf = false;
    bool cape = false;
    bool robe = false;     // long skirt over the legs
    bool skeleton = false; // bony limbs, skull head
    bool shield = false;
    bool beard = false;
    bool apron = false;
    float scale = 1.f; // 1 = the hero's size (about 40 logical pixels tall)
    float girth = 1.f; // body width factor
};

// Joint angles in radians measured from straight down, positive towards the facing side.
struct HumanPose {
    float hipX = 0, hipY = 0; // offset of the hip from its standing place
    float lean = 0;           // torso tilt forward
    float thighF = 0.1f, kneeF = -0.1f, thighB = -0.1f, kneeB = -0.1f;
    float armF = 0.3f, elbowF = 0.5f, armB = -0.2f, elbowB = 0.3f;
    float weaponAngle = 2.4f; // absolute direction of the blade/staff from the hand
    float headTilt = 0;
    float flutter = 0; // scarf and cape wave phase
    bool eyesClosed = false;
};

// Draws the figure facing right with its feet centred on (footX, footY).
void DrawHuman(Canvas& c, float footX, float footY, const HumanLook& look, const HumanPose& pose);
// The hand position of the front arm (for effects that start at the weapon).
P2 FrontHand(float footX, float footY, const HumanLook& look, const HumanPose& pose);
P2 WeaponTip(float footX, float footY, const HumanLook& look, const HumanPose& pose);

} // namespace rw::art
