#pragma once
#include "core/save/CollectionData.h"

namespace rw {

// The collection book in the save store.
class CollectionRules {
public:
    // After a defeated enemy: its number and the dropped item's (0 = none) are added if new;
    // "MYCOLLECTION" is set only when something was added. Returns whether it changed.
    static bool Record(int enemyNo, int itemNo);
    // Pure form of the same on a record.
    static bool Record(CollectionData& book, int enemyNo, int itemNo);
    static CollectionData Get();
};

} // namespace rw
