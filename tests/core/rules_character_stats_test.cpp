/*
 * Pins the formulas that turn level, status values, equipment options and the bonus number into
 * the hero's stats. Most checks are rows of name, deferred call and expected value, which run
 * through one shared parameterized test; separate tests cover a long sweep of defence, recovery
 * after battle and extreme input. The option rows mostly start from level 1 and status 5, so the
 * base result is small and the rest of the number is the bonus. The cap on resistance limits only
 * the part from intellect: equipment adds on top, up to 100 in the poison row that combines all
 * parts.
 */
#include "core/rules/CharacterStats.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace rw {
namespace {

using CS = CharacterStats;

// One row of the table: the call is stored, not its result, so the formula runs inside the test
// and a failure is reported under its own case.
struct FormulaCase {
    std::string name;
    // The formulas take different arguments, so each row wraps its call in a lambda without
    // parameters and all rows fit one type.
    std::function<int()> formula;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormulaCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; it ties the parameter type to the test body, so the Base, IntellectCaps and
// Options groups below all run the same check.
class CharacterStatsFormula : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(CharacterStatsFormula, Value) {
    EXPECT_EQ(GetParam().formula(), GetParam().expected);
}

// At namespace scope the lambdas can use it without a capture.
const OptionList kNoGearOptions;

// The growth rows use level 12 and status 30. HP is 5 × (12 + 30) + 20 = 230, SP 2 × 12 + 3 × 30 −
// 7 = 107, attack 12 + 30 − 4 = 38 up to 2 × 12 + 30 − 2 = 52, evasion 12 + 30 − 5 = 37. Defence
// at level 3 and agility 10 is 1 + 3 + 2 = 6, where the last 2 is a constant.
INSTANTIATE_TEST_SUITE_P(
    Base, CharacterStatsFormula,
    ::testing::Values(
        // Level 1, every status value 5, nothing equipped.
        FormulaCase{"MaxHpStart", [] { return CS::GetPlayerMaxHp(1, 5, kNoGearOptions); }, 50},
        FormulaCase{"MaxSpStart", [] { return CS::GetPlayerMaxSp(1, 5, kNoGearOptions); }, 10},
        FormulaCase{"MinAtkStart", [] { return CS::GetPlayerBaseMinAtk(1, 5, kNoGearOptions); }, 2},
        FormulaCase{"MaxAtkStart", [] { return CS::GetPlayerBaseMaxAtk(1, 5, kNoGearOptions); }, 5},
        FormulaCase{"DefStart", [] { return CS::GetPlayerBaseDef(1, 5, 0, kNoGearOptions, kNoGearOptions); },
                    2},
        FormulaCase{"AvdStart", [] { return CS::GetPlayerBaseAvd(1, 5); }, 1},
        FormulaCase{"PoisonStart", [] { return CS::GetPlayerRgPoison(5, 0, kNoGearOptions, kNoGearOptions); },
                    0},
        FormulaCase{"ParalysisStart",
                    [] { return CS::GetPlayerRgParalysis(5, 0, kNoGearOptions, kNoGearOptions); }, 0},
        FormulaCase{"FireStart", [] { return CS::GetPlayerRgFire(5, 0, kNoGearOptions); }, 0},
        FormulaCase{"ThunderStart", [] { return CS::GetPlayerRgThunder(5, 0, kNoGearOptions); }, 0},
        FormulaCase{"WaterStart", [] { return CS::GetPlayerRgWater(5, 0, kNoGearOptions); }, 0},
        FormulaCase{"MaxHpGrowth", [] { return CS::GetPlayerMaxHp(12, 30, kNoGearOptions); }, 230},
        FormulaCase{"MaxSpGrowth", [] { return CS::GetPlayerMaxSp(12, 30, kNoGearOptions); }, 107},
        FormulaCase{"MinAtkGrowth", [] { return CS::GetPlayerBaseMinAtk(12, 30, kNoGearOptions); }, 38},
        FormulaCase{"MaxAtkGrowth", [] { return CS::GetPlayerBaseMaxAtk(12, 30, kNoGearOptions); }, 52},
        FormulaCase{"AvdGrowth", [] { return CS::GetPlayerBaseAvd(12, 30); }, 37},
        // Defence halves the level and takes 0.6 per agility point above 5, each cut down.
        FormulaCase{"DefLv3Agi10",
                    [] { return CS::GetPlayerBaseDef(3, 10, 0, kNoGearOptions, kNoGearOptions); }, 6},
        FormulaCase{"DefLv2Agi6",
                    [] { return CS::GetPlayerBaseDef(2, 6, 0, kNoGearOptions, kNoGearOptions); }, 3},
        FormulaCase{"DefLv5Agi7",
                    [] { return CS::GetPlayerBaseDef(5, 7, 0, kNoGearOptions, kNoGearOptions); }, 5},
        // Below the starting agility the product cuts toward zero, not down.
        FormulaCase{"DefAgi4", [] { return CS::GetPlayerBaseDef(1, 4, 0, kNoGearOptions, kNoGearOptions); },
                    2},
        FormulaCase{"DefAgi3", [] { return CS::GetPlayerBaseDef(1, 3, 0, kNoGearOptions, kNoGearOptions); },
                    1}));

// Resistances from intellect: a point per five above the start, with caps at 30 and 20
// that apply from 150 and 100 points above the start.
INSTANTIATE_TEST_SUITE_P(
    IntellectCaps, CharacterStatsFormula,
    ::testing::Values(
        FormulaCase{"Poison9", [] { return CS::GetPlayerRgPoison(9, 0, kNoGearOptions, kNoGearOptions); }, 0},
        FormulaCase{"Poison10", [] { return CS::GetPlayerRgPoison(10, 0, kNoGearOptions, kNoGearOptions); },
                    1},
        FormulaCase{"Poison154", [] { return CS::GetPlayerRgPoison(154, 0, kNoGearOptions, kNoGearOptions); },
                    29},
        FormulaCase{"Poison155", [] { return CS::GetPlayerRgPoison(155, 0, kNoGearOptions, kNoGearOptions); },
                    30},
        FormulaCase{"Poison160", [] { return CS::GetPlayerRgPoison(160, 0, kNoGearOptions, kNoGearOptions); },
                    30},
        FormulaCase{"Poison400", [] { return CS::GetPlayerRgPoison(400, 0, kNoGearOptions, kNoGearOptions); },
                    30},
        FormulaCase{"Paralysis154",
                    [] { return CS::GetPlayerRgParalysis(154, 0, kNoGearOptions, kNoGearOptions); }, 29},
        FormulaCase{"Paralysis160",
                    [] { return CS::GetPlayerRgParalysis(160, 0, kNoGearOptions, kNoGearOptions); }, 30},
        FormulaCase{"Fire104", [] { return CS::GetPlayerRgFire(104, 0, kNoGearOptions); }, 19},
        FormulaCase{"Fire105", [] { return CS::GetPlayerRgFire(105, 0, kNoGearOptions); }, 20},
        FormulaCase{"Fire154", [] { return CS::GetPlayerRgFire(154, 0, kNoGearOptions); }, 20},
        FormulaCase{"Thunder104", [] { return CS::GetPlayerRgThunder(104, 0, kNoGearOptions); }, 19},
        FormulaCase{"Thunder160", [] { return CS::GetPlayerRgThunder(160, 0, kNoGearOptions); }, 20},
        FormulaCase{"Water104", [] { return CS::GetPlayerRgWater(104, 0, kNoGearOptions); }, 19},
        FormulaCase{"Water160", [] { return CS::GetPlayerRgWater(160, 0, kNoGearOptions); }, 20},
        // Intellect below the start: the fifth cuts toward zero.
        FormulaCase{"Poison1", [] { return CS::GetPlayerRgPoison(1, 0, kNoGearOptions, kNoGearOptions); }, 0},
        FormulaCase{"Fire0", [] { return CS::GetPlayerRgFire(0, 0, kNoGearOptions); }, -1}));

// Option bonuses: every present option of the right list adds once; duplicates do not stack
// and an option in another item's list does nothing.
INSTANTIATE_TEST_SUITE_P(
    Options, CharacterStatsFormula,
    ::testing::Values(
        FormulaCase{"HpEach", [] { return CS::GetPlayerMaxHp(1, 5, {28}); }, 80},
        FormulaCase{"HpAll",
                    [] {
                        // Listed from high to low to show that order is irrelevant. The four
                        // options add 310 to the base 50; 28 brings 30 of that and 32 brings 50.
                        return CS::GetPlayerMaxHp(1, 5, {44, 38, 32, 28});
                    },
                    360},
        FormulaCase{"HpNoStack",
                    [] {
                        // Option 32 is worth 50, so three copies give 50 + 50 = 100 and not 200.
                        return CS::GetPlayerMaxHp(1, 5, {32, 32, 32});
                    },
                    100},
        FormulaCase{"HpOtherTier",
                    [] {
                        // These numbers sit next to HP option 28 but belong to other effects, such
                        // as 27 for defence and 29 for SP, so the base 50 remains.
                        return CS::GetPlayerMaxHp(1, 5, {27, 29, 30});
                    },
                    50},
        FormulaCase{"SpAll",
                    [] {
                        // Base 10 plus 110 in total, of which 39 alone gives 30, as the next case
                        // shows.
                        return CS::GetPlayerMaxSp(1, 5, {29, 33, 39, 45});
                    },
                    120},
        FormulaCase{"SpOne", [] { return CS::GetPlayerMaxSp(1, 5, {39}); }, 40},
        FormulaCase{"MinAtkAll",
                    [] {
                        // Base 2 plus 10, 20, 30 and 50 for the options in this order.
                        return CS::GetPlayerBaseMinAtk(1, 5, {1, 7, 14, 21});
                    },
                    112},
        FormulaCase{"MaxAtkAll",
                    [] {
                        // The same 110 as for the minimum goes on the base 5: attack options shift
                        // both ends and keep the width of the range.
                        return CS::GetPlayerBaseMaxAtk(1, 5, {1, 7, 14, 21});
                    },
                    115},
        FormulaCase{"MaxAtkOne", [] { return CS::GetPlayerBaseMaxAtk(1, 5, {14}); }, 35},
        FormulaCase{"DefArmour",
                    [] {
                        // The first list is the armour's and the second the accessory's; each has
                        // its own defence options. These four add 110 to the base 2.
                        return CS::GetPlayerBaseDef(1, 5, 0, {27, 31, 37, 43}, kNoGearOptions);
                    },
                    112},
        FormulaCase{"DefOther",
                    [] {
                        // The accessory's four options add 85 to the base 2.
                        return CS::GetPlayerBaseDef(1, 5, 0, kNoGearOptions, {50, 56, 64, 73});
                    },
                    87},
        FormulaCase{"DefCrossedLists",
                    [] {
                        // Options from both groups with the lists swapped: a lookup in a merged
                        // list would raise the base 2.
                        return CS::GetPlayerBaseDef(1, 5, 0, {50, 73}, {27, 43});
                    },
                    2},
        FormulaCase{"DefPlus3", [] { return CS::GetPlayerBaseDef(1, 5, 3, kNoGearOptions, kNoGearOptions); },
                    12},
        FormulaCase{"DefPlus9", [] { return CS::GetPlayerBaseDef(1, 5, 9, kNoGearOptions, kNoGearOptions); },
                    22},
        FormulaCase{"DefPlus15",
                    [] { return CS::GetPlayerBaseDef(1, 5, 15, kNoGearOptions, kNoGearOptions); }, 32},
        FormulaCase{"DefPlusOther",
                    [] { return CS::GetPlayerBaseDef(1, 5, 4, kNoGearOptions, kNoGearOptions); }, 2},
        FormulaCase{"DefEveryPart", [] { return CS::GetPlayerBaseDef(3, 10, 15, {31}, {56}); }, 66},
        FormulaCase{"PoisonPlus1", [] { return CS::GetPlayerRgPoison(5, 1, kNoGearOptions, kNoGearOptions); },
                    10},
        FormulaCase{"PoisonPlus4", [] { return CS::GetPlayerRgPoison(5, 4, kNoGearOptions, kNoGearOptions); },
                    15},
        FormulaCase{"PoisonPlus10",
                    [] { return CS::GetPlayerRgPoison(5, 10, kNoGearOptions, kNoGearOptions); }, 20},
        FormulaCase{"PoisonPlusParalysis",
                    [] { return CS::GetPlayerRgPoison(5, 2, kNoGearOptions, kNoGearOptions); }, 0},
        FormulaCase{"PoisonArmour",
                    [] {
                        // Intellect 5 and bonus number 0 contribute nothing, so the 60 comes from
                        // the three armour options alone.
                        return CS::GetPlayerRgPoison(5, 0, {35, 41, 47}, kNoGearOptions);
                    },
                    60},
        FormulaCase{"PoisonOther",
                    [] {
                        // Accessory options follow a pattern across the resistances: 51 is poison,
                        // 52 paralysis, 53 fire, 54 thunder and 55 water, and the higher tiers run
                        // in the same order.
                        return CS::GetPlayerRgPoison(5, 0, kNoGearOptions, {51, 57, 65, 74});
                    },
                    50},
        FormulaCase{"PoisonAllParts", [] { return CS::GetPlayerRgPoison(160, 10, {47}, {74}); }, 100},
        FormulaCase{"ParalysisPlus",
                    [] { return CS::GetPlayerRgParalysis(5, 11, kNoGearOptions, kNoGearOptions); }, 20},
        FormulaCase{"ParalysisPlus5",
                    [] { return CS::GetPlayerRgParalysis(5, 5, kNoGearOptions, kNoGearOptions); }, 15},
        FormulaCase{"ParalysisArmour",
                    [] {
                        // Each number is one above its poison counterpart 35, 41 and 47, so an
                        // off-by-one would read the wrong resistance.
                        return CS::GetPlayerRgParalysis(5, 0, {36, 42, 48}, kNoGearOptions);
                    },
                    60},
        FormulaCase{"ParalysisOther",
                    [] {
                        return CS::GetPlayerRgParalysis(5, 0, kNoGearOptions, {52, 58, 66, 75});
                    },
                    50},
        FormulaCase{"ParalysisIgnoresPoison", [] { return CS::GetPlayerRgParalysis(5, 1, {35}, {51}); }, 0},
        FormulaCase{"FirePlus6", [] { return CS::GetPlayerRgFire(5, 6, kNoGearOptions); }, 10},
        FormulaCase{"FirePlus12", [] { return CS::GetPlayerRgFire(5, 12, kNoGearOptions); }, 20},
        FormulaCase{"FireOther",
                    [] {
                        // Fire, thunder and water take no armour list, so their options come from
                        // the accessory only.
                        return CS::GetPlayerRgFire(5, 0, {53, 59, 67, 76});
                    },
                    50},
        FormulaCase{"FireIgnoresWater",
                    [] {
                        // Bonus number 8 and options 55 and 78 all belong to water, so fire stays
                        // at 0.
                        return CS::GetPlayerRgFire(5, 8, {55, 78});
                    },
                    0},
        FormulaCase{"ThunderPlus", [] { return CS::GetPlayerRgThunder(5, 13, kNoGearOptions); }, 20},
        FormulaCase{"ThunderPlus7", [] { return CS::GetPlayerRgThunder(5, 7, kNoGearOptions); }, 10},
        FormulaCase{"ThunderOther",
                    [] {
                        // Same total as for fire, with each option number one higher. Bonus
                        // numbers 7 and 13 give thunder 10 and 20 in the rows above.
                        return CS::GetPlayerRgThunder(5, 0, {54, 60, 68, 77});
                    },
                    50},
        FormulaCase{"WaterPlus", [] { return CS::GetPlayerRgWater(5, 14, kNoGearOptions); }, 20},
        FormulaCase{"WaterPlus8", [] { return CS::GetPlayerRgWater(5, 8, kNoGearOptions); }, 10},
        FormulaCase{"WaterOther",
                    [] {
                        // The last of the five families, again adding 50 in total.
                        return CS::GetPlayerRgWater(5, 0, {55, 61, 69, 78});
                    },
                    50}));

// Guards the 0.6 per agility point against a floating product that lands just under a whole number
// and loses a point when cut.
TEST(CharacterStats, DefenceProductsAgreeWithIntegerForms) {
    for (int v = 0; v <= 2000; ++v) {
        // Multiplying before dividing matters, since 3 / 5 alone is 0 in integers. For v = 5 the
        // sum is 2 + 3 + 2 = 7.
        const int expected = v / 2 + v * 3 / 5 + 2;
        // Agility is v + 5 because the formula counts only points above 5; this makes both
        // products run over the same v.
        ASSERT_EQ(CS::GetPlayerBaseDef(v, v + 5, 0, kNoGearOptions, kNoGearOptions), expected) << v;
    }
}

struct RecoveryCase {
    OptionList options;
    // Recovery is a share, so 0.1 stands for a tenth; hp and sp are looked up separately from the
    // same list.
    float hp;
    float sp;
};

// The match follows a fixed order of option numbers, 6, 12, 19 for HP and 13, 20 for SP, not the
// order in the list or the largest share: {19, 12} gives 0.2 although 19 comes first and is worth
// 0.3. In {19, 20} each half finds its own option.
TEST(CharacterStats, BattleEndRecoveryTakesFirstMatchNotSum) {
    const RecoveryCase cases[] = {
        {{}, 0.0f, 0.0f},       {{6}, 0.1f, 0.0f},      {{12}, 0.2f, 0.0f}, {{19}, 0.3f, 0.0f},
        {{6, 19}, 0.1f, 0.0f},  {{19, 12}, 0.2f, 0.0f}, {{13}, 0.0f, 0.1f}, {{20}, 0.0f, 0.2f},
        {{20, 13}, 0.0f, 0.1f}, {{19, 20}, 0.3f, 0.2f},
    };
    for (const RecoveryCase& c : cases) {
        EXPECT_FLOAT_EQ(CS::GetBattleEndHpRecovery(c.options), c.hp) << ::testing::PrintToString(c.options);
        EXPECT_FLOAT_EQ(CS::GetBattleEndSpRecovery(c.options), c.sp) << ::testing::PrintToString(c.options);
    }
}

// Values far past any reachable level saturate instead of overflowing into nonsense.
TEST(CharacterStatsTest, ExtremeInputsSaturate) {
    // Both ends of int, where plain int sums such as level plus status would overflow, which is
    // undefined behaviour in C++.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(CharacterStats::GetPlayerMaxHp(kMax, kMax, kNoGearOptions), kMax);
    EXPECT_EQ(CharacterStats::GetPlayerMaxSp(kMax, kMax, kNoGearOptions), kMax);
    EXPECT_EQ(CharacterStats::GetPlayerBaseMinAtk(kMax, kMax, kNoGearOptions), kMax);
    EXPECT_EQ(CharacterStats::GetPlayerBaseMaxAtk(kMax, kMax, kNoGearOptions), kMax);
    // Half the level is about 1.07 billion and 0.6 of the agility about 1.29 billion; each fits an
    // int, but their sum does not, so the total has to be limited too.
    EXPECT_EQ(CharacterStats::GetPlayerBaseDef(kMax, kMax, 0, kNoGearOptions, kNoGearOptions), kMax);
    EXPECT_EQ(CharacterStats::GetPlayerBaseAvd(kMax, kMax), kMax);
    EXPECT_EQ(CharacterStats::GetPlayerMaxHp(kMin, kMin, kNoGearOptions), kMin);
    // Equals (kMin − 5) / 5, written so that the test itself does not overflow. Intellect has an
    // upper cap but no lower one, and the result −429496730 fits, so nothing saturates here.
    EXPECT_EQ(CharacterStats::GetPlayerRgPoison(kMin, 0, kNoGearOptions, kNoGearOptions), kMin / 5 - 1);
    // The intellect cap of 20 applies long before the limit of int.
    EXPECT_EQ(CharacterStats::GetPlayerRgFire(kMax, 0, kNoGearOptions), 20);
}

} // namespace
} // namespace rw
