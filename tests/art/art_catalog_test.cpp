/*
 * Checks the art builders against the paths, tables and documents that refer to them. The cases
 * turn a path into a picture with BuildSprite or into clips with BuildAnimation, or ask for the
 * spec behind it, and compare the outcome with what the content says. Real content is read from
 * the directory that ContentRoot picks, and several cases skip when their part of it is absent;
 * others use a default ArtContent or small tables written inline. The README case opens its file
 * relative to the working directory, so it needs a run from the repository root.
 */
#include "art/ArtCatalog.h"
#include "art/EnemyArt.h"
#include "art/HeroArt.h"
#include "art/PlaceArt.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace rw::art {
namespace {

namespace fs = std::filesystem;

std::string ContentRoot() {
    // The environment variable wins when it is set. Otherwise the path is relative, so the
    // fallback finds content only when the run starts in the directory that holds it.
    if (const char* env = std::getenv("RW_CONTENT_DIR")) return env;
    return "content";
}

// A file that can't be opened and one that doesn't parse both give nullopt, so callers can't tell
// them apart. The ordered type keeps object keys in file order.
std::optional<nlohmann::ordered_json> ReadJson(const fs::path& p) {
    std::ifstream in(p);
    if (!in) return std::nullopt;
    try {
        return nlohmann::ordered_json::parse(in);
    } catch (...) {
        return std::nullopt;
    }
}

// Each table is optional by itself: one that can't be read is passed as a null pointer, so callers
// still get an ArtContent built from the tables that were found.
ArtContent LoadContent() {
    auto items = ReadJson(fs::path(ContentRoot()) / "master/Entity_ItemData.json");
    auto skills = ReadJson(fs::path(ContentRoot()) / "master/Entity_SkillData.json");
    auto names = ReadJson(fs::path(ContentRoot()) / "master/Entity_LocalizeNameData.json");
    return ArtContent::FromJson(items ? &*items : nullptr, skills ? &*skills : nullptr,
                                names ? &*names : nullptr);
}

// The sizes are compared too, because the pixels are one flat array: a 2 by 8 and a 4 by 4 picture
// of a single colour hold equal arrays.
bool SameImage(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Builds each path twice in one process and compares the results pixel by pixel, so a random
// source or state carried over from the first call shows up as a difference.
TEST(ArtCatalog, DrawingIsDeterministic) {
    ArtContent content;
    for (const char* path : {"ItemIcons/item042", "SkillIcons/skill016", "UI/Window",
                             "Backgrounds/Volcano/Mid", "TownArt/Town3", "WorldMap/Map"}) {
        auto a = BuildSprite(path, content), b = BuildSprite(path, content);
        ASSERT_TRUE(a && b) << path;
        EXPECT_TRUE(SameImage(a->image, b->image)) << path;
    }
    for (const char* path :
         {"Animations/Enemy42", "Animations/Effects/RecoveryEffect", "Animations/People9"}) {
        auto a = BuildAnimation(path), b = BuildAnimation(path);
        ASSERT_TRUE(a && b) << path;
        // Asserted rather than expected, because the loop below indexes b's clips by a's count.
        ASSERT_EQ(a->clips.size(), b->clips.size());
        for (size_t i = 0; i < a->clips.size(); ++i)
            for (size_t f = 0; f < a->clips[i].frames.size(); ++f)
                EXPECT_TRUE(SameImage(a->clips[i].frames[f].image, b->clips[i].frames[f].image))
                    << path << " " << a->clips[i].name;
    }
}

// Builds what the catalog itself announces, so a path that is listed but that no builder accepts
// fails here.
TEST(ArtCatalog, EveryListedPathResolvesToAPicture) {
    ArtContent content = LoadContent();
    for (auto& path : AllSpritePaths(content)) {
        auto p = BuildSprite(path, content);
        ASSERT_TRUE(p) << path;
        EXPECT_FALSE(p->image.empty()) << path;
        EXPECT_GT(p->pixelsPerUnit, 0.f) << path;
    }
    for (auto& path : AllAnimationPaths()) {
        auto a = BuildAnimation(path);
        ASSERT_TRUE(a) << path;
        ASSERT_FALSE(a->clips.empty()) << path;
        for (auto& c : a->clips) {
            EXPECT_FALSE(c.frames.empty()) << path << " " << c.name;
            // The two lists run in parallel, one time for each frame, so a length mismatch would
            // leave a frame without a time or a time without a frame.
            EXPECT_EQ(c.frames.size(), c.frameTimes.size()) << path << " " << c.name;
        }
    }
}

// The paths are near misses of real ones: a number left out, letters in place of a number, an
// unknown biome or layer, or a number outside the range, such as Enemy0 and Enemy71. The builder
// has to return nothing for them instead of a substitute picture.
TEST(ArtCatalog, UnknownPathsAreRefusedNotGuessed) {
    ArtContent content;
    for (const char* path : {"UI/Nothing", "ItemIcons/item", "ItemIcons/itemabc", "Backgrounds/Moon/Far",
                             "Backgrounds/Meadow/Top", "TownArt/Town5", "Effects/DropItem5"})
        EXPECT_FALSE(BuildSprite(path, content)) << path;
    for (const char* path :
         {"Animations/Enemy0", "Animations/Enemy71", "Animations/People25", "Animations/Effects/Nope"})
        EXPECT_FALSE(BuildAnimation(path)) << path;
}

// The README is the list scene writers read; every concrete path it names must exist.
TEST(ArtCatalog, ReadmePathsAllResolve) {
    std::ifstream in("src/art/README.md");
    ASSERT_TRUE(in) << "run from the repository root";
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // Matches backquoted words that contain a slash and otherwise only letters and digits.
    // `UI/Window` matches, while a placeholder such as `Animations/Enemy<n>` or a name with a dot
    // is passed over. The group leaves out the backquotes.
    std::regex tick("`([A-Za-z]+/[A-Za-z0-9/]+)`");
    ArtContent content = LoadContent();
    int checked = 0;
    // The iterator refers to text, so that string has to stay alive and unchanged during the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tick); it != std::sregex_iterator(); ++it) {
        std::string path = (*it)[1];
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (path.rfind("art/", 0) == 0 || path.rfind("src/", 0) == 0) continue; // file names
        bool ok = path.rfind("Animations/", 0) == 0 ? BuildAnimation(path).has_value()
                                                    : BuildSprite(path, content).has_value();
        EXPECT_TRUE(ok) << path;
        ++checked;
    }
    // Without a lower bound the case would pass when the pattern matched nothing, for example
    // after a change in how the README quotes its paths.
    EXPECT_GT(checked, 30);
}

TEST(ArtCatalog, EveryEnemyTemplateHasItsAnimationAndBossLook) {
    fs::path dir = fs::path(ContentRoot()) / "EnemyObjects";
    if (!fs::exists(dir)) GTEST_SKIP() << "no enemy templates";
    int seen = 0;
    for (auto& f : fs::directory_iterator(dir)) {
        auto j = ReadJson(f.path());
        // Every entry of the directory has to parse, so a stray file that isn't JSON stops the
        // case.
        ASSERT_TRUE(j) << f.path();
        // A template without enemyId gives 0, and Enemy0 is refused by BuildAnimation, so the
        // omission fails on the next line.
        int id = j->value("enemyId", 0);
        ASSERT_TRUE(BuildAnimation("Animations/Enemy" + std::to_string(id))) << f.path();
        // Bosses must be drawn larger: the template's boss flag and the art agree.
        EXPECT_EQ(EnemySpecOf(id).boss, j->value("boss", false)) << "enemy " << id;
        ++seen;
    }
    // Ties the number of templates to the roster size, so a file too few or too many fails even if
    // each one is fine by itself.
    EXPECT_EQ(seen, kEnemyCount);
}

// The roster document names each enemy's family, element and boss flag; the art draws them so.
TEST(ArtCatalog, EnemyLooksFollowTheRoster) {
    std::ifstream in(fs::path(ContentRoot()) / "BALANCE.md");
    if (!in) GTEST_SKIP() << "no roster";
    // Captures the number, family, element and boss mark and skips the second column. "| 12 | Name
    // | slime | fire | yes |" gives 12, slime, fire and a matched fourth group. The first column
    // has to be digits, so headings and separator rows don't match.
    std::regex row(R"(^\| (\d+) \| [^|]+\| (\w+) \| (\w+) \| (yes)? *\|)");
    const std::map<std::string, int> elements = {
        {"none", 0}, {"fire", 1}, {"thunder", 2}, {"water", 3}, {"poison", 6}};
    int seen = 0;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        int no = std::stoi(m[1]);
        auto spec = EnemySpecOf(no);
        EXPECT_EQ(FamilyName(spec.family), m[2].str()) << "enemy " << no;
        // Has to come before at(), which throws on a key that the map doesn't hold.
        ASSERT_TRUE(elements.count(m[3].str())) << line;
        EXPECT_EQ(spec.element, elements.at(m[3].str())) << "enemy " << no;
        // The group is optional, so a blank boss column still matches the row but leaves this
        // group unmatched, which stands for false.
        EXPECT_EQ(spec.boss, m[4].matched) << "enemy " << no;
        ++seen;
    }
    EXPECT_EQ(seen, kEnemyCount);
}

