#include "core/rules/CharacterStats.h"

#include "core/master/MasterData.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace rw {
namespace {

// The formulas run in 64 bits and saturate, so no stored value can overflow them.
using Wide = long long;
int Sat(Wide v) {
    return static_cast<int>(std::clamp<Wide>(v, INT_MIN, INT_MAX));
}

struct Bonus {
    int key;   // option number or accessory bonus number
    int value; // what it adds
};

// Sum of the bonuses whose option is present; each option counts once.
int OptionBonus(const OptionList& list, std::initializer_list<Bonus> table) {
    int sum = 0;
    for (const Bonus& b : table) {
        if (HasOption(list, b.key)) sum += b.value;
    }
    return sum;
}

// The accessory's fixed bonus: exactly one number, so at most one entry applies.
int PlusOptionBonus(int etcOption, std::initializer_list<Bonus> table) {
    for (const Bonus& b : table) {
        if (b.key == etcOption) return b.value;
    }
    return 0;
}

// Bad-state resistance from intellect: a point per 5 above the start, capped at 30.
int BadStateBase(int intellect) {
    const Wide over = Wide(intellect) - 5;
    return over < 150 ? Sat(over / 5) : 30;
}

// Element resistance from intellect, capped at 20.
int ElementBase(int intellect) {
    const Wide over = Wide(intellect) - 5;
    return over < 100 ? Sat(over / 5) : 20;
}

// Weapon options raise minimum and maximum attack alike.
int AttackBonus(const OptionList& atkOptionList) {
    return OptionBonus(atkOptionList, {{1, 10}, {7, 20}, {14, 30}, {21, 50}});
}

} // namespace

int CharacterStats::GetNextExp(int lv) {
    return MasterData::NextExp(lv);
}

int CharacterStats::GetPlayerMaxHp(int lv, int vitality, const OptionList& defOptionList) {
    return Sat(5 * (Wide(lv) + vitality) + 20 +
               OptionBonus(defOptionList, {{28, 30}, {32, 50}, {38, 80}, {44, 150}}));
}

int CharacterStats::GetPlayerMaxSp(int lv, int intellect, const OptionList& defOptionList) {
    return Sat(2 * Wide(lv) + 3 * Wide(intellect) - 7 +
               OptionBonus(defOptionList, {{29, 10}, {33, 20}, {39, 30}, {45, 50}}));
}

int CharacterStats::GetPlayerBaseMinAtk(int lv, int strength, const OptionList& atkOptionList) {
    return Sat(Wide(lv) + strength - 4 + AttackBonus(atkOptionList));
}

int CharacterStats::GetPlayerBaseMaxAtk(int lv, int strength, const OptionList& atkOptionList) {
    return Sat(2 * Wide(lv) + strength - 2 + AttackBonus(atkOptionList));
}

int CharacterStats::GetPlayerBaseDef(int lv, int agility, int etcOption, const OptionList& defOptionList,
                                     const OptionList& etcOptionList) {
    // Equal to lv / 2 and (agility - 5) * 3 / 5, cut toward zero, in exact integer arithmetic.
    const Wide base = Wide(lv) / 2 + (Wide(agility) - 5) * 3 / 5 + 2;
    return Sat(base + PlusOptionBonus(etcOption, {{3, 10}, {9, 20}, {15, 30}}) +
               OptionBonus(defOptionList, {{27, 10}, {31, 20}, {37, 30}, {43, 50}}) +
               OptionBonus(etcOptionList, {{50, 5}, {56, 10}, {64, 20}, {73, 50}}));
}

int CharacterStats::GetPlayerBaseAvd(int lv, int agility) {
    return Sat(Wide(lv) + agility - 5);
}

int CharacterStats::GetPlayerRgPoison(int intellect, int etcOption, const OptionList& defOptionList,
                                      const OptionList& etcOptionList) {
    return BadStateBase(intellect) + PlusOptionBonus(etcOption, {{1, 10}, {4, 15}, {10, 20}}) +
           OptionBonus(defOptionList, {{35, 10}, {41, 20}, {47, 30}}) +
           OptionBonus(etcOptionList, {{51, 5}, {57, 10}, {65, 15}, {74, 20}});
}

int CharacterStats::GetPlayerRgParalysis(int intellect, int etcOption, const OptionList& defOptionList,
                                         const OptionList& etcOptionList) {
    return BadStateBase(intellect) + PlusOptionBonus(etcOption, {{2, 10}, {5, 15}, {11, 20}}) +
           OptionBonus(defOptionList, {{36, 10}, {42, 20}, {48, 30}}) +
           OptionBonus(etcOptionList, {{52, 5}, {58, 10}, {66, 15}, {75, 20}});
}

int CharacterStats::GetPlayerRgFire(int intellect, int etcOption, const OptionList& etcOptionList) {
    return ElementBase(intellect) + PlusOptionBonus(etcOption, {{6, 10}, {12, 20}}) +
           OptionBonus(etcOptionList, {{53, 5}, {59, 10}, {67, 15}, {76, 20}});
}

int CharacterStats::GetPlayerRgThunder(int intellect, int etcOption, const OptionList& etcOptionList) {
    return ElementBase(intellect) + PlusOptionBonus(etcOption, {{7, 10}, {13, 20}}) +
           OptionBonus(etcOptionList, {{54, 5}, {60, 10}, {68, 15}, {77, 20}});
}

int CharacterStats::GetPlayerRgWater(int intellect, int etcOption, const OptionList& etcOptionList) {
    return ElementBase(intellect) + PlusOptionBonus(etcOption, {{8, 10}, {14, 20}}) +
           OptionBonus(etcOptionList, {{55, 5}, {61, 10}, {69, 15}, {78, 20}});
}

float CharacterStats::GetBattleEndHpRecovery(const OptionList& equipList) {
    // The weakest present option decides; shares never add up.
    if (HasOption(equipList, 6)) return 0.1f;
    if (HasOption(equipList, 12)) return 0.2f;
    if (HasOption(equipList, 19)) return 0.3f;
    return 0.0f;
}

float CharacterStats::GetBattleEndSpRecovery(const OptionList& equipList) {
    if (HasOption(equipList, 13)) return 0.1f;
    if (HasOption(equipList, 20)) return 0.2f;
    return 0.0f;
}

} // namespace rw
