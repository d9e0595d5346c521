#pragma once
#include "art/ArtTypes.h"

namespace rw::art {

constexpr int kEnemyCount = 70;

enum class Family { Slime, Beast, Bug, Plant, Undead, Golem, Spirit, Knight, Mage, Dragon };
const char* FamilyName(Family f);

// What decides an enemy's picture: its family, its element (0 none, 1 fire, 2 thunder,
// 3 water, 6 poison) and whether it is a boss, plus a per-number variant.
struct EnemySpec {
    Family family = Family::Slime;
    int element = 0;
    bool boss = false;
};
EnemySpec EnemySpecOf(int enemyNo); // 1..70; numbers outside give a plain slime

// "Animations/Enemy<n>": "Wait", "Attack", "Skill" facing left (towards the hero), feet at
// the pivot.
AnimDef BuildEnemy(int enemyNo);

} // namespace rw::art
