#include "flow_support.h"
#include "platform/Device.h"
#include "platform/ui/FocusNavigator.h"
#include "town/TownPlayer.h"
#include "town/iteminfo/ItemInfoModal.h"

namespace rw::test {
namespace {

// Keyboard focus through the windows: which button holds the focus after each key.
class FocusFlowTest : public FlowTest {
protected:
    std::string Focus() {
        GameObject* f = ui::FocusNavigator::Focused();
        return f ? f->name : "";
    }
    struct Step {
        const char* key;
        const char* focus; // expected after the key
    };
    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            ASSERT_TRUE(h->Key(s.key)) << h->error();
            EXPECT_EQ(Focus(), s.focus) << "after " << s.key;
        }
    }
    bool Below(const std::string& name, const std::string& root) {
        for (GameObject* o = FindAny(name); o; o = o->transform.parent())
            if (o->name == root) return true;
        return false;
    }
};

TEST_F(FocusFlowTest, TitleQuitWindowOpensOnNoAndGivesTheFocusBack) {
    RelaunchFromTitle();
    h->Wait(0.5f);
    EXPECT_EQ(Focus(), "StartButton");
    Play({{"Escape", "GameQuitWindowNoButton"}, // the harmless choice first
          {"Left", "GameQuitWindowYesButton"},
          {"Left", "GameQuitWindowYesButton"}, // the window's edge: the start button is covered
          {"Down", "GameQuitWindowYesButton"},
          {"D", "GameQuitWindowNoButton"},
          {"Escape", "StartButton"}}); // closed by its way back; the focus returns
    EXPECT_FALSE(Active("QuitWindow"));
    EXPECT_FALSE(Device::QuitRequested());
    ASSERT_TRUE(h->Key("Escape"));
    ASSERT_TRUE(h->Key("Return")); // a stray Enter on the confirmation answers no
    EXPECT_FALSE(Active("QuitWindow"));
    EXPECT_FALSE(Device::QuitRequested());
}

TEST_F(FocusFlowTest, TownMenuTrapsTheFocusAndItsConfirmationStartsOnNo) {
    SeedHero(10, 5, 5, 5, 5);
    Enter("HomeScene");
    h->Wait(0.6f);
    EXPECT_EQ(Focus(), ""); // walking keys rule: no focus until Down
    Play({{"Down", "MapMoveButton"}, {"Right", "ShowTownMoveWindow"}, {"Right", "ShowMenuWindow"}});
    ASSERT_TRUE(h->Key("Return"));
    ASSERT_TRUE(Active("MenuWindow"));
    // Every key keeps the focus inside the menu.
    const char* keys[] = {"Down", "Down", "Right", "Right", "Right", "Up",
                          "Left", "Down", "Down",  "Down",  "Up"};
    for (const char* k : keys) {
        ASSERT_TRUE(h->Key(k));
        EXPECT_TRUE(Below(Focus(), "MenuWindow")) << Focus() << " after " << k;
    }
    // A confirmation opens on its harmless choice: a stray Enter sells nothing.
    auto* town = Find<HomeSceneManager>();
    ASSERT_NE(town, nullptr);
    const int coins = town->coinValue;
    Click("AllSellButton");
    EXPECT_EQ(Focus(), "ItemInfoModalNoButton");
    Play({{"Left", "ItemInfoModalYesButton"},
          {"Up", "ItemInfoModalYesButton"},
          {"Right", "ItemInfoModalNoButton"}});
    ASSERT_TRUE(h->Key("Return"));
    EXPECT_FALSE(town->menu.itemInfoModal->isShowModalWindow);
    EXPECT_EQ(town->coinValue, coins);
    EXPECT_TRUE(Below(Focus(), "MenuWindow"));

    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(Active("MenuWindow"));
    EXPECT_EQ(Focus(), "ShowMenuWindow"); // back where it was
}

