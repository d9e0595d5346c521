/*
 * Turns the hero's level, status values and inventory into one finished set of fighting values.
 * The equipped items are first reduced to table values and option lists, then the CharacterStats
 * formulas add the shares of level, status and options. Both inventory overloads of Compose end in
 * the one that takes an Equipment, so the numbers are worked out in a single place.
 */
#include "core/rules/HeroStatus.h"

#include "core/master/MasterData.h"
#include "core/rules/CharacterStats.h"
#include "core/save/ItemData.h"
#include "platform/Log.h"

#include <string>

namespace rw {
namespace {

// The first match in inventory order wins if several items claim the slot. The pointer refers into
// the inventory, so it holds only while that vector is unchanged.
const ItemData* FirstInSlot(const std::vector<ItemData>& inventory, int slot) {
    for (const ItemData& item : inventory) {
        if (item.equipNo == slot) return &item;
    }
    return nullptr;
}

// An empty slot gives an empty list, and values below 1 are skipped: 10, 0, 7, 0 becomes 10, 7.
OptionList OptionsOf(const ItemData* item) {
    OptionList list;
    if (!item) return list;
    for (int o : {item->exOption1, item->exOption2, item->exOption3, item->exOption4}) {
        if (o >= 1) list.push_back(o);
    }
    return list;
}

// The table row of an equipped item; a number outside the table (a damaged save or a
// shortened table) keeps the item's options but adds no table values.
const ItemRow* RowOf(const ItemData* item, const Entity_ItemData& itemTable) {
    if (!item) return nullptr;
    // Item numbers start at 1 and rows at 0, so item 1 reads row 0.
    const ItemRow* row = itemTable.RowAt(item->itemId - 1);
    if (!row) {
        Log::WarnOnce("equipped item " + std::to_string(item->itemId) +
                      " is not in the item table; its table values count as 0");
    }
    return row;
}

} // namespace

HeroStatus::Equipment HeroStatus::CollectEquipment(const std::vector<ItemData>& inventory,
                                                   const Entity_ItemData& itemTable) {
    const ItemData* weapon = FirstInSlot(inventory, 1);
    const ItemData* armour = FirstInSlot(inventory, 2);
    const ItemData* accessory = FirstInSlot(inventory, 3);
    Equipment e;
    if (const ItemRow* row = RowOf(weapon, itemTable)) {
        e.weaponMinAtk = row->MinAtk;
        e.weaponMaxAtk = row->MaxAtk;
    }
    if (const ItemRow* row = RowOf(armour, itemTable)) e.armourDef = row->Def;
    if (const ItemRow* row = RowOf(accessory, itemTable)) e.plusOption = row->PlusOption;
    e.atkOptionList = OptionsOf(weapon);
    e.defOptionList = OptionsOf(armour);
    e.etcOptionList = OptionsOf(accessory);
    return e;
}

HeroStatus HeroStatus::Compose(int lv, int str, int vit, int agi, int intelli,
                               const std::vector<ItemData>& inventory) {
    return Compose(lv, str, vit, agi, intelli, inventory, MasterData::Items());
}

HeroStatus HeroStatus::Compose(int lv, int str, int vit, int agi, int intelli,
                               const std::vector<ItemData>& inventory, const Entity_ItemData& itemTable) {
    return Compose(lv, str, vit, agi, intelli, CollectEquipment(inventory, itemTable));
}

HeroStatus HeroStatus::Compose(int lv, int str, int vit, int agi, int intelli, const Equipment& equipment) {
    using CS = CharacterStats;
    const Equipment& e = equipment;
    HeroStatus s;
    s.maxHp = CS::GetPlayerMaxHp(lv, vit, e.defOptionList);
    s.maxSp = CS::GetPlayerMaxSp(lv, intelli, e.defOptionList);
    // Weapon attack is added to the base: at level 1 with strength 5 and no options the base is 1
    // + 5 - 4 = 2, so a weapon minimum of 10 gives 12.
    s.minAtk = e.weaponMinAtk + CS::GetPlayerBaseMinAtk(lv, str, e.atkOptionList);
    s.maxAtk = e.weaponMaxAtk + CS::GetPlayerBaseMaxAtk(lv, str, e.atkOptionList);
    // The accessory counts twice here, through its fixed bonus number (3 adds 10) and through its
    // own option list (option 50 adds 5).
    s.def = e.armourDef + CS::GetPlayerBaseDef(lv, agi, e.plusOption, e.defOptionList, e.etcOptionList);
    s.avd = CS::GetPlayerBaseAvd(lv, agi);
    s.rgPoison = CS::GetPlayerRgPoison(intelli, e.plusOption, e.defOptionList, e.etcOptionList);
    s.rgParalysis = CS::GetPlayerRgParalysis(intelli, e.plusOption, e.defOptionList, e.etcOptionList);
    s.rgFire = CS::GetPlayerRgFire(intelli, e.plusOption, e.etcOptionList);
    s.rgThunder = CS::GetPlayerRgThunder(intelli, e.plusOption, e.etcOptionList);
    s.rgWater = CS::GetPlayerRgWater(intelli, e.plusOption, e.etcOptionList);
    s.plusOption = e.plusOption;
    s.atkOptionList = e.atkOptionList;
    s.defOptionList = e.defOptionList;
    s.etcOptionList = e.etcOptionList;
    // Both shares read only the weapon's list; with options 6 and 12 present the HP share is 0.1,
    // not 0.3.
    s.battleEndHpRecovery = CS::GetBattleEndHpRecovery(e.atkOptionList);
    s.battleEndSpRecovery = CS::GetBattleEndSpRecovery(e.atkOptionList);
    return s;
}

} // namespace rw
