// The hero's side of a hit: slash and skill damage, skill factors, criticals, ignoring
// defence, and the enemy's defence step.
#include "core/rules/BattleMasterData.h"
#include "platform/Random.h"
#include "rules_frequency.h"

#include <gtest/gtest.h>

#include <map>

namespace rw {
namespace {

using BMD = BattleMasterData;
using test::FrequencyNear;

// Stands for a hero without options wherever the option list should have no influence.
const OptionList kNone;

TEST(BattleSlash, EqualMinAndMaxAlwaysGiveThatValue) {
    // A fixed seed makes the draws repeat from run to run, so a statistical check cannot fail by
    // chance on one run and pass on the next.
    Random::Seed(1);
    // Includes options that may force the maximum attack. With equal bounds the forced and the
    // rolled value coincide, which lets later tests fix the roll by passing the same number twice.
    for (const OptionList& atk : {OptionList{}, OptionList{25}, OptionList{5, 11, 18, 25}}) {
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(BMD::CalNormalPlayerSlash(37, 37, atk), 37);
    }
}

TEST(BattleSlash, StaysInsideTheAttackRange) {
    Random::Seed(2);
    // Counts each value drawn. The size check of 5 together with the ends 10 and 14 proves that
    // every integer between was drawn and that both bounds are included. With 3000 draws over five
    // values, missing one by chance is practically impossible.
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i)
        ++seen[BMD::CalNormalPlayerSlash(10, 14, kNone)];
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.begin()->first, 10);
    EXPECT_EQ(seen.rbegin()->first, 14);
}

struct MaxChanceCase {
    OptionList atk;
    double chance; // the maximum-attack option's chance
};

// The strongest present option sets the chance of using the maximum attack; chances never add.
TEST(BattleSlash, MaximumAttackChance) {
    // {5, 25} expects 0.50 and not 0.70, and {5, 11, 18} expects 0.40, the largest of its three.
    // Options 30 and 49 have no effect on this chance.
    const MaxChanceCase cases[] = {
        {{}, 0.0},   {{5}, 0.20},     {{11}, 0.30},        {{18}, 0.40},
        {{25}, 0.5}, {{5, 25}, 0.50}, {{5, 11, 18}, 0.40}, {{30, 49}, 0.0},
    };
    constexpr int kDraws = 30000;
    // A wide range makes an ordinary roll of the maximum rare, so nearly all hits on it come from
    // the option.
    constexpr int kRange = 1000;
    for (const MaxChanceCase& c : cases) {
        // Reseeding for each case keeps its result independent of the cases before it, so cases
        // can be added or moved freely.
        Random::Seed(3);
        int atMax = 0;
        for (int i = 0; i < kDraws; ++i)
            atMax += BMD::CalNormalPlayerSlash(1, kRange, c.atk) == kRange;
        // The maximum also comes up by an ordinary roll, one time in 1000, whenever the option
        // does not trigger. For option 5 that gives 0.20 + 0.80 / 1000 = 0.2008.
        const double p = c.chance + (1.0 - c.chance) / kRange;
        EXPECT_TRUE(FrequencyNear(atMax, kDraws, p)) << ::testing::PrintToString(c.atk);
    }
}

