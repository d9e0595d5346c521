#pragma once
#include <string>

namespace rw {

// How an item's rarity shows in text: the drop window of the stage and the item detail of the
// town colour an item name the same way.
class ItemRarity {
public:
    // Opening colour tag of an item name for rarity 1..7; empty for an unknown rarity.
    static std::string NameColorTag(int rareLv);
};

} // namespace rw
