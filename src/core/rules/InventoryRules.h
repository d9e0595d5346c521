#pragma once
#include "core/save/ItemData.h"

#include <vector>

namespace rw {

// The carried items ("MYINVENTORY"): creating a dropped item, adding it, equipping. The rules
// change the list; the scene that holds it writes it to the store.
class InventoryRules {
public:
    // A new unequipped, unlocked item. rareLv and itemType come from the item table row of
    // itemId; weapons, armour and accessories draw their options from the option lottery.
    static ItemData CreateItem(int itemId, int rareLv, int itemType);
    // Creates the item and appends it to `list`. Refused (false, nothing drawn) when the list
    // already holds `capacity` items.
    static bool AddDroppedItem(std::vector<ItemData>& list, int capacity, int itemId, int rareLv,
                               int itemType);
    // Equips list[index] in `slot` (the item's type): the item holding that slot is unequipped
    // first. False when index is out of range.
    static bool Equip(std::vector<ItemData>& list, size_t index, int slot);
};

} // namespace rw
