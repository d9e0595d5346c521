#include "flow_support.h"
#include "town/HomeSceneManager.h"

#include <filesystem>

namespace rw::test {
namespace {

class GameOverFlowTest : public FlowTest {
protected:
    // A hero too weak for stage 12 who still wins a battle or two there before he falls.
    void SetUp() override {
        FlowTest::SetUp();
        SeedHero(25, 55, 30, 5, 5);
        SaveData::SetList<ItemData>(SaveKeys::MyInventory, {});
        SaveData::SetInt(SaveKeys::MyCoin, kStartCoins);
        SaveData::SetInt(SaveKeys::StageMaxNo, 12);
        SaveData::SetInt(SaveKeys::LastStageNo, 12);
    }

    // Fights until the game-over screen, keeping the save file away until then, so that the
    // file found afterwards is the one the game over wrote.
    void LoseTheStage() {
        const std::string file = saveDir + SaveData::DefaultFileName();
        h->KeyDown("Space");
        bool lost = RunUntil(
            [&] {
                if (h->FindButton("LvUpDoneButton")) h->Click("LvUpDoneButton");
                if (!Active("GameOverPanel")) std::filesystem::remove(file);
                return h->FindButton("GameOverTownReturn") != nullptr;
            },
            400);
        h->KeyUp("Space");
        ASSERT_TRUE(lost) << "area " << Gm().waveCount << (Active("GameClearPanel") ? ", cleared" : "");
        ASSERT_FALSE(Active("GameClearPanel"));
        EXPECT_TRUE(h->FindButton("GameOverMapReturn"));
        EXPECT_TRUE(SaveFileExists()) << "the game over writes the file";
    }

    // What the run gained is in the store and, read back, in the file.
    void ExpectGainsKept(int coinsBefore, size_t itemsBefore) {
        const int gained = Gm().waveTotalCoin;
        const int items =
            Gm().waveTotalItem1 + Gm().waveTotalItem2 + Gm().waveTotalItem3 + Gm().waveTotalItem4;
        EXPECT_GT(gained + items, 0) << "the hero won something before he fell";
        const auto inventory = SaveData::GetList<ItemData>(SaveKeys::MyInventory, {});
        ReloadFromFile();
        EXPECT_EQ(SaveData::GetInt(SaveKeys::MyCoin), coinsBefore + gained);
        EXPECT_EQ(SaveData::GetList<ItemData>(SaveKeys::MyInventory, {}), inventory);
        EXPECT_EQ(inventory.size(), itemsBefore + size_t(items));
        EXPECT_EQ(SaveData::GetInt(SaveKeys::StageMaxNo), 12) << "a loss opens nothing";
    }

    static constexpr int kStartCoins = 100;
};

TEST_F(GameOverFlowTest, LossKeepsWhatWasWonAndLeadsToTheTownOrTheMap) {
    Enter("HomeScene");
    StartFromMap(false);
    ASSERT_EQ(Gm().stageNo, 12);
    LoseTheStage();
    ExpectGainsKept(kStartCoins, 0);
    const int coins = SaveData::GetInt(SaveKeys::MyCoin);
    const size_t items = SaveData::GetList<ItemData>(SaveKeys::MyInventory, {}).size();

    Click("GameOverTownReturn");
    Click("GameOverMapReturn"); // too late: the first press already leaves
    ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
    auto* town = Find<HomeSceneManager>();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->coinValue, coins);
    EXPECT_EQ(town->inventoryList.size(), items);
    EXPECT_FALSE(town->isOpening);

    // Once more from the map, and this time back to the map.
    StartFromMap(false);
    LoseTheStage();
    ExpectGainsKept(coins, items);
    Click("GameOverMapReturn");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    EXPECT_TRUE(h->UntilButton("MapMoveDoneButton", 2)) << h->error();
}

// A lost quest stays held: the file still has it and the map offers it again.
TEST_F(GameOverFlowTest, LostQuestIsKeptForAnotherTry) {
    const QuestData held{4, 5, 2};
    SaveData::SetClass(SaveKeys::QuestDataKey, held);
    Enter("HomeScene");
    StartFromMap(true);
    ASSERT_EQ(Gm().stageMode, 1);
    LoseTheStage();
    Click("GameOverMapReturn");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    ReloadFromFile();
    EXPECT_EQ(StoredQuest(), held);
    ASSERT_TRUE(h->UntilButton("ShowRumorWindow", 2)) << h->error();
    Click("ShowRumorWindow");
    EXPECT_TRUE(h->FindButton("RumorMoveDoneButton"));
}

} // namespace
} // namespace rw::test
