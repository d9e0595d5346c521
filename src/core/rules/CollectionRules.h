#pragma once
#include "core/save/CollectionData.h"

namespace rw {

// The collection book ("MYCOLLECTION").
class CollectionRules {
public:
    // After a defeated enemy: its number and the dropped item's (0 = none) are added to the
    // book if new. Returns whether it changed (the caller stores the book only then).
    static bool Record(CollectionData& book, int enemyNo, int itemNo);
};

} // namespace rw