TEST(ArtCatalog, EveryBiomeOfTheAreaMapsHasItsLayers) {
    fs::path dir = fs::path(ContentRoot()) / "StageMap";
    if (!fs::exists(dir)) GTEST_SKIP() << "no area maps";
    // A set, so a biome used by several maps is checked once.
    std::set<std::string> biomes;
    for (auto& f : fs::directory_iterator(dir))
        if (auto j = ReadJson(f.path()); j && j->contains("biome"))
            biomes.insert((*j)["biome"].get<std::string>());
    // Files that don't parse or have no biome were passed over, so an empty set would let the loop
    // below pass without checking anything.
    ASSERT_FALSE(biomes.empty());
    ArtContent content;
    for (auto& b : biomes)
        for (const char* layer : {"Far", "Mid", "Near", "Ground"})
            EXPECT_TRUE(BuildSprite("Backgrounds/" + b + "/" + layer, content)) << b << "/" << layer;
}

TEST(ArtCatalog, EveryItemAndSkillRowOfTheMasterTablesHasAnIcon) {
    ArtContent content = LoadContent();
    // Skips only when both tables are empty; with one of them present, its rows are still checked.
    if (content.items.empty() && content.skills.empty()) GTEST_SKIP() << "master tables not present";
    char buf[32];
    for (int i = 1; i <= int(content.items.size()); ++i) {
        // Rows are numbered from 1, and the format pads without cutting: row 7 gives item007 and
        // row 1234 would give item1234.
        std::snprintf(buf, sizeof buf, "ItemIcons/item%03d", i);
        EXPECT_TRUE(BuildSprite(buf, content)) << buf;
    }
    for (int i = 1; i <= int(content.skills.size()); ++i) {
        std::snprintf(buf, sizeof buf, "SkillIcons/skill%03d", i);
        EXPECT_TRUE(BuildSprite(buf, content)) << buf;
    }
}

