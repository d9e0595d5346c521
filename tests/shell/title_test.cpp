/*
 * Drives the title scene through key presses, clicks and direct handler calls, and checks its two
 * ways out: quitting through the confirmation window and fading to the town. Both set isFade, and
 * once it is set the other inputs are expected to do nothing. StartTitle loads the scene and swaps
 * in a sound handler that records numbers in the fixture. The mute tests rely on AudioManager
 * keeping its state while the title scene is loaded again.
 */
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/AudioSource.h"
#include "platform/Device.h"
#include "shell/AudioManager.h"
#include "shell/FadeManager.h"
#include "shell/TitleSceneManager.h"
#include "shell_fixture.h"

#include <vector>

namespace rw {
namespace {

class TitleTest : public test::ShellTest {
protected:
    void TearDown() override {
        // The recording handler captures this fixture, so it has to be gone before the fixture is.
        GameMasterManager::SetSoundHandlers(nullptr, nullptr);
        ShellTest::TearDown();
    }
    Harness& StartTitle() {
        Harness& harness = Start("TitleScene");
        // Looked up once; loading the scene again later does not refresh this pointer.
        title = Scene::Current().FindObjectOfType<TitleSceneManager>();
        EXPECT_NE(title, nullptr);
        // Count sound requests instead of playing them.
        GameMasterManager::SetSoundHandlers([this](int no) { sounds.push_back(no); }, [](int) {});
        return harness;
    }
    bool WindowOpen() const {
        return h->FindButton("GameQuitWindowYesButton") && h->FindButton("GameQuitWindowNoButton");
    }
    static bool Muted() { return AudioManager::Instance()->bgmSource->mute(); }

    TitleSceneManager* title = nullptr;
    std::vector<int> sounds;
};

TEST_F(TitleTest, StartsIdleWithTheWindowHidden) {
    auto& harness = StartTitle();
    EXPECT_FALSE(title->isShowWindow);
    EXPECT_FALSE(title->isFade);
    EXPECT_FALSE(WindowOpen());
    EXPECT_NE(harness.FindButton("StartButton"), nullptr);
    EXPECT_NE(Scene::Current().Find("TitlePicture"), nullptr);
}

TEST_F(TitleTest, BackKeyOpensTheWindowOnceAndNoClosesIt) {
    auto& harness = StartTitle();
    ASSERT_TRUE(harness.Key("Escape"));
    EXPECT_TRUE(title->isShowWindow);
    EXPECT_TRUE(WindowOpen());
    title->showQuitWindow(); // already open: nothing changes
    EXPECT_TRUE(title->isShowWindow);
    ASSERT_TRUE(harness.Click("GameQuitWindowNoButton"));
    EXPECT_FALSE(title->isShowWindow);
    EXPECT_FALSE(WindowOpen());
    title->onGameQuitWindowNoButton(); // "no" with the window closed does nothing
    EXPECT_FALSE(title->isShowWindow);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Device::QuitRequested());
    ASSERT_TRUE(harness.Key("Escape")); // and it opens again
    EXPECT_TRUE(WindowOpen());
}

TEST_F(TitleTest, YesQuitsWithoutSavingAndThenNothingReacts) {
    auto& harness = StartTitle();
    ASSERT_TRUE(harness.Key("Escape"));
    ASSERT_TRUE(harness.Click("GameQuitWindowYesButton"));
    EXPECT_TRUE(Device::QuitRequested());
    EXPECT_TRUE(title->isFade);
    EXPECT_FALSE(std::filesystem::exists(saveDir + SaveData::DefaultFileName()));
    // Quitting has set isFade, so a late start press must bring neither a fade nor a sound.
    title->OnStartButton();
    EXPECT_FALSE(FadeManager::Instance()->isFading);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(TitleTest, StartTwicePlaysOneSoundAndMakesOneFadeToTheTown) {
    auto& harness = StartTitle();
    ASSERT_TRUE(harness.Click("StartButton"));
    EXPECT_TRUE(title->isFade);
    EXPECT_TRUE(FadeManager::Instance()->isFading);
    title->OnStartButton();
    // One entry shows that the second press stopped before it reached the sound request.
    EXPECT_EQ(sounds, std::vector<int>{12});
    ASSERT_TRUE(harness.Key("Escape")); // leaving: the back key is ignored
    EXPECT_FALSE(title->isShowWindow);
    ASSERT_TRUE(harness.UntilScene("HomeScene", 1.2f)) << harness.error();
    // The scene changes while the fade is still running; the extra time lets it finish.
    ASSERT_TRUE(harness.Wait(0.6f));
    EXPECT_FALSE(FadeManager::Instance()->isFading); // one sequence, already over
}

TEST_F(TitleTest, StartWorksWithTheWindowOpen) {
    auto& harness = StartTitle();
    ASSERT_TRUE(harness.Key("Escape"));
    title->OnStartButton();
    EXPECT_TRUE(title->isFade);
    title->onGameQuitWindowYesButton(); // leaving already: no quit
    EXPECT_FALSE(Device::QuitRequested());
}

TEST_F(TitleTest, StoredSoundSettingOnlyEverMutes) {
    SaveData::SetInt(SaveKeys::Sound, 1);
    auto& harness = StartTitle();
    EXPECT_TRUE(Muted());

    // The stored value is applied when the title scene loads. A 1 mutes, but a 0 leaves the source
    // as it is, so the mute from the first load stays until MuteSound(false) lifts it, and the
    // next load with 0 does not bring it back.
    SaveData::SetInt(SaveKeys::Sound, 0);
    ASSERT_TRUE(harness.LoadScene("TitleScene"));
    EXPECT_TRUE(Muted()); // 0 does not unmute
    AudioManager::Instance()->MuteSound(false);
    ASSERT_TRUE(harness.LoadScene("TitleScene"));
    EXPECT_FALSE(Muted());
}

TEST_F(TitleTest, TitleReadsTheSaveFile) {
    SaveData::SetInt(SaveKeys::Sound, 1);
    ASSERT_TRUE(SaveData::Save());
    // Without this the title could read the value still held in memory, and the test would pass
    // even if nothing had reached the file.
    SaveData::ResetInstance(); // as a new run
    StartTitle();
    EXPECT_TRUE(Muted());
}

TEST_F(TitleTest, BootHandsOverToTheTitleAtOnce) {
    auto& harness = Start("InitScene");
    ASSERT_TRUE(harness.Frames(1));
    EXPECT_EQ(harness.SceneName(), "TitleScene");
    EXPECT_NE(GameMasterManager::Instance(), nullptr);
}

} // namespace
} // namespace rw
