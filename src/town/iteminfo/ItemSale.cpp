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

void ItemSale::RemoveSoldWithAll(std::vector<ItemData>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), IsSoldWithAll), list.end());
}

} // namespace rw
