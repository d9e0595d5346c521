/*
 * Tests how JSON master tables become typed rows, and what callers see when a table cannot be
 * used. The first tests hand parsed JSON straight to the parser and check columns, type rules and
 * error texts. The fixture tests write files into a temporary content directory, load them by file
 * or through the global lookups, and read the captured log. They change the content directory, the
 * log capture and the cached master data, so teardown has to put all three back.
 */
#include "core/master/MasterData.h"
#include "core/master/MasterLoader.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace rw {
namespace {

using Json = nlohmann::ordered_json;

// The two rows differ on purpose: a flag written as 1 and as false, a float written as 2.5 and as
// 8, and a column the row type does not have, which must be ignored. The second sheet is empty.
Json SkillTable() {
    return Json::parse(R"({"sheets": [
        {"name": "Skills", "list": [
            {"No": 1, "AtkSkillNo": 4, "DefSkillNo": 0, "SkillType": 0, "SkillName": "Skill001",
             "SkillDescription": "SkillInfo001", "CoolTime": 2.5, "Cost": 6, "CanParalysis": false,
             "IsCutin": 1, "Extra": "ignored"},
            {"No": 2, "AtkSkillNo": 0, "DefSkillNo": 5, "SkillType": 2, "SkillName": "Skill002",
             "SkillDescription": "SkillInfo002", "CoolTime": 8, "Cost": 3, "CanParalysis": true,
             "IsCutin": false}]},
        {"name": "Unused", "list": []}]})");
}

TEST(MasterLoader, ReadsEveryColumnOfEverySheet) {
    Entity_SkillData t;
    std::string error;
    ASSERT_TRUE(MasterLoader::Parse(SkillTable(), t, error)) << error;
    // The empty sheet is kept in the list but adds nothing to the row count, which stays 2.
    ASSERT_EQ(t.sheets.size(), 2u);
    EXPECT_EQ(t.sheets[0].name, "Skills");
    ASSERT_EQ(t.RowCount(), 2);
    const SkillRow* a = t.RowAt(0);
    EXPECT_EQ(a->AtkSkillNo, 4);
    EXPECT_EQ(a->SkillDescription, "SkillInfo001");
    EXPECT_FLOAT_EQ(a->CoolTime, 2.5f);
    EXPECT_TRUE(a->IsCutin); // 1 counts as a flag
    EXPECT_FALSE(a->CanParalysis);
    EXPECT_FLOAT_EQ(t.RowAt(1)->CoolTime, 8.f); // an integer is a valid float
    EXPECT_EQ(t.RowAt(1)->SkillType, 2);
    // Both ends of the index range give null, so a caller can test the pointer instead of the
    // index.
    EXPECT_EQ(t.RowAt(2), nullptr);
    EXPECT_EQ(t.RowAt(-1), nullptr);
}

// The key in the data is spelled "Enghlish", like the field. Correcting it on one side only would
// leave the column unread.
TEST(MasterLoader, ReadsTheEnghlishColumn) {
    Entity_LocalizeData t;
    std::string error;
    ASSERT_TRUE(MasterLoader::Parse(
        Json::parse(
            R"({"sheets":[{"name":"a","list":[{"Key":"Word003","Japanese":"なし","Enghlish":"None"}]}]})"),
        t, error));
    EXPECT_EQ(t.RowAt(0)->Enghlish, "None");
    EXPECT_EQ(t.RowAt(0)->Japanese, "なし");
}

