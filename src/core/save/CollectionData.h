#pragma once
#include "core/save/RecordJson.h"

#include <algorithm>
#include <vector>

namespace rw {

// The collection book ("MYCOLLECTION"): enemies defeated and items found at least once, each
// number once, in order of the first time. Member names and order are the save format.
struct CollectionData {
    std::vector<int> monsterList;
    std::vector<int> itemList;

    bool HasMonster(int enemyNo) const { return Contains(monsterList, enemyNo); }
    bool HasItem(int itemNo) const { return Contains(itemList, itemNo); }

    static constexpr auto Fields() {
        return std::make_tuple(Field("monsterList", &CollectionData::monsterList),
                               Field("itemList", &CollectionData::itemList));
    }
    bool operator==(const CollectionData&) const = default;

private:
    static bool Contains(const std::vector<int>& v, int n) {
        return std::find(v.begin(), v.end(), n) != v.end();
    }
};

} // namespace rw
