#pragma once
#include "core/save/ItemData.h"

#include <vector>

namespace rw {

// Items in the save store: creating a dropped item, adding it to the carried items, equipping.
class InventoryRules {
public:
    // A new unequipped, unlocked item. rareLv and itemType come from the item table row of
    // itemId; weapons, armour and accessories draw their options from the option lottery.
    static ItemData CreateItem(int itemId, int rareLv, int itemType);
    // Creates the item and appends it to "MYINVENTORY" (set in the store, not saved). Refused
    // (false, nothing drawn) when the hero already carries the maximum.
    static bool AddDroppedItem(int itemId, int rareLv, int itemType);
    // Equips list[index] in `slot` (the item's type): the item holding that slot is unequipped
    // first. The list is then set as "MYINVENTORY". False when index is out of range.
    static bool Equip(std::vector<ItemData>& list, size_t index, int slot);

    static std::vector<ItemData> GetInventory();
    static std::vector<ItemData> GetItemBox();
};

} // namespace rw
