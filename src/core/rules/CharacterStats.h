#pragma once
#include "core/rules/OptionList.h"

namespace rw {

// The hero's derived fighting values from level, the four status values and the options of
// the equipped items. Stateless; the accessory bonus number (etcOption) is the accessory's
// fixed item-table bonus, 0 without an accessory.
class CharacterStats {
public:
    // Experience needed to rise from lv to lv + 1 (the experience table's row lv - 1); 0 or
    // less marks lv as the maximum level, and so does a level past the table's end.
    static int GetNextExp(int lv);
    static int GetPlayerMaxHp(int lv, int vitality, const OptionList& defOptionList);
    static int GetPlayerMaxSp(int lv, int intellect, const OptionList& defOptionList);
    static int GetPlayerBaseMinAtk(int lv, int strength, const OptionList& atkOptionList);
    static int GetPlayerBaseMaxAtk(int lv, int strength, const OptionList& atkOptionList);
    static int GetPlayerBaseDef(int lv, int agility, int etcOption, const OptionList& defOptionList,
                                const OptionList& etcOptionList);
    static int GetPlayerBaseAvd(int lv, int agility);
    static int GetPlayerRgPoison(int intellect, int etcOption, const OptionList& defOptionList,
                                 const OptionList& etcOptionList);
    static int GetPlayerRgParalysis(int intellect, int etcOption, const OptionList& defOptionList,
                                    const OptionList& etcOptionList);
    static int GetPlayerRgFire(int intellect, int etcOption, const OptionList& etcOptionList);
    static int GetPlayerRgThunder(int intellect, int etcOption, const OptionList& etcOptionList);
    static int GetPlayerRgWater(int intellect, int etcOption, const OptionList& etcOptionList);
    // Share of maximum HP / SP restored after each won battle, from the weapon's options.
    static float GetBattleEndHpRecovery(const OptionList& equipList);
    static float GetBattleEndSpRecovery(const OptionList& equipList);
};

} // namespace rw
