#include "core/master/MasterData.h"
#include "flow_support.h"

namespace rw::test {
namespace {

class LastStageFlowTest : public FlowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Relaunch([](AppOptions& o) { o.lang = GetParam(); });
        ASSERT_EQ(GameMasterManager::GetLocalizeCode(), std::string(GetParam()) == "ja" ? 0 : 1);
    }

    // Waits out the ending talk that follows a clear while the story stage is 20: its first
    // line is printed in full before the clear screen opens.
    void ExpectTheEndingTalkThenTheClearScreen() {
        ASSERT_TRUE(FightUntil([&] { return Active("StageTalkWindow"); })) << "area " << Gm().waveCount;
        EXPECT_FALSE(Active("GameClearPanel"));
        const std::string talk = MasterData::EventTalk(1, GameMasterManager::GetLocalizeCode());
        const std::string firstLine = talk.substr(0, talk.find('|'));
        ASSERT_FALSE(firstLine.empty());
        ASSERT_TRUE(RunUntil([&] { return Active("NextIcon"); }, 30));
        EXPECT_EQ(TextOf("StageTalkText"), firstLine);
        ASSERT_TRUE(h->UntilButton("GameClearOkButton", 120)) << h->error();
        EXPECT_FALSE(Active("StageTalkWindow"));
    }
};

// The first clear of the last story stage: the ending talk, the pop-up of the last stage and
// the new rumors, the extra stage 21 on the map; the better rumor it opens is bought in town
// and its quest, played while the story stage is still 20, ends with the talk again.
TEST_P(LastStageFlowTest, LastStageOpensStageTwentyOneAndBetterRumors) {
    SeedHero(99, 999, 999, 200, 200);
    SaveData::SetInt(SaveKeys::MyCoin, 5000);
    SaveData::SetInt(SaveKeys::StageMaxNo, 20);
    SaveData::SetInt(SaveKeys::LastStageNo, 20);
    SaveData::SetInt(SaveKeys::TownLv, 4);
    SaveData::SetInt(SaveKeys::RumorLv, 2);
    Enter("HomeScene");
    StartFromMap(false);
    ASSERT_EQ(Gm().stageNo, 20);
    ExpectTheEndingTalkThenTheClearScreen();
    EXPECT_TRUE(Active("PopUpWindow"));
    EXPECT_EQ(TextOf("PopUpText"), Word("Word025") + "\n" + Word("Word024"));
    Click("GameClearOkButton");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    {
        ReloadFromFile();
        EXPECT_EQ(SaveData::GetInt(SaveKeys::StageMaxNo), 21);
        EXPECT_EQ(SaveData::GetInt(SaveKeys::RumorLv), 3);
        EXPECT_EQ(SaveData::GetInt(SaveKeys::TownLv), 4);
    }

    // The extra stage: selectable, named, without the now-point marker.
    ASSERT_TRUE(h->UntilButton("MapMovePageCursorButton1", 2)) << h->error();
    EXPECT_TRUE(Active("MapNowPoint"));
    Click("MapMovePageCursorButton1");
    EXPECT_EQ(TextOf("MapMoveTitle"), GameMasterManager::GetLocalizeName("Stage021"));
    EXPECT_FALSE(Active("MapNowPoint"));
    Click("TownReturnButton");
    ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
    h->Wait(0.6f);

    // The rumor monger now sells grade 3, which always draws quest map 4.
    TalkTo(3, "Left", "RumorShopWindow");
    EXPECT_TRUE(Active("RumorShopRow3"));
    EXPECT_FALSE(Active("RumorShopPageButtons")) << "grade 4 needs rumor level 4";
    Click("RumorShopBuyButton3");
    EXPECT_EQ(TextOf("RumorResultTitle"), GameMasterManager::GetQuestMapName(4));
    Click("RumorResultYesButton");
    Click("RumorShopCloseButton");
    const QuestData accepted = StoredQuest();
    EXPECT_EQ(accepted.questNo, 4);

    StartFromMap(true);
    ExpectTheEndingTalkThenTheClearScreen();
    EXPECT_FALSE(Active("PopUpWindow")) << "a quest opens nothing";
    EXPECT_EQ(Gm().waveCount, accepted.questWave - 1);
    Click("GameClearOkButton");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    ReloadFromFile();
    EXPECT_EQ(StoredQuest().questNo, 0);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StageMaxNo), 21);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::RumorLv), 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, LastStageFlowTest, ::testing::Values("en", "ja"));

} // namespace
} // namespace rw::test
