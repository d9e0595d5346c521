#pragma once
#include "art/ArtTypes.h"
#include "art/IconArt.h"
#include "platform/Geometry.h"
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace rw::art {

// What the icons need from the master tables: each item's type and rarity, each skill's
// attack number, recovery number and type. Without a table the icons fall back to defaults.
struct ArtContent {
    std::vector<ItemLook> items;   // row i = item number i + 1
    std::vector<SkillLook> skills; // row i = skill number i + 1
    std::vector<Vec2> mapPoints;   // world map: stage n at index n - 1, world units

    // Reads "Entity_ItemData" / "Entity_SkillData" shaped JSON (first sheet's list) and, for
    // the objects the item names describe, "Entity_LocalizeNameData"; any may be null. Rows
    // with missing fields keep the defaults.
    static ArtContent FromJson(const nlohmann::ordered_json* itemTable,
                               const nlohmann::ordered_json* skillTable,
                               const nlohmann::ordered_json* nameTable = nullptr);
    ItemLook Item(int itemNo) const;
    SkillLook Skill(int skillNo) const;
    int itemCount() const;  // table rows, or 100 without a table
    int skillCount() const; // table rows, or 31 without a table
};

// Pictures and animation sets by resource path; nullopt for paths the factory does not make.
std::optional<Pic> BuildSprite(const std::string& path, const ArtContent& content);
std::optional<AnimDef> BuildAnimation(const std::string& path);

// Every path the factory makes (the list in src/art/README.md).
std::vector<std::string> AllSpritePaths(const ArtContent& content);
std::vector<std::string> AllAnimationPaths();

// Parses "<prefix><digits>" with an exact prefix; -1 when the rest is not a plain number.
int NumberAfter(const std::string& text, const std::string& prefix);

} // namespace rw::art