TEST(ArtCatalog, IconsFollowTheItemTable) {
    // One sheet whose list holds two rows, in the shape of the master table files.
    nlohmann::ordered_json items = {
        {"sheets",
         {{{"name", "Param"}, {"list", {{{"Type", 3}, {"RareLv", 7}}, {{"Type", 1}, {"RareLv", 1}}}}}}}};
    ArtContent content = ArtContent::FromJson(&items, nullptr);
    ASSERT_EQ(content.items.size(), 2u);
    // Item numbers start at 1, so this is the first row, with Type 3 and RareLv 7.
    EXPECT_EQ(content.Item(1).type, 3);
    EXPECT_EQ(content.Item(1).rarity, 7);
    // The same number drawn with another rarity gives another picture.
    EXPECT_FALSE(SameImage(ItemIcon(1, content.Item(1)).image, ItemIcon(1, {3, 1}).image));
    // Broken tables fall back to defaults rather than failing.
    nlohmann::ordered_json broken = {{"sheets", "nope"}};
    // Here "sheets" is a string where a list belongs, and FromJson has to return an empty table
    // without throwing.
    EXPECT_TRUE(ArtContent::FromJson(&broken, &broken).items.empty());
}

// A kind has a meaning only together with its type: 0 is the Iron Sword for type 1, the Chainmail
// for type 2 and the Guard Ring for type 3. A name without a known word, such as "Mystery", gives
// -1.
TEST(ArtCatalog, ItemNamesPickTheDrawnObject) {
    struct Case {
        int type;
        const char* name;
        int kind;
    };
    const Case cases[] = {
        {1, "Bronze Dagger", 5},   {1, "Desert Scimitar", 6},
        {1, "Oak Cudgel", 8},      {1, "Volcanic Greatsword", 7},
        {1, "Iron Sword", 0},      {1, "Yeti Cleaver", 1},
        {2, "Frozen Aegis", 1},    {2, "Sorcerer's Mantle", 3},
        {2, "Leather Vest", 4},    {2, "Chainmail", 0},
        {3, "Guard Ring", 0},      {3, "Amber Amulet", 1},
        {3, "Phoenix Feather", 4}, {3, "Abyss Crown", 5},
        {3, "Ember Talisman", 3},  {1, "Mystery", -1},
    };
    for (auto& c : cases)
        EXPECT_EQ(ItemKindFromName(c.type, c.name), c.kind) << c.name;
    // Names reach the icons through the name table.
    nlohmann::ordered_json items = {
        {"sheets", {{{"list", {{{"ItemName", "Item001"}, {"Type", 1}, {"RareLv", 2}}}}}}}};
    nlohmann::ordered_json names = {
        {"sheets", {{{"list", {{{"Key", "Item001"}, {"Japanese", "x"}, {"Enghlish", "Bronze Dagger"}}}}}}}};
    // The row's ItemName "Item001" is looked up as a Key in the name table, the text under
    // "Enghlish" is "Bronze Dagger", and that name gives kind 5 as in the list above.
    EXPECT_EQ(ArtContent::FromJson(&items, nullptr, &names).Item(1).kind, 5);
}

