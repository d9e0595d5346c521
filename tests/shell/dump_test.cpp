/*
 * Sets a few state fields and save entries, then parses the harness's text dump as JSON to check
 * that they arrive under "state" and "save".
 */
#include "core/state/GameMasterManager.h"
#include "shell_fixture.h"

#include <nlohmann/json.hpp>

namespace rw {
namespace {

using DumpTest = test::ShellTest;

// Automation reads the game state and every save entry from a dump.
TEST_F(DumpTest, CarriesTheGameStateAndTheWholeStore) {
    auto& harness = Start("TitleScene");
    GameMasterManager::Instance()->stageNo = 7;
    GameMasterManager::Instance()->lastPoison = true;
    SaveData::SetInt("MYCOIN", 300);
    SaveData::SetString("QUESTDATA", R"({"questNo":1})");
    auto dump = nlohmann::ordered_json::parse(harness.DumpText());
    EXPECT_EQ(dump["scene"], "TitleScene");
    EXPECT_EQ(dump["state"]["stageNo"], 7);
    EXPECT_EQ(dump["state"]["lastPoison"], true);
    EXPECT_EQ(dump["state"]["lastHp"], -1);
    // Pins the number of state fields, so adding or removing one in the dump means updating this
    // count.
    EXPECT_EQ(dump["state"].size(), 16u);
    // Save values are dumped as strings, so the integer 300 reads back as "300".
    EXPECT_EQ(dump["save"], (nlohmann::ordered_json{{"MYCOIN", "300"}, {"QUESTDATA", R"({"questNo":1})"}}));
}

} // namespace
} // namespace rw
