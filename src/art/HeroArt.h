#pragma once
#include "art/ArtTypes.h"
#include "art/Humanoid.h"

namespace rw::art {

constexpr int kHeroSkillCount = 25;

HumanLook HeroLook();
AnimDef BuildHero();     // "Animations/Hero"
AnimDef BuildTownHero(); // "Animations/TownHero"

// How each attack skill animation plays: its hits and events are what the fighter counts on.
struct SkillRecipe {
    int motion;  // SkillMotion
    int element; // 0 none, 1 fire, 2 thunder, 3 water, 5 holy
    int tier;    // 1..3, the skill's strength
    int hits;
};
SkillRecipe HeroSkillRecipe(int skillNo);

} // namespace rw::art
