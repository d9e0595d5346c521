#pragma once
#include "core/save/ItemData.h"

#include <array>
#include <vector>

namespace rw {

// What selling brings: an item's price from the item table and the "sell all" choice
// (every unequipped, unlocked item).
class ItemSale {
public:
    // The item table's SellCoin; 0 for an item outside the table.
    static int SellCoin(const ItemData& item);
    static bool IsSoldWithAll(const ItemData& item) {
        return item.equipNo == ItemData::kUnequipped && item.lockType == 0;
    }
    static int SellAllCoin(const std::vector<ItemData>& list);
    // How many items "sell all" takes of each rarity: index = RareLv 1..7, 0 for an item
    // outside the table.
    static std::array<int, 8> SellAllByRarity(const std::vector<ItemData>& list);
    // Removes the items sold with "sell all", keeping the others in their order.
    static void RemoveSoldWithAll(std::vector<ItemData>& list);
};

} // namespace rw
