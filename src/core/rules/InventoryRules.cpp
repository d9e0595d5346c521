/*
 * Builds dropped items and changes the carried list: a drop has to pass the capacity check before
 * it is built with options drawn for its type and appended, while equipping frees the slot before
 * filling it.
 */
#include "core/rules/InventoryRules.h"

#include "core/rules/OptionLottery.h"

namespace rw {

ItemData InventoryRules::CreateItem(int itemId, int rareLv, int itemType) {
    ItemData item;
    item.itemId = itemId;
    item.itemRareLv = rareLv;
    item.itemType = itemType;
    OptionList options;
    switch (itemType) {
    case 1:
        options = OptionLottery::GetLotteryAtkOption(rareLv);
        break;
    case 2:
        options = OptionLottery::GetLotteryDefOption(rareLv);
        break;
    case 3:
        options = OptionLottery::GetLotteryEtcOption(rareLv);
        break;
    default:
        break;
    }
    // The pointers let the loop fill the four named fields in order; a draw of two options sets
    // the first two and leaves the rest at 0.
    int* slots[] = {&item.exOption1, &item.exOption2, &item.exOption3, &item.exOption4};
    for (size_t i = 0; i < options.size() && i < 4; ++i)
        *slots[i] = options[i];
    return item;
}

bool InventoryRules::AddDroppedItem(std::vector<ItemData>& list, int capacity, int itemId, int rareLv,
                                    int itemType) {
    if (list.size() >= static_cast<size_t>(capacity)) return false;
    list.push_back(CreateItem(itemId, rareLv, itemType));
    return true;
}

bool InventoryRules::Equip(std::vector<ItemData>& list, size_t index, int slot) {
    if (index >= list.size()) return false;
    // Clearing comes before setting, so an item that already holds the slot is cleared and then
    // set again. Stopping at the first match relies on at most one item per slot.
    for (auto& item : list)
        if (item.equipNo == slot) {
            item.equipNo = ItemData::kUnequipped;
            break;
        }
    list[index].equipNo = slot;
    return true;
}

} // namespace rw