// Skill damage with a fixed roll a: strength 7 and agility 11 make the per-term truncation
// visible (1.5 × 7 + 1.5 × 11 is 27 summed, 26 cut term by term).
TEST(BattleSkill, DamageBySkillNumber) {
    // Expected damage for a roll of 10. Skill 7 shows the cut per term: twice the roll is 20, and
    // 1.5 × 7 and 1.5 × 11 add 10 and 16, which makes 46. Summing before the cut would give 47.
    const std::map<int, int> at10 = {{1, 15},  {2, 29},  {3, 37},  {4, 20},  {5, 34},  {6, 42},  {7, 46},
                                     {8, 40},  {9, 40},  {10, 40}, {11, 15}, {12, 29}, {13, 37}, {14, 58},
                                     {15, 48}, {16, 48}, {17, 48}, {18, 23}, {19, 29}, {20, 39}, {21, 49},
                                     {22, 30}, {23, 42}, {24, 60}, {25, 61}};
    // The same skills at a roll of 37, where the roll's own factor leaves a fraction too: skill 1
    // is 1.5 × 37 = 55.5, cut to 55. Two different rolls also separate the part that grows with
    // the roll from the fixed part.
    const std::map<int, int> at37 = {{1, 55},   {2, 69},   {3, 77},   {4, 74},  {5, 88},  {6, 96},  {7, 100},
                                     {8, 88},   {9, 88},   {10, 88},  {11, 55}, {12, 69}, {13, 77}, {14, 139},
                                     {15, 118}, {16, 118}, {17, 118}, {18, 85}, {19, 61}, {20, 71}, {21, 84},
                                     {22, 111}, {23, 109}, {24, 149}, {25, 128}};
    Random::Seed(4);
    for (const auto& [skillNo, damage] : at10) {
        // The second, fourth and sixth arguments are 99, 99 and 3 here but 0 in the loop below.
        // The expected numbers contain no share of them: skill 15 is 26 + 22 = 48, built from the
        // roll and the 11 alone.
        EXPECT_EQ(BMD::CalPlayerSkillDamage(7, 99, 11, 99, skillNo, 3, 10, 10, kNone), damage) << skillNo;
    }
    for (const auto& [skillNo, damage] : at37) {
        EXPECT_EQ(BMD::CalPlayerSkillDamage(7, 0, 11, 0, skillNo, 0, 37, 37, kNone), damage) << skillNo;
    }
    // The larger of strength and agility, whichever it is.
    EXPECT_EQ(BMD::CalPlayerSkillDamage(11, 0, 7, 0, 8, 0, 10, 10, kNone), 40);
    // Unknown skill numbers deal the plain roll.
    for (int skillNo : {0, 26, -1, 100}) {
        EXPECT_EQ(BMD::CalPlayerSkillDamage(7, 0, 11, 0, skillNo, 0, 37, 37, kNone), 37) << skillNo;
    }
}

TEST(BattleSkill, MaximumAttackChanceAppliesToTheRoll) {
    constexpr int kDraws = 30000;
    Random::Seed(5);
    int atMax = 0;
    for (int i = 0; i < kDraws; ++i)
        atMax += BMD::CalPlayerSkillDamage(0, 0, 0, 0, 0, 0, 1, 1000, {18}) == 1000;
    EXPECT_TRUE(FrequencyNear(atMax, kDraws, 0.40 + 0.60 / 1000));
}

TEST(BattleSkill, ElementBySkillNumber) {
    const std::map<int, int> elements = {{8, BMD::kElementFire},    {15, BMD::kElementFire},
                                         {9, BMD::kElementThunder}, {16, BMD::kElementThunder},
                                         {10, BMD::kElementWater},  {17, BMD::kElementWater}};
    // Runs past both ends of the skill numbers, so unknown ones must come out as no element and
    // not as a neighbour's.
    for (int skillNo = -1; skillNo <= 30; ++skillNo) {
        const auto it = elements.find(skillNo);
        EXPECT_EQ(BMD::CheckPlayerSkillElement(skillNo),
                  it == elements.end() ? BMD::kElementNone : it->second)
            << skillNo;
    }
}

struct FactorCase {
    OptionList atk;
    OptionList etc;
    int damage;
    int expected;
};

TEST(BattleSkill, DamageUpTakesTheStrongestFactor) {
    // The results are cut, not rounded: 37 × 1.15 = 42.55 gives 42. With 4, 10 and 17 together
    // only the largest counts, so 100 becomes 120 and not 145.
    const FactorCase cases[] = {
        {{}, {}, 100, 100},    {{4}, {}, 100, 110},  {{10}, {}, 100, 115},
        {{17}, {}, 100, 120},  {{24}, {}, 100, 130}, {{4, 24}, {}, 100, 130},
        {{4, 10}, {}, 37, 42}, {{17}, {}, 37, 44},   {{4, 10, 17}, {}, 100, 120},
    };
    for (const FactorCase& c : cases) {
        EXPECT_EQ(BMD::CalPlayerSkillDamageUp(c.damage, c.atk), c.expected)
            << ::testing::PrintToString(c.atk);
    }
}

