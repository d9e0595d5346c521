#pragma once
#include <array>
#include <string>

namespace rw {

struct GearComparison;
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
    // "Sell price 120".
    static std::string SellPriceText(const ItemRow& row);
    // What equipping would change, one "now → new" line per value that changes (the item
    // type's main value always), then the options and skills gained and lost. Better reads
    // lime with ▲, worse pink with ▼, so it reads without colour too.
    static std::string ComparisonText(const GearComparison& c, int itemType);
    // The skill number each of the three skill rows shows, 0 for a hidden row: a weapon
    // shows its three skills, an armour its first two, anything else none.
    static std::array<int, 3> SkillRows(const ItemRow& row);
};

} // namespace rw
