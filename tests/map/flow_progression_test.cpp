#include "flow_support.h"

namespace rw::test {
namespace {

// The first clear of stage 4 opens the second town: the clear screen says so, the town's
// move window lets the hero travel there, and a second clear of the stage opens nothing.
TEST_F(FlowTest, FirstClearOfStageFourOpensTheSecondTownOnce) {
    SeedStrongHero();
    SaveData::SetInt(SaveKeys::StageMaxNo, 4);
    SaveData::SetInt(SaveKeys::LastStageNo, 4);
    Enter("HomeScene");
    Click("ShowTownMoveWindow");
    EXPECT_FALSE(Interactable("TownMoveButton2")) << "town 2 is closed before the clear";
    Click("HideTownMoveWindow");

    StartFromMap(false);
    EXPECT_EQ(Gm().stageNo, 4);
    ASSERT_TRUE(FightUntil("GameClearOkButton")) << "area " << Gm().waveCount;
    EXPECT_TRUE(Active("PopUpWindow"));
    EXPECT_EQ(TextOf("PopUpText"), Word("Word023")) << "only the town line";
    Click("GameClearOkButton");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    {
        ReloadFromFile();
        EXPECT_EQ(SaveData::GetInt(SaveKeys::TownLv), 2);
        EXPECT_EQ(SaveData::GetInt(SaveKeys::StageMaxNo), 5);
        EXPECT_EQ(SaveData::GetInt(SaveKeys::RumorLv), 1);
    }

    // Stage 5 is now selectable; back to the town and on to the second town.
    ASSERT_TRUE(h->UntilButton("MapMovePageCursorButton1", 2)) << h->error();
    Click("MapMovePageCursorButton1");
    EXPECT_EQ(TextOf("MapMoveTitle"), GameMasterManager::GetLocalizeName("Stage005"));
    Click("MapMovePageCursorButton0");
    Click("TownReturnButton");
    ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
    ASSERT_TRUE(h->UntilButton("ShowTownMoveWindow", 2)) << h->error();
    Click("ShowTownMoveWindow");
    EXPECT_TRUE(Interactable("TownMoveButton2"));
    EXPECT_FALSE(Interactable("TownMoveButton3"));
    Click("TownMoveButton2");
    ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
    h->Wait(0.6f); // the fade in the reloaded town
    EXPECT_EQ(Gm().townNo, 2);
    EXPECT_EQ(TextOf("TownNameText"), Word("Word026") + GameMasterManager::GetLocalizeName("Town002"));

    // A second clear from the second town's map: no pop-up, nothing more opens.
    StartFromMap(false);
    EXPECT_EQ(Gm().stageNo, 4) << "the map starts on the last stage played";
    ASSERT_TRUE(FightUntil("GameClearOkButton")) << "area " << Gm().waveCount;
    EXPECT_FALSE(Active("PopUpWindow"));
    Click("GameClearOkButton");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    ReloadFromFile();
    EXPECT_EQ(SaveData::GetInt(SaveKeys::TownLv), 2);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StageMaxNo), 5);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::LastStageNo), 4);

    // The game started again from the title: straight into the first town, the second still open.
    RelaunchFromTitle();
    ASSERT_TRUE(h->UntilButton("StartButton", 2)) << h->error();
    Click("StartButton");
    ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
    h->Wait(0.6f);
    EXPECT_EQ(Gm().townNo, 1);
    EXPECT_FALSE(Active("TalkWindow")) << "no opening for a saved game";
    ASSERT_TRUE(h->UntilButton("ShowTownMoveWindow", 2)) << h->error();
    Click("ShowTownMoveWindow");
    EXPECT_TRUE(Interactable("TownMoveButton2"));
    EXPECT_FALSE(Interactable("TownMoveButton3"));
}

} // namespace
} // namespace rw::test