// Compares the first frame of the first clip for each pair, and exactly, so one differing pixel is
// enough to pass. Index 0 holds enemy 1, hence the + 1 in the message.
TEST(ArtCatalog, NoTwoEnemiesLookAlike) {
    std::vector<Image> first;
    for (int n = 1; n <= kEnemyCount; ++n)
        first.push_back(BuildAnimation("Animations/Enemy" + std::to_string(n))->clips[0].frames[0].image);
    for (int a = 0; a < kEnemyCount; ++a)
        for (int b = a + 1; b < kEnemyCount; ++b)
            EXPECT_FALSE(SameImage(first[a], first[b])) << a + 1 << " and " << b + 1;
}

TEST(ArtCatalog, BossesAreDrawnLargerThanTheirFamily) {
    std::vector<int> area(kEnemyCount + 1);
    for (int n = 1; n <= kEnemyCount; ++n) {
        // Held by value: the animation is a temporary that ends with this statement, so a
        // reference into it would dangle.
        const Image img = BuildAnimation("Animations/Enemy" + std::to_string(n))->clips[0].frames[0].image;
        area[n] = img.width * img.height;
    }
    for (int n = 1; n <= kEnemyCount; ++n)
        for (int m = 1; m <= kEnemyCount; ++m) {
            EnemySpec b = EnemySpecOf(n), o = EnemySpecOf(m);
            if (!b.boss || o.boss || b.family != o.family) continue;
            // The area is that of the whole frame, clear pixels included. Against a family mate of
            // 40 by 50, which is 2000, the boss needs more than 3000.
            EXPECT_GT(area[n], area[m] * 3 / 2) << "boss " << n << " vs " << m;
        }
}

// The prefix has to match and the rest has to be one or more digits up to the end of the path;
// anything else gives -1. Leading zeros are read as decimal, so "007" is 7.
TEST(ArtCatalog, NumberAfterParsesOnlyPlainNumbers) {
    EXPECT_EQ(NumberAfter("ItemIcons/item007", "ItemIcons/item"), 7);
    EXPECT_EQ(NumberAfter("Animations/Enemy70", "Animations/Enemy"), 70);
    EXPECT_EQ(NumberAfter("ItemIcons/item", "ItemIcons/item"), -1);
    EXPECT_EQ(NumberAfter("ItemIcons/item7a", "ItemIcons/item"), -1);
    EXPECT_EQ(NumberAfter("SkillIcons/skill-1", "SkillIcons/skill"), -1);
    EXPECT_EQ(NumberAfter("Other/item7", "ItemIcons/item"), -1);
    // Eleven digits don't fit a 32-bit int, and the answer has to be -1, not a wrapped number.
    EXPECT_EQ(NumberAfter("ItemIcons/item99999999999", "ItemIcons/item"), -1);
}

} // namespace
} // namespace rw::art
