/*
 * Works out prices, rarity counts and removal for selling items. The sum, the count and the
 * removal share the test IsSoldWithAll, so the amount shown, the list shown and the items taken
 * agree as long as the list is the same.
 */
#include "town/iteminfo/ItemSale.h"

#include "core/master/MasterData.h"

#include <algorithm>

namespace rw {

int ItemSale::SellCoin(const ItemData& item) {
    const ItemRow* row = MasterData::Item(item.itemId);
    return row ? row->SellCoin : 0;
}

int ItemSale::SellAllCoin(const std::vector<ItemData>& list) {
    int sum = 0;
    for (const ItemData& item : list)
        if (IsSoldWithAll(item)) sum += SellCoin(item);
    return sum;
}

std::array<int, 8> ItemSale::SellAllByRarity(const std::vector<ItemData>& list) {
    std::array<int, 8> counts{};
    for (const ItemData& item : list) {
        if (!IsSoldWithAll(item)) continue;
        const ItemRow* row = MasterData::Item(item.itemId);
        // Rarity 1 to 7 is its own index; a missing row or a rarity such as 0 or 8 goes to index
        // 0, which keeps the access inside the eight counters.
        counts[row && row->RareLv >= 1 && row->RareLv <= 7 ? size_t(row->RareLv) : 0] += 1;
    }
    return counts;
}

void ItemSale::RemoveSoldWithAll(std::vector<ItemData>& list) {
    // remove_if moves the kept items forward in order, and erase then cuts off the leftover tail.
    list.erase(std::remove_if(list.begin(), list.end(), IsSoldWithAll), list.end());
}

} // namespace rw
