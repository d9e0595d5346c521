#pragma once
#include "core/rules/HeroStatus.h"

#include <optional>
#include <vector>

namespace rw {

struct ItemData;

// What equipping one carried item would change against the item now in its slot: the hero's
// values before and after, and the options and skills gained or lost. Pure; the texts are
// ItemInfoText's.
struct GearComparison {
    HeroStatus before, after;
    std::vector<int> optionsGained, optionsLost; // option numbers, the accessory's bonus included
    std::vector<int> skillsGained, skillsLost;   // skill numbers

    // Nothing for an item already equipped, outside the list or not weapon, armour or
    // accessory.
    static std::optional<GearComparison> Of(int lv, int str, int vit, int agi, int intelli,
                                            const std::vector<ItemData>& inventory, int index);
};

} // namespace rw
