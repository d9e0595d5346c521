// The enemy's side of a hit: the attack table, enemy damage and criticals, the hero's
// defence step, bad states and recovery shares.
#include "core/rules/BattleMasterData.h"
#include "platform/Random.h"
#include "rules_frequency.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace rw {
namespace {

using BMD = BattleMasterData;
using test::FrequencyNear;

// With no option present, neither the percentage cut nor the special cut can act, so a changed
// number must come from another step.
const OptionList kNoOptions;

// The attack table, written down by property rather than by row.
const std::set<int> kSkills = {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 42, 48, 50, 53};
// Independent of the attack type: 20, 41, 43 and 45 ignore defence without being in kSkills. Every
// attack in kFixed is in this set, while 20 and 31 are here with a scaled roll.
const std::set<int> kIgnoresDefence = {20, 26, 28, 31, 37, 38, 41, 42, 43, 45, 48, 53};
const std::set<int> kFire = {16, 18, 21, 32, 33, 39};
const std::set<int> kThunder = {22, 24, 29, 30, 35};
const std::set<int> kWater = {15, 23, 25, 34, 49, 50};
// Attack number to rate in percent. No number is in both this map and kParalysis, so one attack
// brings at most one bad state.
const std::map<int, int> kPoison = {{5, 40}, {7, 40}, {9, 40}, {11, 50}, {44, 50}, {46, 75}, {51, 65}};
const std::map<int, int> kParalysis = {{6, 40}, {8, 50}, {10, 50}, {12, 50}, {13, 50}, {40, 60}, {52, 65}};
const std::map<int, int> kFixed = {{26, 350},  {28, 360}, {37, 600}, {38, 340}, {41, 750},
                                   {42, 4599}, {43, 600}, {45, 650}, {48, 500}, {53, 900}};
// Kept as float because the result is cut to an int. A roll of 100 × 1.15f rounds to 115 in float,
// while the same product in double stays just under 115 and would be cut to 114.
const std::map<int, float> kFactor = {
    {1, 1.2f},  {2, 1.2f},  {3, 1.2f},  {4, 1.2f},   {14, 1.3f},  {17, 1.3f},  {18, 1.3f},
    {19, 1.3f}, {20, 1.3f}, {21, 1.1f}, {22, 1.1f},  {23, 1.1f},  {24, 1.15f}, {25, 1.2f},
    {27, 1.3f}, {29, 1.3f}, {30, 1.2f}, {31, 1.3f},  {32, 1.25f}, {33, 1.25f}, {34, 1.3f},
    {35, 1.3f}, {39, 1.2f}, {47, 1.4f}, {49, 1.25f}, {50, 1.4f}};

// A missing key gives T{}, here 0, which is the expected rate of an attack without that bad state.
template <typename T> T Lookup(const std::map<int, T>& m, int key) {
    const auto it = m.find(key);
    return it == m.end() ? T{} : it->second;
}

TEST(BattleEnemyAttack, TableProperties) {
    // The range runs past both ends of the table, 1 to 53, to pin what unknown numbers give: a
    // plain attack, no element, defence respected and both rates 0.
    for (int n = -2; n <= 60; ++n) {
        SCOPED_TRACE(n);
        const bool inTable = n >= 1 && n <= 53;
        const int type = !inTable           ? BMD::kAttackPlain
                         : kSkills.count(n) ? BMD::kAttackSkill
                                            : BMD::kAttackNamed;
        EXPECT_EQ(BMD::GetEnemyAttackType(n), type);
        // The three element sets share no number, so the order of these checks does not matter.
        const int element = kFire.count(n)      ? BMD::kElementFire
                            : kThunder.count(n) ? BMD::kElementThunder
                            : kWater.count(n)   ? BMD::kElementWater
                                                : BMD::kElementNone;
        EXPECT_EQ(BMD::CheckEnemySkillElement(n), element);
        EXPECT_EQ(BMD::CheckEnemyDefIgnoreAttack(n), kIgnoresDefence.count(n) == 1);
        EXPECT_EQ(BMD::GetEnemyPoisonAttackRate(n), Lookup(kPoison, n));
        EXPECT_EQ(BMD::GetEnemyParalysisAttackRate(n), Lookup(kParalysis, n));
    }
}

// Every attack's damage is the roll trunc(0.8 × atk)..atk, scaled by its factor or replaced
// by its fixed number: over many draws the set of results is exactly that image.
TEST(BattleEnemyAttack, DamageIsTheScaledOrFixedRoll) {
    constexpr int kAtk = 100;
    Random::Seed(10);
    // 0 and 54 lie just outside the table and must give the bare roll.
    for (int n = 0; n <= 54; ++n) {
        std::set<int> expected;
        // The lower end is 0.8 × 100 = 80, so an unscaled attack has 21 possible results.
        for (int roll = 80; roll <= kAtk; ++roll) {
            // A fixed number does not depend on the roll, so all 21 passes insert the same value
            // and the set keeps one: attack 42 gives {4599}.
            if (kFixed.count(n))
                expected.insert(kFixed.at(n));
            else if (kFactor.count(n))
                expected.insert(static_cast<int>(static_cast<float>(roll) * kFactor.at(n)));
            else
                expected.insert(roll);
        }
        std::set<int> seen;
        // If the 21 rolls are equally likely, 1500 draws leave practically no chance of missing
        // one.
        for (int i = 0; i < 1500; ++i)
            seen.insert(BMD::CalEnemyAttackDamage(kAtk, n, 7));
        // Comparing whole sets catches a result outside the range as well as one that does not
        // turn up.
        EXPECT_EQ(seen, expected) << n;
    }
}

TEST(BattleEnemyAttack, RollLowerEndIsTruncated) {
    Random::Seed(11);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(BMD::CalEnemyAttackDamage(7, 0, 0));
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7})); // trunc(5.6) = 5
}

