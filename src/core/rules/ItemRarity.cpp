/*
 * Maps rarity bands to colours, 1 to 3 sharing white and 5 and 6 lime; closing the tag is left to
 * the caller.
 */
#include "core/rules/ItemRarity.h"

namespace rw {

std::string ItemRarity::NameColorTag(int rareLv) {
    switch (rareLv) {
    case 1:
    case 2:
    case 3:
        return "<color=white>";
    case 4:
        return "<color=orange>";
    case 5:
    case 6:
        return "<color=lime>";
    case 7:
        return "<color=magenta>";
    default:
        return "";
    }
}

} // namespace rw
