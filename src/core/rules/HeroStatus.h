#pragma once
#include "core/rules/OptionList.h"

#include <vector>

namespace rw {

struct ItemData;
struct Entity_ItemData;

// The hero's final fighting values, composed the same way for the town's status screen and
// the stage: level, the four status values and the three equipped items.
struct HeroStatus {
    // What the equipped items bring: the item-table columns the composition reads and the
    // options of each slot. Zeros and empty lists for an empty slot.
    struct Equipment {
        int weaponMinAtk = 0;
        int weaponMaxAtk = 0;
        int armourDef = 0;
        int plusOption = 0;       // the accessory's fixed bonus number
        OptionList atkOptionList; // weapon options
        OptionList defOptionList; // armour options
        OptionList etcOptionList; // accessory options
    };

    int maxHp = 0;
    int maxSp = 0;
    int minAtk = 0;
    int maxAtk = 0;
    int def = 0;
    int avd = 0;
    int rgPoison = 0;
    int rgParalysis = 0;
    int rgFire = 0;
    int rgThunder = 0;
    int rgWater = 0;
    int plusOption = 0;
    OptionList atkOptionList;
    OptionList defOptionList;
    OptionList etcOptionList;
    // Shares of maximum HP and SP restored after each won battle (weapon options).
    float battleEndHpRecovery = 0.0f;
    float battleEndSpRecovery = 0.0f;

    // The composition over the carried items and the loaded item table.
    static HeroStatus Compose(int lv, int str, int vit, int agi, int intelli,
                              const std::vector<ItemData>& inventory);
    // The same over a given item table.
    static HeroStatus Compose(int lv, int str, int vit, int agi, int intelli,
                              const std::vector<ItemData>& inventory, const Entity_ItemData& itemTable);
    // The composition over equipment already collected.
    static HeroStatus Compose(int lv, int str, int vit, int agi, int intelli, const Equipment& equipment);
    // The first carried item of each slot (1 weapon, 2 armour, 3 accessory) counts; its
    // options 1 or above, in order, make the slot's option list. Only the weapon's attack
    // range, the armour's defence and the accessory's bonus number are read from the table.
    static Equipment CollectEquipment(const std::vector<ItemData>& inventory,
                                      const Entity_ItemData& itemTable);
};

} // namespace rw