TEST(BattleCritical, DamageFactorsAddInSinglePrecision) {
    // A critical hit starts at a factor of 1.3 and the options add to it: option 3 adds 0.1 and
    // option 9 adds 0.15. All four attack options reach 2.05, so 37 becomes 75.85 and is cut to
    // 75. The last case swaps the lists and stays at 130.
    const FactorCase cases[] = {
        {{}, {}, 100, 130},
        {{3}, {}, 100, 140},
        {{3, 9, 16, 23}, {}, 100, 205},
        {{3, 9, 16, 23}, {}, 37, 75},
        {{9}, {}, 100, 145},
        {{}, {63, 71, 80}, 100, 165},
        {{3}, {63}, 100, 145},
        // Options count only in their own item's list.
        {{63, 71, 80}, {3, 9, 23}, 100, 130},
    };
    for (const FactorCase& c : cases) {
        EXPECT_EQ(BMD::CalPlayerCriticalDamage(c.damage, c.atk, c.etc), c.expected)
            << ::testing::PrintToString(c.atk) << ::testing::PrintToString(c.etc);
    }
}

struct ChanceCase {
    OptionList atk;
    OptionList etc;
    double chance;
};

TEST(BattleCritical, ChanceSumsBothLists) {
    // Unlike the maximum-attack chance, these add up: 0.50 from the four attack options and 0.30
    // from the three others make 0.80. Swapping the lists gives 0, because an option counts only
    // in its own list.
    const ChanceCase cases[] = {
        {{}, {}, 0.0},
        {{2}, {}, 0.05},
        {{22}, {}, 0.20},
        {{2, 8, 15, 22}, {}, 0.50},
        {{}, {62, 70, 79}, 0.30},
        {{2, 8, 15, 22}, {62, 70, 79}, 0.80},
        {{62, 70, 79}, {2, 8, 15, 22}, 0.0},
    };
    constexpr int kDraws = 20000;
    for (const ChanceCase& c : cases) {
        // The same seed for each case keeps its hit count independent of case order.
        Random::Seed(6);
        int hits = 0;
        for (int i = 0; i < kDraws; ++i)
            hits += BMD::CalPlayerCriticalAttack(c.atk, c.etc);
        EXPECT_TRUE(FrequencyNear(hits, kDraws, c.chance))
            << ::testing::PrintToString(c.atk) << ::testing::PrintToString(c.etc);
    }
}

TEST(BattleCritical, DefenceIgnoreNeedsOption26) {
    constexpr int kDraws = 20000;
    Random::Seed(7);
    int with = 0, without = 0;
    for (int i = 0; i < kDraws; ++i) {
        // Each true result adds 1, so the sums are hit counts. The second list has neighbouring
        // options but not 26 and must score exactly 0, which needs no tolerance.
        with += BMD::CheckPlayerDefIgnore({26});
        without += BMD::CheckPlayerDefIgnore({1, 2, 3, 25});
    }
    EXPECT_TRUE(FrequencyNear(with, kDraws, 0.10));
    EXPECT_EQ(without, 0);
}

// The slash and skill hits run the steps in the fighter's order: the skill factor comes
// before the critical factor, and a hit is critical only with a critical-chance option.
TEST(BattleHit, SlashAndSkillCompose) {
    Random::Seed(8);
    for (int i = 0; i < 500; ++i) {
        // Option 3 raises only the critical factor. Without a critical chance it must leave the
        // damage at 50.
        const BMD::PlayerHit slash = BMD::CalPlayerSlashHit(50, 50, {3}, {});
        EXPECT_EQ(slash.element, BMD::kElementSlash);
        EXPECT_FALSE(slash.isCritical); // no critical-chance option
        EXPECT_EQ(slash.damage, 50);
        EXPECT_FALSE(slash.isDefIgnore);

        // Skill 15: fire; 2.6 × 10 + 2 × 11 = 48, × 1.3 (option 24) = 62, critical × 1.4 = 86.
        const BMD::PlayerHit skill = BMD::CalPlayerSkillHit(7, 0, 11, 0, 15, 0, 10, 10, {24, 3, 22}, {});
        EXPECT_EQ(skill.element, BMD::kElementFire);
        // The order of the factors shows in the result: 48 × 1.3 cuts to 62 and × 1.4 to 86, while
        // critical first would give 67 and then 87. Option 22 makes about one hit in five
        // critical, so 500 rounds practically cover both outcomes.
        EXPECT_EQ(skill.damage, skill.isCritical ? 86 : 62);
    }
}