TEST(BattleEnemyAttack, CriticalIsTenPercentAndAQuarterMore) {
    // The quarter is cut, not rounded: 4599 × 1.25 = 5748.75 gives 5748, and 3 × 1.25 = 3.75 gives
    // 3, so a tiny hit gains nothing.
    EXPECT_EQ(BMD::CalEnemyCriticalDamage(4599), 5748);
    EXPECT_EQ(BMD::CalEnemyCriticalDamage(101), 126);
    EXPECT_EQ(BMD::CalEnemyCriticalDamage(3), 3);
    constexpr int kDraws = 20000;
    Random::Seed(12);
    int hits = 0;
    for (int i = 0; i < kDraws; ++i)
        hits += BMD::CheckEnemyCriticalAttack();
    // The allowed band is 2000 ± 255 hits: six times sqrt(20000 × 0.1 × 0.9) ≈ 42.4, plus 0.5.
    EXPECT_TRUE(FrequencyNear(hits, kDraws, 0.10));
}

TEST(BattleEnemyAttack, HitComposesDamageElementCriticalAndIgnore) {
    Random::Seed(13);
    int critical = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        // Attack 42 has fixed damage, so the critical is the only thing that can change the
        // number, and the flag can be checked against it on each draw.
        const BMD::EnemyHit hit = BMD::CalEnemyAttackHit(100, 42);
        ASSERT_EQ(hit.damage, hit.isCritical ? 5748 : 4599);
        ASSERT_TRUE(hit.isDefIgnore);
        ASSERT_EQ(hit.element, BMD::kElementNone);
        critical += hit.isCritical;
    }
    EXPECT_TRUE(FrequencyNear(critical, kDraws, 0.10));
    // One draw is enough here, since element and defence flag depend on the attack number and not
    // on the roll.
    const BMD::EnemyHit fire = BMD::CalEnemyAttackHit(100, 18);
    EXPECT_EQ(fire.element, BMD::kElementFire);
    EXPECT_FALSE(fire.isDefIgnore);
}

struct PlayerDamageCase {
    const char* name;
    int damage;
    int def;
    bool ignore;
    bool poisoned;
    // Cut options are looked up per list: 30, 34, 40 and 46 count here, 72 and 81 only in etcList.
    OptionList defList;
    OptionList etcList;
    int expected;
};

// The order shows in the numbers. Poison first gives 11 × 1.5 = 16, less 5 = 11; defence first
// would give 6 × 1.5 = 9. Cut last gives (150 − 10) × 0.9 = 126; cut first would give 125. The
// remaining share is what gets truncated: 77 × 0.75 = 57.75 becomes 57. There is no floor at this
// stage, so negative results pass through.
TEST(BattlePlayerDefence, DamagePoisonDefenceAndCut) {
    const PlayerDamageCase cases[] = {
        {"defence", 10, 3, false, false, {}, {}, 7},
        {"ignored defence", 10, 3, true, false, {}, {}, 10},
        {"poisoned without defence", 10, 0, false, true, {}, {}, 15},
        {"poison multiplies before defence", 11, 5, false, true, {}, {}, 11},
        {"poisoned, defence ignored", 11, 5, true, true, {}, {}, 16},
        {"may go negative", 10, 30, false, false, {}, {}, -20},
        {"cut 10", 100, 0, false, false, {30}, {}, 90},
        {"cut after defence", 150, 10, false, false, {30}, {}, 126},
        {"cut 25 truncates", 77, 0, false, false, {46}, {}, 57},
        {"cut 15 from the other list", 33, 0, false, false, {}, {81}, 28},
        {"every cut adds", 100, 0, false, false, {30, 34, 40, 46}, {72, 81}, 5},
        {"negative damage is cut toward zero", 0, 10, false, false, {30}, {}, -9},
        {"cut options count only in their list", 100, 0, false, false, {72, 81}, {30, 46}, 100},
    };
    for (const PlayerDamageCase& c : cases) {
        EXPECT_EQ(BMD::CalPlayerDamage(c.damage, c.def, c.ignore, c.poisoned, c.defList, c.etcList),
                  c.expected)
            << c.name;
    }
}

