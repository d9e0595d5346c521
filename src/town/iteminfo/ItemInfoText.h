#pragma once
#include <string>

namespace rw {

struct ItemData;
struct ItemRow;
struct SkillRow;

// The texts of the item detail area, in the device language.
class ItemInfoText {
public:
    // Colour tag of an item name by rarity; empty for an unknown rarity.
    static std::string GetItemNameColor(int rareLv);
    // "+" and the option's text; empty for no option (0 or less).
    static std::string GetItemOptionText(int optionNo);
    // The name in its rarity colour, closed by "</color>".
    static std::string Title(const ItemRow& row);
    // The main statistic of the item's type followed by its options (lime, one per line).
    static std::string StatusText(const ItemRow& row, const ItemData& item);
    // Name, description, cool time and cost of a skill.
    static std::string SkillText(const SkillRow& skill);
    // The shortest general form of a number: 2.5, 10.
    static std::string FormatNumber(float value);
    // How many skill rows an item type shows: 3 weapon, 2 armour, 0 otherwise.
    static int SkillRowCount(int type);
};

} // namespace rw