// The talk key used to end a finished talk a second time under another window: the talk's
// shop opened over the menu and the menu could not be closed any more.
TEST_F(FocusFlowTest, TalkKeyNeverBreaksTheWindowLock) {
    SeedHero(10, 5, 5, 5, 5);
    SaveData::SetInt(SaveKeys::MyCoin, 100);
    Enter("HomeScene");
    h->Wait(0.6f);
    auto* town = Find<HomeSceneManager>();
    ASSERT_NE(town, nullptr);
    h->KeyDown("Left");
    ASSERT_TRUE(RunUntil([&] { return town->peopleTalkNo == 1 && Active("TalkButton"); }, 15));
    h->KeyUp("Left");
    h->Frames(2);
    for (int i = 0; i < 40 && !Active("ShopWindow"); ++i) {
        ASSERT_TRUE(h->Key("Return"));
        h->Frames(30);
    }
    ASSERT_TRUE(Active("ShopWindow")) << "the provisions keeper's talk opens the shop";
    ASSERT_TRUE(h->Key("Escape"));
    ASSERT_FALSE(Active("ShopWindow"));
    Click("ShowMenuWindow");
    ASSERT_TRUE(Active("MenuWindow"));
    ASSERT_TRUE(h->Key("Down")); // off the menu's close button, onto its contents
    ASSERT_TRUE(h->Key("Return"));
    ASSERT_TRUE(h->Key("Up"));
    EXPECT_TRUE(Active("MenuWindow"));
    town->OnTalkButton(); // the talk button's handler itself refuses too
    EXPECT_FALSE(Active("ShopWindow"));
    EXPECT_FALSE(Active("TalkWindow"));
    EXPECT_TRUE(town->isShowWindow);
    // Enter pressed whatever the menu had focused; the menu still closes.
    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(Active("MenuWindow"));
    EXPECT_FALSE(town->isShowWindow);
}

TEST_F(FocusFlowTest, EscapeClosesATalkWithoutItsShop) {
    SeedHero(10, 5, 5, 5, 5);
    Enter("HomeScene");
    h->Wait(0.6f);
    auto* town = Find<HomeSceneManager>();
    ASSERT_NE(town, nullptr);
    h->KeyDown("Left");
    ASSERT_TRUE(RunUntil([&] { return town->peopleTalkNo == 1 && Active("TalkButton"); }, 15));
    h->KeyUp("Left");
    h->Frames(2);
    ASSERT_TRUE(h->Key("Return"));
    ASSERT_TRUE(Active("TalkWindow"));
    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(Active("TalkWindow"));
    EXPECT_FALSE(Active("ShopWindow"));
    EXPECT_FALSE(town->isShowWindow);
    // Walking works again at once.
    const float x = town->street.townPlayer->transform().position().x;
    h->KeyDown("Right");
    h->Wait(0.5f);
    h->KeyUp("Right");
    EXPECT_GT(town->street.townPlayer->transform().position().x, x);
}

// A tab or a choice turns itself off when pressed; the focus stays on it instead of falling
// back to the window's close button, and Enter on it again changes nothing.
TEST_F(FocusFlowTest, PressedTabOrChoiceKeepsTheFocus) {
    SeedHero(10, 5, 5, 5, 5);
    Enter("HomeScene");
    h->Wait(0.6f);
    Click("ShowMenuWindow");
    ASSERT_EQ(Focus(), "HideMenuWindow");
    Play({{"Left", "ShowHelpWindow"},
          {"Left", "ShowStatusWindow"},
          {"Return", "ShowStatusWindow"},
          {"Return", "ShowStatusWindow"},
          {"Right", "ShowInventoryWindow"},
          {"Return", "ShowInventoryWindow"},
          {"Right", "ShowHelpWindow"},
          {"Return", "ShowHelpWindow"}});
    EXPECT_TRUE(Active("HelpMainWindow"));
    EXPECT_FALSE(Interactable("ShowHelpWindow"));
    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(Active("MenuWindow"));

    Click("OptionMenuButton");
    Play({{"Down", "SoundOffButton"}, {"Down", "HighSpeedButton"}, {"Return", "HighSpeedButton"}});
    EXPECT_EQ(SaveData::GetInt(SaveKeys::Speed), 1);
    Play({{"Left", "NormalSpeedButton"}});
}

// Moves out of a row only to a button wholly that way: Right at the end of the wide buttons
// used to climb to the language row, where Enter switched the language.
TEST_F(FocusFlowTest, OptionRowsEndWhereTheyEnd) {
    SeedHero(10, 5, 5, 5, 5);
    Enter("HomeScene");
    h->Wait(0.6f);
    Click("OptionMenuButton");
    Play({{"Down", "SoundOffButton"},
          {"Down", "HighSpeedButton"},
          {"Down", "ControlsButton"},
          {"Right", "ControlsButton"},
          {"Down", "PrivacyButton"},
          {"Right", "PrivacyButton"},
          {"Up", "ControlsButton"},
          {"Left", "CreditButton"}, // not the language choice above it
          {"Left", "CreditButton"},
          {"Up", "LanguageJaButton"},
          {"Up", "HighSpeedButton"}, // the chosen speed above it is off: the other one
          {"Right", "HighSpeedButton"}});
    EXPECT_EQ(Device::Language(), "en");
}

} // namespace
} // namespace rw::test