struct EnemyDefenceCase {
    const char* name;
    int damage;
    bool ignore;
    int element;
    // Filled by position in the cases: defence, attack resistance, then the fire, thunder and
    // water resistances. The cases with several values check that none of these is mistaken for
    // another.
    BMD::EnemyDefence enemy;
    int dealt;
};

// The enemy's defence step: defence, then element factor, then attack resistance for a slash,
// at least 1 dealt. Factors are single precision: 1.3 − 0.3 lands just below 1, so a
// resistance of 30 turns 100 into 99.
TEST(BattleEnemyDefence, StepsInOrder) {
    // Two traces: fire against defence 20 is 80 × 1.3 = 104, and a slash against resistance 50 is
    // 80 × 0.5 = 40. A fire resistance of 200 makes the factor 1.3 − 2.0 negative, and only the
    // final floor brings the result up to 1. A slash that ignores defence skips attack resistance
    // as well, so it keeps the full 100.
    const EnemyDefenceCase cases[] = {
        {"defence", 100, false, BMD::kElementNone, {20, 0, 0, 0, 0}, 80},
        {"ignored defence", 100, true, BMD::kElementNone, {20, 0, 0, 0, 0}, 100},
        {"below defence floors at 1", 10, false, BMD::kElementNone, {20, 0, 0, 0, 0}, 1},
        {"equal to defence floors at 1", 20, false, BMD::kElementSlash, {20, 0, 0, 0, 0}, 1},
        {"no element skips attack resistance", 100, false, BMD::kElementNone, {20, 50, 0, 0, 0}, 80},
        {"fire, no resistance", 100, false, BMD::kElementFire, {20, 0, 0, 0, 0}, 104},
        {"fire, resistance 1", 100, false, BMD::kElementFire, {0, 0, 1, 0, 0}, 129},
        {"fire, resistance 30", 100, false, BMD::kElementFire, {0, 0, 30, 0, 0}, 99},
        {"fire, resistance 50", 100, false, BMD::kElementFire, {0, 0, 50, 0, 0}, 79},
        {"fire, resistance 200 goes negative", 100, false, BMD::kElementFire, {0, 0, 200, 0, 0}, 1},
        {"negative resistance counts as none", 100, false, BMD::kElementFire, {0, 0, -40, 0, 0}, 130},
        {"thunder reads its own resistance", 100, false, BMD::kElementThunder, {0, 0, 200, 50, 0}, 79},
        {"water reads its own resistance", 100, false, BMD::kElementWater, {0, 0, 0, 200, 30}, 99},
        {"element skips attack resistance", 100, false, BMD::kElementFire, {20, 90, 0, 0, 0}, 104},
        {"slash meets attack resistance after defence",
         100,
         false,
         BMD::kElementSlash,
         {20, 50, 0, 0, 0},
         40},
        {"slash resistance 30", 100, false, BMD::kElementSlash, {20, 30, 0, 0, 0}, 56},
        {"slash ignoring defence skips resistance", 100, true, BMD::kElementSlash, {20, 50, 0, 0, 0}, 100},
        {"slash ignores element resistances", 100, false, BMD::kElementSlash, {0, 0, 200, 200, 200}, 100},
        {"resistance 100 floors at 1", 100, false, BMD::kElementSlash, {0, 100, 0, 0, 0}, 1},
    };
    for (const EnemyDefenceCase& c : cases) {
        EXPECT_EQ(BMD::CalEnemyDefenceStep(c.damage, c.ignore, c.element, c.enemy), c.dealt) << c.name;
    }
    // The single steps leave the floor to the caller.
    EXPECT_EQ(BMD::CalEnemyDamage(10, 20, false), -10);
    // 100 × (1.3 − 2.0) is passed on as -70. A caller using this step alone has to apply the
    // minimum of 1 itself.
    EXPECT_EQ(BMD::CalEnemyElementDamage(100, BMD::kElementFire, 200, 0, 0), -70);
    // Takes the damage left after defence: 100 − 20 = 80, halved by a resistance of 50. The false
    // says that defence is not ignored, without which the resistance would be skipped.
    EXPECT_EQ(BMD::CalEnemyAttackResistance(80, BMD::kElementSlash, false, 50), 40);
}

} // namespace
} // namespace rw