// The factor is about 1.3 less a hundredth per resistance point, and goes negative above 130.
// Exact arithmetic would give 100 at resistance 30 and 80 at 50; the expected 99 and 79 pin a
// product that lands just short and is cut, so an integer rewrite would change them.
TEST(BattlePlayerDefence, ElementFactorByResistance) {
    struct Case {
        int element;
        int fire, thunder, water;
        int expected;
    };
    const Case cases[] = {
        {BMD::kElementNone, 200, 200, 200, 100}, {BMD::kElementSlash, 200, 200, 200, 100},
        {BMD::kElementFire, 0, 200, 200, 130},   {BMD::kElementFire, 30, 0, 0, 99},
        {BMD::kElementThunder, 0, 50, 0, 79},    {BMD::kElementWater, 0, 0, 1, 129},
        {BMD::kElementWater, 0, 0, 130, 0},      {BMD::kElementWater, 0, 0, 200, -70},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BMD::CalPlayerElementDamage(100, c.element, c.fire, c.thunder, c.water), c.expected)
            << c.element << " " << c.fire << "/" << c.thunder << "/" << c.water;
    }
}

TEST(BattlePlayerDefence, DodgeChanceByEvasionAgainstAccuracy) {
    struct Case {
        int avd;
        int accuracy;
        double chance;
    };
    // Half the hits are dodged from twice the accuracy on, a quarter from equal values on, none
    // below. The 0 against 0 row meets the doubled condition, which a rule of "ten points more"
    // would not.
    const Case cases[] = {{20, 10, 0.50}, {35, 10, 0.50}, {19, 10, 0.25},
                          {10, 10, 0.25}, {9, 10, 0.0},   {0, 0, 0.5}};
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        Random::Seed(14);
        int dodged = 0;
        for (int i = 0; i < kDraws; ++i) {
            // A dodge leaves 1 damage rather than 0, so the incoming 80 keeps the two outcomes
            // apart.
            const int d = BMD::CalPlayerDodge(80, c.avd, c.accuracy);
            ASSERT_TRUE(d == 1 || d == 80) << d;
            dodged += d == 1;
        }
        EXPECT_TRUE(FrequencyNear(dodged, kDraws, c.chance)) << c.avd << " vs " << c.accuracy;
    }
}

TEST(BattlePlayerDefence, SpecialCutNeedsOption49InTheDefenceList) {
    constexpr int kDraws = 40000;
    Random::Seed(15);
    int cut = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int d = BMD::CalPlayerSpecialDamageCut(80, {49});
        ASSERT_TRUE(d == 1 || d == 80) << d;
        cut += d == 1;
        // The neighbouring option numbers must leave the damage alone on every draw.
        ASSERT_EQ(BMD::CalPlayerSpecialDamageCut(80, {43, 44, 45, 46, 47, 48}), 80);
    }
    EXPECT_TRUE(FrequencyNear(cut, kDraws, 0.05));
}

// The hero's defence step in order: poison, defence, cut, element, dodge, special cut,
// floor. Reordering any two of the first four changes the number.
TEST(BattlePlayerDefence, StepsInOrder) {
    BMD::HeroDefence hero;
    hero.def = 10;
    hero.isPoison = true;
    hero.rgFire = 0;
    // Evasion is below the accuracy of 50, the plain flag is false and option 49 is absent, so no
    // random step can act and the results are exact without a seed.
    hero.avd = 0;
    // 100 × 1.5 = 150; − 10 = 140; cut 10 % = 126; fire × 1.3 = 163.
    EXPECT_EQ(BMD::CalPlayerDefenceStep(100, BMD::kElementFire, false, false, 50, hero, {30}, {}), 163);
    // No element: the element step is skipped.
    EXPECT_EQ(BMD::CalPlayerDefenceStep(100, BMD::kElementNone, false, false, 50, hero, {30}, {}), 126);
    // Defence ignored: 150, cut 135, fire 175.
    EXPECT_EQ(BMD::CalPlayerDefenceStep(100, BMD::kElementFire, true, false, 50, hero, {30}, {}), 175);
    // Strong defence and resistance: the floor makes every hit at least 1.
    hero.def = 500;
    EXPECT_EQ(BMD::CalPlayerDefenceStep(100, BMD::kElementNone, false, false, 50, hero, {}, {}), 1);
    hero.def = 0;
    // Defence went back to 0 first, so that resistance alone drives the damage below zero: 150 ×
    // (1.3 − 2.0) = −105, raised to 1.
    hero.rgFire = 200;
    EXPECT_EQ(BMD::CalPlayerDefenceStep(100, BMD::kElementFire, false, false, 50, hero, {}, {}), 1);
}