TEST(MasterLoader, RejectsMisshapenTablesAndNamesTheFault) {
    // The first cases break the outer shape, the later ones a single row. Numbers convert one way
    // only: an integer passes for a float column, but 16.5 is refused for the integer NextExp, as
    // is the string "16". Rows are counted from 0 in the message, so the stray 7 after one good
    // row is "row 1".
    struct Case {
        const char* json;
        const char* errorPart;
    } cases[] = {
        {R"([1, 2])", "sheets"},
        {R"({"sheets": {}})", "sheets"},
        {R"({"sheets": []})", "empty"},
        {R"({"sheets": [{"name": "x"}]})", "list"},
        {R"({"sheets": [{"name": "x", "list": [{"Lv": 1}]}]})", "NextExp"},
        {R"({"sheets": [{"name": "x", "list": [{"Lv": 1, "NextExp": "16"}]}]})", "wrong type"},
        {R"({"sheets": [{"name": "x", "list": [{"Lv": 1, "NextExp": 16.5}]}]})", "wrong type"},
        {R"({"sheets": [{"name": "x", "list": [{"Lv": 1, "NextExp": 16}, 7]}]})", "row 1"},
    };
    for (const Case& c : cases) {
        Entity_ExpData t;
        // Starts with a row already in the table, so the zero count below proves that a failed
        // parse clears old content. An empty table would pass even if the parser left it
        // untouched.
        t.sheets.push_back({"stale", {{1, 1}}});
        std::string error;
        EXPECT_FALSE(MasterLoader::Parse(Json::parse(c.json), t, error)) << c.json;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
        EXPECT_EQ(t.RowCount(), 0) << c.json; // never half a table
    }
}

class MasterDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the path, so tests of this fixture do not see each
        // other's files.
        dir = std::filesystem::temp_directory_path() /
              ("rw_master_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "master");
        // Saved before any test body can change it, because the content directory is global and
        // later tests read the shipped tables through it.
        oldContent = Resources::ContentDir();
        Log::Capture(&log);
    }
    void TearDown() override {
        // Capture ends first because it points at a member of this fixture, which is about to be
        // destroyed.
        Log::Capture(nullptr);
        // The old directory must be back before the reset, so that the tables are next read from
        // there and not from the temporary directory removed below.
        Resources::SetContentDir(oldContent);
        MasterData::Reset();
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& table, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a loader opens it.
        std::ofstream(dir / "master" / (table + ".json")) << text;
    }
    std::filesystem::path dir;
    std::string oldContent;
    std::string log;
};

TEST_F(MasterDir, BrokenOrMissingFileGivesAnEmptyTableAndOneLogLine) {
    // The text stops in the middle of a row, which makes it a syntax error and not a table of the
    // wrong shape.
    Write("Entity_ItemData", "{ \"sheets\": [ {\"name\": \"x\", \"list\": [ {\"No\": 1 ");
    Entity_ItemData items;
    EXPECT_FALSE(MasterLoader::LoadFile(dir.string() + "/master", "Entity_ItemData", items));
    EXPECT_EQ(items.RowCount(), 0);
    EXPECT_NE(log.find("Entity_ItemData.json"), std::string::npos) << log;
    EXPECT_NE(log.find("not valid JSON"), std::string::npos) << log;

    // Drops the lines from the first file, so the count below covers the missing file alone.
    log.clear();
    Entity_HelpData help;
    EXPECT_FALSE(MasterLoader::LoadFile(dir.string() + "/master", "Entity_HelpData", help));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("missing"), std::string::npos) << log;
}

TEST_F(MasterDir, LookupsIntoAnUnusableTableFallBackToNothing) {
    // This is valid JSON with the wrong outer shape. The enemy table is not written at all, so the
    // lookups meet both a misshapen and a missing file.
    Write("Entity_ItemData", "[]");
    Write("Entity_ExpData",
          R"({"sheets":[{"name":"e","list":[{"Lv":1,"NextExp":16},{"Lv":2,"NextExp":0}]}]})");
    // The directory has to change before the reset; otherwise tables could still come from the old
    // place.
    Resources::SetContentDir(dir.string());
    MasterData::Reset();
    EXPECT_EQ(MasterData::Item(1), nullptr);
    EXPECT_EQ(MasterData::ItemCount(), 0);
    EXPECT_EQ(MasterData::Enemy(1), nullptr);
    EXPECT_EQ(MasterData::NextExp(1), 16);
    EXPECT_EQ(MasterData::NextExp(2), 0);
    EXPECT_EQ(MasterData::NextExp(3), 0); // past the table counts as the cap
    EXPECT_EQ(MasterData::EventTalk(0, 1), "");
    EXPECT_NE(log.find("Entity_ItemData.json"), std::string::npos) << log;
}

} // namespace
} // namespace rw
