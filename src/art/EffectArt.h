#pragma once
#include "art/ArtTypes.h"
#include <optional>
#include <string>

namespace rw::art {

constexpr int kRecoveryEffectCount = 12; // "Recovery1" .. "Recovery12"

// Animation sets by the name after "Animations/Effects/": "RecoveryEffect", "SmokeEffect", "HitSpark",
// "LevelUp", "SkillCutin", "StageLogo", "BossAppear", "ItemBox1".."ItemBox3"; "LevelUpJapanese" and
// "BossAppearJapanese" are the lettered ones in Japanese.
std::optional<AnimDef> EffectAnimation(const std::string& name);
// Sprites by the name after "Effects/": "Coin", "DropItem1".."DropItem4", "ItemBox1".."ItemBox3".
std::optional<Pic> EffectSprite(const std::string& name);

} // namespace rw::art
