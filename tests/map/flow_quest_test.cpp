#include "flow_support.h"

namespace rw::test {
namespace {

// A rumor bought from the rumor monger in the first town becomes the quest played from the
// map; clearing its boss uses the quest up and leaves the story progress alone.
TEST_F(FlowTest, RumorBoughtInTownIsPlayedFromTheMapAndUsedUpByItsClear) {
    SeedStrongHero();
    SaveData::SetInt(SaveKeys::MyCoin, 1200);
    SaveData::SetInt(SaveKeys::RumorLv, 1);
    SaveData::SetInt(SaveKeys::StageMaxNo, 3);
    SaveData::SetInt(SaveKeys::LastStageNo, 2);
    Enter("HomeScene");

    // Walk left to the rumor monger (talk 3) and talk until his shop opens.
    EXPECT_FALSE(Active("TalkButton"));
    TalkTo(3, "Left", "RumorShopWindow");
    EXPECT_FALSE(Active("RumorShopRow2")); // rumor level 1 sells grade 1 only

    Click("RumorShopBuyButton1");
    EXPECT_EQ(TextOf("RumorShopWindowCoinText"), "700");
    EXPECT_EQ(TextOf("RumorResultWave"), "3");
    Click("RumorResultYesButton");
    EXPECT_FALSE(Active("RumorResultWindow"));
    EXPECT_TRUE(Active("RumorInfoButton"));
    {
        // Accepting wrote the file at once: a fresh read sees the quest and the paid price.
        ReloadFromFile();
        EXPECT_EQ(StoredQuest().questNo, 1);
        EXPECT_EQ(StoredQuest().questWave, 3);
        EXPECT_GE(StoredQuest().questBossNo, 1);
        EXPECT_LE(StoredQuest().questBossNo, 3);
        EXPECT_EQ(SaveData::GetInt(SaveKeys::MyCoin), 700);
    }
    const QuestData accepted = StoredQuest();
    Click("RumorShopCloseButton");
    EXPECT_FALSE(Active("RumorShopWindow"));

    // The map's rumor window shows the held quest and starts it.
    Click("MapMoveButton");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    ASSERT_TRUE(h->UntilButton("ShowRumorWindow", 2)) << h->error();
    Click("ShowRumorWindow");
    EXPECT_EQ(TextOf("RumorMapTitle"), GameMasterManager::GetQuestMapName(1));
    EXPECT_EQ(TextOf("RumorBossName"), GameMasterManager::GetQuestBossName(1, accepted.questBossNo));
    EXPECT_EQ(TextOf("RumorWaveText"), "3");
    EXPECT_FALSE(Active("RumorNone"));
    Click("RumorMoveDoneButton");
    ASSERT_TRUE(h->UntilScene("StageScene", 3)) << h->error();
    EXPECT_EQ(Gm().stageMode, 1);
    const int storyStageNo = Gm().stageNo;

    ASSERT_TRUE(FightUntil("GameClearOkButton")) << "area " << Gm().waveCount << " of " << accepted.questWave;
    EXPECT_EQ(Gm().waveCount, accepted.questWave - 1);
    EXPECT_EQ(Gm().stageNo, storyStageNo) << "a quest leaves the chosen story stage as it was";
    Click("GameClearOkButton");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();

    ReloadFromFile();
    const QuestData used = StoredQuest();
    EXPECT_EQ(used.questNo, 0);
    EXPECT_EQ(used.questWave, accepted.questWave);
    EXPECT_EQ(used.questBossNo, accepted.questBossNo);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StageMaxNo), 3);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::TownLv), 1);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::RumorLv), 1);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::LastStageNo), 2);
    EXPECT_GT(SaveData::GetInt(SaveKeys::MyCoin), 700) << "the quest's battles paid coins";

    // Back on the map the rumor window has nothing to start.
    ASSERT_TRUE(h->UntilButton("ShowRumorWindow", 2)) << h->error();
    Click("ShowRumorWindow");
    EXPECT_TRUE(Active("RumorNone"));
    EXPECT_FALSE(Active("RumorMoveDoneButton"));

    // Nor does the rumor monger's info button show a quest any more.
    Click("HideRumorWindow");
    Click("TownReturnButton");
    ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
    h->Wait(0.6f);
    TalkTo(3, "Left", "RumorShopWindow");
    EXPECT_FALSE(Active("RumorInfoButton"));
}

} // namespace
} // namespace rw::test
