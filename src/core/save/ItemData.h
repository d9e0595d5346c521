#pragma once
#include "core/save/RecordJson.h"

#include <vector>

namespace rw {

// One owned item, as stored in "MYINVENTORY" and "MYITEMBOX". Member names and order are the
// save format.
struct ItemData {
    static constexpr int kUnequipped = 9;

    int itemId = 0;            // item table number, 1-based
    int itemRareLv = 1;        // 1..7
    int itemType = 1;          // 1 weapon, 2 armour, 3 accessory; other values carry no options
    int equipNo = kUnequipped; // 1..3 = equipped in that slot (equals itemType)
    int lockType = 0;          // 1 = locked: cannot be sold or stored
    int exOption1 = 0;         // option numbers, filled from the first without gaps; 0 = none
    int exOption2 = 0;
    int exOption3 = 0;
    int exOption4 = 0;

    bool isEquipped() const { return equipNo >= 1 && equipNo <= 3; }
    bool isLocked() const { return lockType == 1; }
    // The options the item carries, zeros left out.
    std::vector<int> Options() const {
        std::vector<int> out;
        for (int o : {exOption1, exOption2, exOption3, exOption4})
            if (o != 0) out.push_back(o);
        return out;
    }

    static constexpr auto Fields() {
        return std::make_tuple(
            Field("itemId", &ItemData::itemId), Field("itemRareLv", &ItemData::itemRareLv),
            Field("itemType", &ItemData::itemType), Field("equipNo", &ItemData::equipNo),
            Field("lockType", &ItemData::lockType), Field("exOption1", &ItemData::exOption1),
            Field("exOption2", &ItemData::exOption2), Field("exOption3", &ItemData::exOption3),
            Field("exOption4", &ItemData::exOption4));
    }
    bool operator==(const ItemData&) const = default;
};

} // namespace rw
