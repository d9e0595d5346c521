#include "core/save/ItemData.h"
#include "core/save/SaveKeys.h"
#include "support/game_test.h"

namespace rw::test {
namespace {

// The whole loop of a new player, played by the automation script with a fixed seed: the
// progress it makes must be in the file after the run, as after quitting and starting again.
TEST_F(GameTest, NewGameLoopOpensStageTwoAndKeepsTheProgress) {
    AppOptions o;
    o.saveDir = saveDir;
    o.lang = "en";
    o.seed = 1;
    o.firstScene = "TitleScene";
    h = std::make_unique<Harness>(o);
    ASSERT_TRUE(h->RunScript("tests/map/new_game_loop.rws")) << h->error();
    EXPECT_EQ(h->SceneName(), "HomeScene");

    SaveData::ResetInstance(); // a new run reads only what the file holds
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StageMaxNo), 2);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::OpeningEvent), 1);
    EXPECT_GE(SaveData::GetInt(SaveKeys::PlayerLv), 2);
    EXPECT_GT(SaveData::GetInt(SaveKeys::MyCoin), 0);
    EXPECT_GT(SaveData::GetInt(SaveKeys::StatusStr) + SaveData::GetInt(SaveKeys::StatusVit) +
                  SaveData::GetInt(SaveKeys::StatusAgi) + SaveData::GetInt(SaveKeys::StatusInt) +
                  SaveData::GetInt(SaveKeys::StatusPoint),
              20);
    EXPECT_FALSE(SaveData::GetList<ItemData>(SaveKeys::MyInventory, {}).empty());
    EXPECT_EQ(SaveData::GetInt(SaveKeys::LastStageNo), 1);
}

} // namespace
} // namespace rw::test
