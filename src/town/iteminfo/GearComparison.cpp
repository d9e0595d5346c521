/*
 * Works out what changes when one carried item replaces whatever is worn in its slot. It composes
 * the hero's status twice, from the inventory as it is and from a copy with the equip marks
 * switched, then compares the options and skills of the two items as sorted lists. The caller's
 * inventory is left unchanged.
 */
#include "town/iteminfo/GearComparison.h"

#include "core/master/MasterData.h"
#include "core/save/ItemData.h"
#include "town/iteminfo/ItemInfoText.h"

#include <algorithm>

namespace rw {

namespace {

// The options an item brings; an accessory's fixed bonus counts among them as a negative
// number so it never meets an option number.
std::vector<int> Options(const ItemData* item) {
    std::vector<int> out;
    if (!item) return out;
    for (int o : {item->exOption1, item->exOption2, item->exOption3, item->exOption4})
        if (o >= 1) out.push_back(o);
    if (const ItemRow* row = MasterData::Item(item->itemId))
        if (row->Type == 3 && row->PlusOption > 0) out.push_back(-row->PlusOption);
    // set_difference needs both of its inputs sorted.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> Skills(const ItemData* item) {
    std::vector<int> out;
    if (const ItemRow* row = item ? MasterData::Item(item->itemId) : nullptr)
        for (int s : ItemInfoText::SkillRows(*row))
            if (s > 0) out.push_back(s);
    std::sort(out.begin(), out.end());
    return out;
}

// a - b and b - a as multisets.
void Difference(const std::vector<int>& a, const std::vector<int>& b, std::vector<int>& onlyA,
                std::vector<int>& onlyB) {
    // Duplicates count one by one: {2, 2, 7} against {2, 9} leaves {2, 7} only in a and {9} only
    // in b.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
}

} // namespace

std::optional<GearComparison> GearComparison::Of(int lv, int str, int vit, int agi, int intelli,
                                                 const std::vector<ItemData>& inventory, int index) {
    if (index < 0 || index >= int(inventory.size())) return std::nullopt;
    const ItemData& chosen = inventory[size_t(index)];
    const ItemRow* row = MasterData::Item(chosen.itemId);
    // Type doubles as the slot number, so an equipNo equal to it means the item is already worn
    // there.
    if (!row || row->Type < 1 || row->Type > 3 || chosen.equipNo == row->Type) return std::nullopt;
    const int slot = row->Type;
    const ItemData* current = nullptr;
    std::vector<ItemData> equipped = inventory;
    for (size_t i = 0; i < equipped.size(); ++i) {
        if (equipped[i].equipNo != slot) continue;
        // Points into the untouched inventory, not the copy. If several items claim the slot, the
        // first one is compared but all are taken off in the copy. With none, current stays null
        // and everything the chosen item brings counts as gained.
        if (!current) current = &inventory[i];
        equipped[i].equipNo = ItemData::kUnequipped;
    }
    equipped[size_t(index)].equipNo = slot;

    GearComparison c;
    c.before = HeroStatus::Compose(lv, str, vit, agi, intelli, inventory);
    c.after = HeroStatus::Compose(lv, str, vit, agi, intelli, equipped);
    Difference(Options(&chosen), Options(current), c.optionsGained, c.optionsLost);
    Difference(Skills(&chosen), Skills(current), c.skillsGained, c.skillsLost);
    return c;
}

} // namespace rw