TEST(BattlePlayerDefence, OnlyPlainAttacksAreDodged) {
    BMD::HeroDefence hero;
    hero.avd = 10; // equal to the accuracy: a quarter of plain attacks miss
    constexpr int kDraws = 20000;
    Random::Seed(16);
    int plainDodged = 0;
    for (int i = 0; i < kDraws; ++i) {
        // The fourth argument marks a plain attack. Nothing else reduces the 80 here, so a result
        // of 1 means a dodge.
        plainDodged += BMD::CalPlayerDefenceStep(80, BMD::kElementNone, false, true, 10, hero, kNoOptions,
                                                 kNoOptions) == 1;
        ASSERT_EQ(
            BMD::CalPlayerDefenceStep(80, BMD::kElementNone, false, false, 10, hero, kNoOptions, kNoOptions),
            80);
    }
    EXPECT_TRUE(FrequencyNear(plainDodged, kDraws, 0.25));
}

TEST(BattlePlayerDefence, EnemyAttackThroughHeroDefence) {
    // Attack 42 ignores the hero's defence: 4599 (or 5748 critical) arrives whole.
    BMD::HeroDefence hero;
    // Losing the ignore flag on the way would show as 4599 − 300 = 4299.
    hero.def = 300;
    Random::Seed(17);
    for (int i = 0; i < 200; ++i) {
        const BMD::EnemyHit hit = BMD::CalEnemyAttackHit(10, 42);
        const int taken = BMD::CalPlayerDefenceStep(hit.damage, hit.element, hit.isDefIgnore,
                                                    BMD::GetEnemyAttackType(42) == BMD::kAttackPlain, 10,
                                                    hero, kNoOptions, kNoOptions);
        ASSERT_EQ(taken, hit.isCritical ? 5748 : 4599);
    }
}

TEST(BattleBadState, ChanceIsRateAboveResistance) {
    struct Case {
        int poisonRate, paralysisRate, rgPoison, rgParalysis;
        double chance;
    };
    // Percent chance is rate minus resistance, with nothing below zero. When both are asked they
    // are separate draws: 1 − 0.5 × 0.5 = 0.75, not the sum. For a chance of 0 the tolerance is
    // half a hit, so a single hit fails the row.
    const Case cases[] = {
        {40, -1, 40, -1, 0.0},  // equal rate and resistance never poisons
        {40, -1, 50, -1, 0.0},  // resistance above the rate
        {41, -1, 40, -1, 0.01}, // one point above
        {75, -1, 0, -1, 0.75},  //
        {100, -1, -1, -1, 0.0}, // -1 resistance: the poison half is not asked
        {-1, 50, -1, 0, 0.50},  // paralysis alone
        {-1, 60, -1, 60, 0.0},  //
        {-1, 60, -1, 20, 0.40}, //
        {-1, 100, -1, -1, 0.0}, //
        {50, 50, 0, 0, 0.75},   // both asked: either one
    };
    constexpr int kDraws = 40000;
    for (const Case& c : cases) {
        Random::Seed(18);
        int hits = 0;
        for (int i = 0; i < kDraws; ++i) {
            hits += BMD::CalPlayerBadState(c.poisonRate, c.paralysisRate, c.rgPoison, c.rgParalysis);
        }
        EXPECT_TRUE(FrequencyNear(hits, kDraws, c.chance))
            << c.poisonRate << "/" << c.paralysisRate << " vs " << c.rgPoison << "/" << c.rgParalysis;
    }
}

TEST(BattleRecovery, ShareBySkillRow) {
    const std::map<int, float> shares = {{4, 0.6f},  {5, 0.75f}, {8, 0.3f}, {9, 0.3f},
                                         {24, 0.5f}, {25, 0.7f}, {26, 1.0f}};
    // Rows without an entry, including −1 and the gap at 6 and 7, must fall back to 0.4.
    for (int row = -1; row <= 40; ++row) {
        const auto it = shares.find(row);
        EXPECT_FLOAT_EQ(BMD::GetRecoverySkillValue(row), it == shares.end() ? 0.4f : it->second) << row;
    }
}

} // namespace
} // namespace rw
