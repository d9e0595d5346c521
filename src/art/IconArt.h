#pragma once
#include "art/ArtTypes.h"
#include <optional>
#include <string>

namespace rw::art {

// What an item icon shows: the item table's `Type` (1 weapon, 2 armour, 3 accessory) and
// `RareLv` (1..7).
struct ItemLook {
    int type = 1;
    int rarity = 1;
    int kind = -1; // the drawn object within the type (ItemKindFromName), -1 = by number
};
// The object an item name describes: weapons 0 sword, 1 axe, 2 spear, 3 staff, 4 bow,
// 5 dagger, 6 curved blade, 7 greatsword, 8 club; armour 0 plate, 1 shield, 2 helmet, 3 robe,
// 4 leather vest; accessories 0 ring, 1 amulet, 2 bracelet, 3 charm, 4 feather, 5 crown.
// -1 when the name says nothing known.
int ItemKindFromName(int type, const std::string& englishName);
// The look of an item number when the item table is not at hand: ten-item blocks of
// weapons, armour and accessories with rarity rising through the numbers.
ItemLook DefaultItemLook(int itemNo);
Pixel RarityColor(int rarity);

Pic ItemIcon(int itemNo, const ItemLook& look);
Pic ItemNoneIcon();

// What a skill icon shows, from the skill table row: an attack skill (its `AtkSkillNo`) or a
// defence skill (`SkillType`, `DefSkillNo`).
struct SkillLook {
    int atkSkillNo = 0;
    int defSkillNo = 0;
    int skillType = 0;
};
Pic SkillIcon(int skillNo, const SkillLook& look);
Pic SkillNoneIcon(bool attack);

// Small interface icons: "Star", "StarOff", "Lock", "Equip", "IconPoison", "IconParalysis",
// "TargetMarker", "Coin", "White", "NextIcon", "Cursor", "ArrowLeft", "ArrowRight".
std::optional<Pic> UiIcon(const std::string& name);

} // namespace rw::art
