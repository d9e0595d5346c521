#include "flow_support.h"
#include "platform/AudioSource.h"
#include "shell/AudioManager.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"

namespace rw::test {
namespace {

// Sound off and high speed chosen in the town's options hold in the stage and after the
// game is started again.
TEST_F(FlowTest, OptionsChosenInTownHoldInTheStageAndAfterARestart) {
    SeedStrongHero();
    SaveData::SetInt(SaveKeys::StageMaxNo, 2); // stage 1 cleared: its first area can be left
    Enter("HomeScene");
    Click("OptionMenuButton");
    Click("SoundOffButton");
    Click("HighSpeedButton");
    Click("OptionMenuCloseButton");
    auto muted = [] {
        auto* audio = AudioManager::Instance();
        return audio && audio->bgmSource && audio->bgmSource->mute();
    };
    EXPECT_TRUE(muted());

    StartFromMap(false);
    h->Wait(1.f);
    auto* stage = StageSceneManager::Find();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->stagePlayer, nullptr);
    EXPECT_EQ(stage->stagePlayer->moveSpeed, stage->stagePlayer->highSpeed);
    EXPECT_TRUE(muted());

    RelaunchFromTitle();
    ASSERT_TRUE(h->UntilButton("StartButton", 2)) << h->error();
    EXPECT_TRUE(muted()) << "the title applies the stored setting";
    Click("StartButton");
    ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
    h->Wait(0.6f);
    StartFromMap(false);
    h->Wait(1.f);
    stage = StageSceneManager::Find();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->stagePlayer->moveSpeed, stage->stagePlayer->highSpeed);

    // Sound back on from the town: the music plays again.
    Click("MapBackButton");
    Click("StageModalYesButton");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    ASSERT_TRUE(h->UntilButton("TownReturnButton", 2)) << h->error();
    Click("TownReturnButton");
    ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
    h->Wait(0.6f);
    Click("OptionMenuButton");
    Click("SoundOnButton");
    Click("OptionMenuCloseButton");
    EXPECT_FALSE(muted());
    ReloadFromFile();
    EXPECT_EQ(SaveData::GetInt(SaveKeys::Sound), 0);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::Speed), 1);
}

} // namespace
} // namespace rw::test
