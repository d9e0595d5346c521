/*
 * Tests the town's help pages and options window: paging, sub-windows, sound, speed, web links and
 * the return to the title. Steps mostly click buttons by name; where a repeated or refused press
 * matters, the window's handler is called directly to test its own check. Results are read from
 * widgets and the scene manager's fields, and saved settings after reloading the save file. Sounds
 * made while opening are dropped first, so the sound checks cover just the test's own steps.
 */
#include "BuildConfig.h"
#include "core/master/MasterData.h"
#include "platform/AudioSource.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/ui/UiBuilder.h"
#include "shell/AudioManager.h"
#include "town/TownPlayer.h"
#include "town/options/HelpWindow.h"
#include "town/options/OptionWindow.h"

#include "shops_test_support.h"

namespace rw::test {
namespace {

class HelpTest : public ShopsTest {
protected:
    void OpenHelp() {
        EnterTown();
        Click("ShowMenuWindow");
        Click("ShowHelpWindow");
        TakeSe();
    }
    static std::string Title(int row) {
        // Rows count from 0, and the English column is used, so the game must be showing English.
        // A missing row gives a text that fails the comparison instead of a null access.
        const HelpRow* r = MasterData::Help(row);
        return r ? r->HelpTitleEng : "<no row>";
    }
};

TEST_F(HelpTest, PagesWrapBothWays) {
    OpenHelp();
    EXPECT_EQ(ui::LabelOf(ButtonNamed("HelpDetailButton1"))->text(), Title(0));
    Click("HelpCursorButton1"); // previous on page 1
    EXPECT_EQ(m->helpPageIndex, 3);
    // Four topics to a page: button 4 on page 3 is row (3 - 1) * 4 + 3 = 11.
    EXPECT_EQ(ui::LabelOf(ButtonNamed("HelpDetailButton4"))->text(), Title(11));
    Click("HelpCursorButton2"); // next on page 3
    EXPECT_EQ(m->helpPageIndex, 1);
    EXPECT_EQ(ui::LabelOf(ButtonNamed("HelpDetailButton2"))->text(), Title(1));
    EXPECT_EQ(TakeSe(), (std::vector<int>{0, 0}));
    // The page lasts through tab switches and closing the menu.
    Click("HelpCursorButton2");
    Click("ShowInventoryWindow");
    Click("HideMenuWindow");
    Click("ShowMenuWindow");
    // Page 2 is not the starting page, so a reset would show here.
    EXPECT_EQ(m->helpPageIndex, 2);
}

TEST_F(HelpTest, DetailOpensTheTopicOfThePageAndCoversTheMenu) {
    OpenHelp();
    Click("HelpCursorButton1"); // page 3
    Click("HelpDetailButton3"); // topic 2 → row 10
    EXPECT_TRUE(m->isShowSubWindow);
    EXPECT_EQ(TextOf("HelpDetailTitle"), Title(10));
    EXPECT_EQ(TextOf("HelpDetailText"), MasterData::Help(10)->HelpDetailEng);
    // A second topic is refused while the detail is open.
    m->menu.helpWindow->OnHelpDetailButton(0);
    // Topic 0 of page 3 is row 8, so an accepted call would have changed the title.
    EXPECT_EQ(TextOf("HelpDetailTitle"), Title(10));
    // The back key closes the detail first, not the menu under it.
    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(Active("HelpDetailPanel"));
    EXPECT_FALSE(m->isShowSubWindow);
    EXPECT_TRUE(Active("MenuWindow"));
}

class OptionsTest : public ShopsTest {
protected:
    void Open(const std::function<void()>& seed = {}) {
        EnterTown(seed);
        Click("OptionMenuButton");
        ASSERT_TRUE(Active("OptionMenuWindow"));
        TakeSe();
    }
};

TEST_F(OptionsTest, SoundOffIsWrittenAtOnceAndMutesTheMusic) {
    Open();
    // A stored sound setting of 0 is on and 1 is off; the button of the current choice is
    // disabled.
    EXPECT_FALSE(Interactable("SoundOnButton"));
    Click("SoundOffButton");
    EXPECT_EQ(m->soundSetting, 1);
    EXPECT_FALSE(Interactable("SoundOffButton"));
    EXPECT_TRUE(Interactable("SoundOnButton"));
    EXPECT_TRUE(AudioManager::Instance()->bgmSource->mute());
    EXPECT_TRUE(TakeSe().empty());
    ASSERT_TRUE(SaveFileExists());
    // A second press is refused: nothing is written again.
    RemoveSaveFile();
    // With the file removed, a write would bring it back. The handler is called directly because
    // the button is disabled by now.
    m->menu.optionWindow->OnSoundOffButton();
    EXPECT_FALSE(SaveFileExists());
    Click("SoundOnButton");
    EXPECT_FALSE(AudioManager::Instance()->bgmSource->mute());
    ReloadFromFile();
    EXPECT_EQ(SaveData::GetInt(SaveKeys::Sound), 0);
}

TEST_F(OptionsTest, SpeedChangesTheWalkerAtOnceAndIsWritten) {
    // Speed 1 is the fast setting; it must already apply on entering the town, before a speed
    // button is pressed.
    Open([] { SaveData::SetInt(SaveKeys::Speed, 1); });
    EXPECT_FLOAT_EQ(m->street.townPlayer->moveSpeed, 5.0f);
    EXPECT_FALSE(Interactable("HighSpeedButton"));
    Click("NormalSpeedButton");
    EXPECT_FLOAT_EQ(m->street.townPlayer->moveSpeed, 3.5f);
    Click("HighSpeedButton");
    EXPECT_FLOAT_EQ(m->street.townPlayer->moveSpeed, 5.0f);
    ReloadFromFile();
    EXPECT_EQ(SaveData::GetInt(SaveKeys::Speed), 1);
}

TEST_F(OptionsTest, CreditsAndTheWindowLock) {
    Open();
    // The other town windows are refused while the options are open.
    Click("ShowMenuWindow");
    EXPECT_FALSE(Active("MenuWindow"));
    Click("CreditButton");
    EXPECT_TRUE(Active("CreditPanel"));
    EXPECT_TRUE(m->isShowSubWindow);
    Click("CreditCloseButton");
    EXPECT_FALSE(Active("CreditPanel"));
    EXPECT_FALSE(m->isShowSubWindow);
    Click("OptionMenuCloseButton");
    EXPECT_FALSE(Active("OptionMenuWindow"));
    EXPECT_FALSE(m->isShowWindow);
    // Credits opened, credits closed, options closed: one sound each. The refused menu press added
    // none.
    EXPECT_EQ(TakeSe(), (std::vector<int>{0, 0, 0}));
}

TEST_F(OptionsTest, WebLinksOpenTheConfiguredPages) {
    Open();
    Click("PrivacyButton");
    EXPECT_EQ(Device::LastOpenedURL(), build::kPrivacyUrl);
    Click("MyAppsButton");
    EXPECT_EQ(Device::LastOpenedURL(), build::kStoreUrl);
    EXPECT_TRUE(TakeSe().empty());
    EXPECT_FALSE(m->isSceneFade);
}

TEST_F(OptionsTest, RefusedDuringTheOpening) {
    Enter("HomeScene"); // a new game: the opening plays
    m = Find<HomeSceneManager>();
    ASSERT_TRUE(m->isOpening);
    m->menu.optionWindow->OnOptionMenuButton();
    EXPECT_FALSE(Active("OptionMenuWindow"));
}

// The name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores. The flag decides both whether the purchase is made and whether a save file is
// expected.
struct TitleCase {
    const char* name;
    bool changed;
};

class TitleBackTest : public OptionsTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleBackTest, WritesOnlyPendingChanges) {
    Open([] { SaveData::SetInt(SaveKeys::MyCoin, 1000); });
    if (GetParam().changed) {
        // A purchase marks the save without writing it.
        Click("OptionMenuCloseButton");
        // The options had to close first, as they refuse the other town windows while open.
        m->ShowShopWindow();
        Click("ShopBuyButton1");
        Click("ShopWindowCloseButton");
        Click("OptionMenuButton");
        // Without a pending change the file check below would fail for the wrong reason, so the
        // test stops here.
        ASSERT_TRUE(m->isDataSave);
    }
    Click("TitleBackButton");
    EXPECT_TRUE(m->isSceneFade);
    // The file is checked before waiting for the title scene, so the write must come with the
    // press.
    EXPECT_EQ(SaveFileExists(), GetParam().changed);
    // A second press starts no second change.
    m->menu.optionWindow->OnTitleBackButton();
    ASSERT_TRUE(h->UntilScene("TitleScene", 2)) << h->error();
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleBackTest,
                         ::testing::Values(TitleCase{"AfterBrowsing", false},
                                           TitleCase{"AfterAPurchase", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rw::test
