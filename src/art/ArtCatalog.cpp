/*
 * Turns resource paths into drawn pictures and animation sets. ArtContent::FromJson first reduces
 * the master tables to the few values the icons need; BuildSprite and BuildAnimation then match a
 * path against fixed names, prefixes and trailing numbers and hand over to the drawing code for
 * that kind. AllSpritePaths and AllAnimationPaths enumerate paths for these builders, so a new
 * picture needs both a branch and a list entry.
 */
#include "art/ArtCatalog.h"
#include "art/EffectArt.h"
#include "art/EnemyArt.h"
#include "art/HeroArt.h"
#include "art/PeopleArt.h"
#include "art/PlaceArt.h"
#include "art/UiArt.h"
#include <cstdio>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace rw::art {

namespace {

// Checks each level of the JSON before stepping into it and gives null at the first mismatch,
// which callers treat as "no table". The result points into the caller's table, so it is valid
// only as long as that table is.
const nlohmann::ordered_json* FirstList(const nlohmann::ordered_json* table) {
    if (!table || !table->is_object()) return nullptr;
    auto sheets = table->find("sheets");
    if (sheets == table->end() || !sheets->is_array() || sheets->empty()) return nullptr;
    auto& first = (*sheets)[0];
    if (!first.is_object()) return nullptr;
    auto list = first.find("list");
    return (list != first.end() && list->is_array()) ? &*list : nullptr;
}

// A missing, null or non-numeric field gives the fallback; a fractional number is cut to an int.
int IntField(const nlohmann::ordered_json& row, const char* key, int fallback) {
    auto it = row.find(key);
    return (it != row.end() && it->is_number()) ? it->get<int>() : fallback;
}

// Three digits is a minimum width: 7 becomes "007" and 1000 stays "1000".
std::string Padded(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

} // namespace

// Leading zeros are accepted, so "item007" and "item7" both give 7 after "item". Text that ends
// right after the prefix gives -1, which keeps names such as "Animations/People" apart from the
// numbered ones.
int NumberAfter(const std::string& text, const std::string& prefix) {
    if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return -1;
    int n = 0;
    for (size_t i = prefix.size(); i < text.size(); ++i) {
        // The size test runs before the next digit is added, so n is at most 100000 when
        // multiplied and the result cannot pass 1000009, well inside an int.
        if (text[i] < '0' || text[i] > '9' || n > 100000) return -1;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

// Names are read first because the item pass looks them up. Each table row adds exactly one entry,
// even when it is not an object, since the lookups rely on row i being number i + 1.
ArtContent ArtContent::FromJson(const nlohmann::ordered_json* itemTable,
                                const nlohmann::ordered_json* skillTable,
                                const nlohmann::ordered_json* nameTable) {
    ArtContent c;
    std::unordered_map<std::string, std::string> english;
    // The column key is spelled "Enghlish" here and has to match the table as it is. When a key
    // appears twice, emplace keeps the first text.
    if (auto* list = FirstList(nameTable))
        for (auto& row : *list)
            if (row.is_object() && row.contains("Key") && row["Key"].is_string() &&
                row.contains("Enghlish") && row["Enghlish"].is_string())
                english.emplace(row["Key"].get<std::string>(), row["Enghlish"].get<std::string>());
    if (auto* list = FirstList(itemTable))
        for (size_t i = 0; i < list->size(); ++i) {
            ItemLook d = DefaultItemLook(int(i) + 1);
            auto& row = (*list)[i];
            if (row.is_object()) {
                // The type is settled before the kind, because ItemKindFromName below depends on
                // it. Without an English name the kind stays at its default.
                d.type = IntField(row, "Type", d.type), d.rarity = IntField(row, "RareLv", d.rarity);
                auto key = row.find("ItemName");
                if (key != row.end() && key->is_string())
                    if (auto it = english.find(key->get<std::string>()); it != english.end())
                        d.kind = ItemKindFromName(d.type, it->second);
            }
            c.items.push_back(d);
        }
    if (auto* list = FirstList(skillTable))
        for (auto& row : *list) {
            SkillLook s;
            if (row.is_object()) {
                s.atkSkillNo = IntField(row, "AtkSkillNo", 0);
                s.defSkillNo = IntField(row, "DefSkillNo", 0);
                s.skillType = IntField(row, "SkillType", 0);
            }
            c.skills.push_back(s);
        }
    return c;
}

ItemLook ArtContent::Item(int no) const {
    if (no >= 1 && no <= int(items.size())) return items[no - 1];
    return DefaultItemLook(no);
}

// Numbers outside the table get a made-up look, so an icon can be drawn for them too.
SkillLook ArtContent::Skill(int no) const {
    if (no >= 1 && no <= int(skills.size())) return skills[no - 1];
    SkillLook s;
    // Numbers up to kHeroSkillCount are attacks; higher ones cycle through six types. With a count
    // of 25, skill 26 gives (26 - 25 - 1) % 6 + 1 = 1, skill 31 gives 6 and skill 32 starts again
    // at 1.
    if (no <= kHeroSkillCount)
        s.atkSkillNo = no;
    else
        s.skillType = (no - kHeroSkillCount - 1) % 6 + 1, s.defSkillNo = s.skillType;
    return s;
}

int ArtContent::itemCount() const {
    return items.empty() ? 100 : int(items.size());
}
// The default count covers the attacks plus one round of the six types that Skill hands out.
int ArtContent::skillCount() const {
    return skills.empty() ? kHeroSkillCount + 6 : int(skills.size());
}

// The substr offsets below are the lengths of the prefixes just matched, so the two must change
// together.
std::optional<Pic> BuildSprite(const std::string& path, const ArtContent& content) {
    if (path.rfind("UI/", 0) == 0) return UiPart(path.substr(3));
    if (path == "ItemIcons/itemnone") return ItemNoneIcon();
    // There is no upper limit here: an item past the end of the table is drawn with its default
    // look.
    if (int n = NumberAfter(path, "ItemIcons/item"); n >= 1) return ItemIcon(n, content.Item(n));
    if (path == "SkillIcons/atkskillnone") return SkillNoneIcon(true);
    if (path == "SkillIcons/defskillnone") return SkillNoneIcon(false);
    if (int n = NumberAfter(path, "SkillIcons/skill"); n >= 1) return SkillIcon(n, content.Skill(n));
    if (path.rfind("Backgrounds/", 0) == 0) {
        auto rest = path.substr(12);
        // Splits at the first slash: "Backgrounds/A/Far" passes "A" and "Far". A path without a
        // layer part has no picture.
        auto slash = rest.find('/');
        if (slash == std::string::npos) return std::nullopt;
        return BackgroundLayer(rest.substr(0, slash), rest.substr(slash + 1));
    }
    if (int n = NumberAfter(path, "TownArt/Town"); n >= 1) return TownArt(n);
    if (path == "WorldMap/Map") return WorldMapPicture(content.mapPoints);
    if (path == "WorldMap/Point") return WorldMapPoint(false);
    if (path == "WorldMap/PointLocked") return WorldMapPoint(true);
    if (path.rfind("Effects/", 0) == 0) return EffectSprite(path.substr(8));
    return std::nullopt;
}

std::optional<AnimDef> BuildAnimation(const std::string& path) {
    if (path == "Animations/Hero") return BuildHero();
    if (path == "Animations/TownHero") return BuildTownHero();
    if (path == "Animations/People") return BuildAllPeople();
    // Numbers beyond the known count yield nullopt here, unlike the item and skill icons, which
    // have defaults to draw from.
    if (int n = NumberAfter(path, "Animations/People"); n >= 1 && n <= kPeopleCount) return BuildPeople(n);
    if (int n = NumberAfter(path, "Animations/Enemy"); n >= 1 && n <= kEnemyCount) return BuildEnemy(n);
    if (path.rfind("Animations/Effects/", 0) == 0) return EffectAnimation(path.substr(19));
    return std::nullopt;
}

std::vector<std::string> AllSpritePaths(const ArtContent& content) {
    std::vector<std::string> p;
    for (const char* n : {"Window",         "Panel",      "Button",        "ButtonPressed",
                          "ButtonDisabled", "TabOn",      "TabOff",        "GaugeFrame",
                          "GaugeHp",        "GaugeSp",    "GaugeBoss",     "GaugeCooldown",
                          "Cursor",         "ArrowLeft",  "ArrowRight",    "Curtain",
                          "TitlePicture",   "Star",       "StarOff",       "Lock",
                          "Equip",          "IconPoison", "IconParalysis", "TargetMarker",
                          "Coin",           "White",      "ItemCell",      "ItemCellSelected",
                          "NextIcon",       "PadA",       "PadB",          "PadX",
                          "PadY",           "PadLB",      "PadRB",         "PadStart",
                          "PadLeft",        "PadRight"})
        p.push_back(std::string("UI/") + n);
    // The icon lists grow with the tables, so they are complete only for the content passed in.
    for (int i = 1; i <= content.itemCount(); ++i)
        p.push_back("ItemIcons/item" + Padded(i));
    p.push_back("ItemIcons/itemnone");
    for (int i = 1; i <= content.skillCount(); ++i)
        p.push_back("SkillIcons/skill" + Padded(i));
    p.push_back("SkillIcons/atkskillnone");
    p.push_back("SkillIcons/defskillnone");
    for (auto& b : BiomeNames())
        for (const char* l : {"Far", "Mid", "Near", "Ground"})
            p.push_back("Backgrounds/" + b + "/" + l);
    for (int i = 1; i <= 4; ++i)
        p.push_back("TownArt/Town" + std::to_string(i));
    for (const char* n : {"WorldMap/Map", "WorldMap/Point", "WorldMap/PointLocked"})
        p.push_back(n);
    for (const char* n :
         {"Coin", "DropItem1", "DropItem2", "DropItem3", "DropItem4", "ItemBox1", "ItemBox2", "ItemBox3"})
        p.push_back(std::string("Effects/") + n);
    return p;
}

std::vector<std::string> AllAnimationPaths() {
    std::vector<std::string> p = {"Animations/Hero", "Animations/TownHero", "Animations/People"};
    for (int i = 1; i <= kPeopleCount; ++i)
        p.push_back("Animations/People" + std::to_string(i));
    for (int i = 1; i <= kEnemyCount; ++i)
        p.push_back("Animations/Enemy" + std::to_string(i));
    for (const char* n :
         {"RecoveryEffect", "SmokeEffect", "HitSpark", "LevelUp", "LevelUpJapanese", "SkillCutin",
          "StageLogo", "BossAppear", "BossAppearJapanese", "ItemBox1", "ItemBox2", "ItemBox3"})
        p.push_back(std::string("Animations/Effects/") + n);
    return p;
}

} // namespace rw::art
