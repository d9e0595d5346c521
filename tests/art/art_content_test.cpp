// The art against the master tables as the game loads them: every item, skill and enemy row
// has its picture, drawn from the same numbers the loader reads.
#include "art/ArtCatalog.h"
#include "art/EffectArt.h"
#include "art/HeroArt.h"
#include "core/master/MasterLoader.h"
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace rw::art {
namespace {

// Reads each table by two routes: Load goes through MasterLoader into typed rows, and Json gives
// the raw document that ArtContent is built from. Comparing the two exposes a column that one side
// reads differently.
class ArtContentTest : public ::testing::Test {
protected:
    static std::string MasterDir() {
        const char* env = std::getenv("RW_CONTENT_DIR");
        return std::string(env ? env : "content") + "/master";
    }
    template <class Table> static bool Load(const char* name, Table& t) {
        std::string error;
        // The error text stays in this function; the cases take a false result as the reason to
        // skip.
        return MasterLoader::TryLoadFile(MasterDir(), name, t, error);
    }
    static std::optional<nlohmann::ordered_json> Json(const char* name) {
        std::ifstream in(MasterDir() + "/" + name + ".json");
        if (!in) return std::nullopt;
        // With exceptions turned off, malformed text gives a discarded value, not nullopt; nullopt
        // means only that the file didn't open.
        return nlohmann::ordered_json::parse(in, nullptr, false);
    }
    static std::string Padded(const char* prefix, int n) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%03d", prefix, n);
        return buf;
    }
};

TEST_F(ArtContentTest, EveryItemRowHasAnIconOfItsTypeAndRarity) {
    Entity_ItemData items;
    if (!Load("Entity_ItemData", items)) GTEST_SKIP() << "no item table";
    auto itemJson = Json("Entity_ItemData");
    auto nameJson = Json("Entity_LocalizeNameData");
    // The item table has loaded by now, so its document is dereferenced directly, while the name
    // table is optional and may become a null pointer.
    ArtContent content = ArtContent::FromJson(&*itemJson, nullptr, nameJson ? &*nameJson : nullptr);
    ASSERT_EQ(content.itemCount(), items.RowCount());
    for (int n = 1; n <= items.RowCount(); ++n) {
        // RowAt counts from 0 and the art from 1, so item 1 is compared with row 0.
        const ItemRow& row = *items.RowAt(n - 1);
        EXPECT_EQ(content.Item(n).type, row.Type) << n;
        EXPECT_EQ(content.Item(n).rarity, row.RareLv) << n;
        EXPECT_TRUE(BuildSprite(Padded("ItemIcons/item", n), content)) << n;
    }
}

TEST_F(ArtContentTest, EverySkillRowHasAnIconAndEveryAttackSkillAClip) {
    Entity_SkillData skills;
    if (!Load("Entity_SkillData", skills)) GTEST_SKIP() << "no skill table";
    auto skillJson = Json("Entity_SkillData");
    ArtContent content = ArtContent::FromJson(nullptr, &*skillJson);
    AnimDef hero = *BuildAnimation("Animations/Hero");
    auto recovery = EffectAnimation("RecoveryEffect");
    for (int n = 1; n <= skills.RowCount(); ++n) {
        const SkillRow& row = *skills.RowAt(n - 1);
        EXPECT_EQ(content.Skill(n).atkSkillNo, row.AtkSkillNo) << n;
        EXPECT_TRUE(BuildSprite(Padded("SkillIcons/skill", n), content)) << n;
        // A number of 0 or less means that the row asks for no clip. AtkSkillNo 5 needs the hero
        // clip Skill5, and DefSkillNo 5 below needs Recovery5; a row with both needs both.
        if (row.AtkSkillNo > 0) {
            EXPECT_TRUE(hero.Find("Skill" + std::to_string(row.AtkSkillNo))) << "skill " << n;
        }
        if (row.DefSkillNo > 0) {
            EXPECT_TRUE(recovery->Find("Recovery" + std::to_string(row.DefSkillNo))) << "skill " << n;
        }
    }
}

TEST_F(ArtContentTest, EveryEnemyRowHasItsAnimation) {
    Entity_EnemyData_Normal enemies;
    if (!Load("Entity_EnemyData_Normal", enemies)) GTEST_SKIP() << "no enemy table";
    // An empty table would let the loop below pass without checking an enemy.
    ASSERT_GT(enemies.RowCount(), 0);
    for (int n = 1; n <= enemies.RowCount(); ++n)
        EXPECT_TRUE(BuildAnimation("Animations/Enemy" + std::to_string(n))) << n;
}

} // namespace
} // namespace rw::art
