/*
 * Runs the town scene through a test harness: store values in the save data, enter the scene,
 * press named buttons, then check flags on the live manager, texts and active objects. Saved
 * values have to be set before entering, because the scene takes its state from them as it loads.
 * A scene change starts with a fade that raises a flag at once and swaps the scene later, so tests
 * check the flag straight after the click and wait before checking the result. The second half
 * covers how chosen, pressable and greyed buttons differ.
 */
#include "core/save/SaveKeys.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "support/game_test.h"
#include "town/HomeSceneManager.h"
#include "town/TownPlayer.h"

namespace rw::test {
namespace {

// Marks the opening as seen before entering, since without that key the town starts in its opening
// and refuses the map and menu buttons. Each call loads the scene again, so a manager obtained
// earlier should not be used after a new call.
class HomeSceneTest : public GameTest {
protected:
    // A player who has seen the opening, with the given town level.
    HomeSceneManager& EnterTown(int townLv = 1) {
        SaveData::SetInt(SaveKeys::OpeningEvent, 1);
        SaveData::SetInt(SaveKeys::TownLv, townLv);
        Enter("HomeScene");
        auto* m = Find<HomeSceneManager>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
};

// The level is the highest town that can be chosen: at level 3, buttons 1 to 3 can be pressed and
// button 4 cannot.
TEST_F(HomeSceneTest, TownMoveButtonsFollowTheTownLevel) {
    EnterTown(3);
    Click("ShowTownMoveWindow");
    EXPECT_TRUE(ButtonNamed("TownMoveButton1")->interactable());
    EXPECT_TRUE(ButtonNamed("TownMoveButton2")->interactable());
    EXPECT_TRUE(ButtonNamed("TownMoveButton3")->interactable());
    EXPECT_FALSE(ButtonNamed("TownMoveButton4")->interactable());
}

TEST_F(HomeSceneTest, MovingTownsReloadsWithTheNewTownNumber) {
    HomeSceneManager& m = EnterTown(2);
    Click("ShowTownMoveWindow");
    Click("TownMoveButton2");
    // The flag is up at once, while the town number and the name text are checked only after the
    // wait, when the scene has reloaded.
    EXPECT_TRUE(m.isSceneFade);
    // After choosing, the window's close button does nothing.
    Click("HideTownMoveWindow");
    EXPECT_TRUE(Active("TownMoveWindow"));
    EXPECT_TRUE(h->Wait(1.2f));
    EXPECT_EQ(Gm().townNo, 2);
    // The name key carries the town number padded to three digits, so town 2 gives Town002.
    EXPECT_EQ(TextOf("TownNameText"), Gm().GetLocalizeText("Word026") + Gm().GetLocalizeName("Town002"));
}

TEST_F(HomeSceneTest, MapButtonTappedTwiceChangesSceneOnce) {
    HomeSceneManager& m = EnterTown();
    Click("MapMoveButton");
    ASSERT_TRUE(m.isSceneFade);
    // The button stays on screen during the fade; a second tap is refused by the flag.
    if (h->FindButton("MapMoveButton")) Click("MapMoveButton");
    EXPECT_TRUE(h->UntilScene("MapScene", 2)) << h->error();
    // Waits on after the arrival, so that a second scene change, had the second tap started one,
    // would have time to show.
    EXPECT_TRUE(h->Wait(1.5f));
    EXPECT_EQ(h->SceneName(), "MapScene");
}

TEST_F(HomeSceneTest, LeavingWritesTheFileOnlyAfterAChange) {
    {
        // The visit without a change has to come first: once a file has been written, its absence
        // can no longer be checked.
        EnterTown();
        Click("MapMoveButton");
        ASSERT_TRUE(h->UntilScene("MapScene", 2)) << h->error();
        EXPECT_FALSE(SaveFileExists());
    }
    HomeSceneManager& m = EnterTown();
    // No town action that marks a change exists on this screen yet; mark it as they will.
    m.isDataSave = true;
    Click("MapMoveButton");
    ASSERT_TRUE(h->UntilScene("MapScene", 2)) << h->error();
    EXPECT_TRUE(SaveFileExists());
}

// The last tab is remembered while the window is closed. The menu starts on the inventory, is left
// on help, and comes back on help with the matching title.
TEST_F(HomeSceneTest, MenuReopensOnTheLastTab) {
    HomeSceneManager& m = EnterTown();
    Click("ShowMenuWindow");
    EXPECT_EQ(m.menuType, MenuType::MenuInventory);
    EXPECT_EQ(TextOf("MenuWindowTitle"), Gm().GetLocalizeText("Word006"));
    // The open window locks out the others.
    m.OnShowTownMoveWindow();
    EXPECT_FALSE(Active("TownMoveWindow"));
    Click("ShowHelpWindow");
    EXPECT_TRUE(Active("HelpMainWindow"));
    EXPECT_FALSE(Active("InventoryMainWindow"));
    Click("HideMenuWindow");
    EXPECT_FALSE(Active("MenuWindow"));
    Click("ShowMenuWindow");
    EXPECT_EQ(m.menuType, MenuType::MenuHelp);
    EXPECT_TRUE(Active("HelpMainWindow"));
    EXPECT_EQ(TextOf("MenuWindowTitle"), Gm().GetLocalizeText("Word007"));
    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(Active("MenuWindow"));
    EXPECT_FALSE(m.isShowWindow);
}

// The cases fit a full collection of 70: 35 of 70 is 50%, and 1 of 70 is about 1.43%, shown as 1%
// without decimals. The collection is stored before each entry, so each case is counted by a newly
// loaded scene.
TEST_F(HomeSceneTest, CollectionShareIsTruncated) {
    struct Case {
        int monsters;
        const char* shown;
    };
    for (const Case c : {Case{35, "50%"}, Case{1, "1%"}, Case{0, "0%"}, Case{70, "100%"}}) {
        CollectionData col;
        for (int i = 1; i <= c.monsters; ++i)
            col.monsterList.push_back(i);
        SaveData::SetClass(SaveKeys::MyCollection, col);
        EnterTown();
        EXPECT_EQ(TextOf("CollectionCountText"), Gm().GetLocalizeText("Word021") + ": " + c.shown);
    }
}

// Left sets the move value to -1 and mirrors the player through a negative x scale. Pressing right
// while left is held changes nothing, and neither does letting right go; only releasing left stops
// the walk.
TEST_F(HomeSceneTest, WalkingKeepsTheFirstDirectionHeld) {
    HomeSceneManager& m = EnterTown();
    TownPlayer& p = *m.street.townPlayer;
    ASSERT_TRUE(h->Down("LeftDashButton"));
    EXPECT_EQ(p.hMoveValue, -1);
    EXPECT_LT(p.transform().localScale.x, 0.f);
    ASSERT_TRUE(h->Down("RightDashButton"));
    EXPECT_EQ(p.hMoveValue, -1);
    ASSERT_TRUE(h->Up("RightDashButton"));
    EXPECT_EQ(p.hMoveValue, -1);
    const float x0 = p.transform().position().x;
    ASSERT_TRUE(h->Wait(0.5f));
    // At the normal speed of 3.5 units a second, half a second moves the player 1.75 units to the
    // left. The tolerance of 0.15 leaves room for whole frames.
    EXPECT_NEAR(p.transform().position().x, x0 - 3.5f * 0.5f, 0.15f);
    ASSERT_TRUE(h->Up("LeftDashButton"));
    EXPECT_EQ(p.hMoveValue, 0);
    EXPECT_FALSE(p.isDash);
}

TEST_F(HomeSceneTest, HighSpeedOptionWalksFaster) {
    SaveData::SetInt(SaveKeys::Speed, 1);
    HomeSceneManager& m = EnterTown();
    EXPECT_FLOAT_EQ(m.street.townPlayer->moveSpeed, 5.0f);
}

TEST_F(HomeSceneTest, OpeningPlaysOnceAndLocksTheTownMeanwhile) {
    Enter("HomeScene"); // a fresh store: the opening has not been seen
    HomeSceneManager* m = Find<HomeSceneManager>();
    ASSERT_TRUE(m->isOpening);
    Click("MapMoveButton");
    Click("ShowMenuWindow");
    EXPECT_FALSE(m->isSceneFade);
    EXPECT_FALSE(m->isShowWindow);
    // The townsperson walks in, talks by himself, and the town reloads without the opening.
    for (int i = 0; i < 600 && SaveData::GetInt(SaveKeys::OpeningEvent) == 0; ++i)
        ASSERT_TRUE(h->Wait(0.1f));
    EXPECT_EQ(SaveData::GetInt(SaveKeys::OpeningEvent), 1);
    EXPECT_TRUE(SaveFileExists());
    ASSERT_TRUE(h->Wait(1.5f));
    // The town has reloaded, so the manager is looked up again instead of using the pointer from
    // before the opening.
    m = Find<HomeSceneManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isOpening);
    EXPECT_FALSE(Active("OpeningPanel"));
}

} // namespace
} // namespace rw::test

namespace rw::test {
namespace {

// Compares the texture and the x and y within it, because different sprites may share one texture.
bool Drawn(ui::Button* b, const Sprite& s) {
    const Sprite& at = b->gameObject()->GetComponent<ui::Image>()->sprite;
    return at.texture == s.texture && at.x == s.x && at.y == s.y;
}
// The label's dimming and the button's sprite: what tells a chosen value from a greyed one.
bool DrawnGrey(ui::Button* b) {
    // Either sign is enough to count as grey: the disabled sprite on the button, or a label tint
    // other than white.
    return Drawn(b, ui::Skin::Current().buttonDisabled) || ui::LabelOf(b)->stateTint != Color::White();
}

TEST_F(HomeSceneTest, TheShownMenuTabCannotBePressedAgain) {
    EnterTown();
    Click("ShowMenuWindow");
    EXPECT_FALSE(Interactable("ShowInventoryWindow"));
    EXPECT_TRUE(Interactable("ShowStatusWindow"));
    Click("ShowStatusWindow");
    EXPECT_FALSE(Interactable("ShowStatusWindow"));
    EXPECT_TRUE(Interactable("ShowInventoryWindow"));
    EXPECT_TRUE(Interactable("ShowHelpWindow"));
    EXPECT_FALSE(Interactable("StatusTabButton1"));
    Click("StatusTabButton2");
    EXPECT_FALSE(Interactable("StatusTabButton2"));
    EXPECT_TRUE(Interactable("StatusTabButton1"));
    // A shown tab keeps its full-strength look.
    EXPECT_EQ(ui::LabelOf(ButtonNamed("StatusTabButton2"))->stateTint, Color::White());
}

// On a fresh store, sound on and normal speed are in force. Their buttons cannot be pressed, yet
// they must not look disabled; the mark sets them apart. After the switch to sound off, the sound
// on button can be pressed again.
TEST_F(HomeSceneTest, OptionsDrawTheValueInForceAsChosenNotGrey) {
    EnterTown();
    Click("OptionMenuButton");
    for (const char* name : {"SoundOnButton", "NormalSpeedButton"}) {
        EXPECT_FALSE(Interactable(name)) << name;
        EXPECT_FALSE(DrawnGrey(ButtonNamed(name))) << name;
        EXPECT_TRUE(ButtonNamed(name)->gameObject()->transform.Find("ChosenMark")->activeSelf()) << name;
    }
    Click("SoundOffButton");
    EXPECT_FALSE(DrawnGrey(ButtonNamed("SoundOffButton")));
    EXPECT_TRUE(Interactable("SoundOnButton"));
    EXPECT_FALSE(DrawnGrey(ButtonNamed("SoundOnButton")));
}

TEST_F(HomeSceneTest, TheTravelWindowMarksThisTownAndChoosingItDoesNothing) {
    HomeSceneManager& m = EnterTown(4);
    Click("ShowTownMoveWindow");
    // A town counts as chosen only if its mark exists, is active and the button is not drawn grey.
    // A button without a mark gives false.
    auto chosen = [&](const char* name) {
        GameObject* mark = ButtonNamed(name)->gameObject()->transform.Find("ChosenMark");
        return mark && mark->activeSelf() && !DrawnGrey(ButtonNamed(name));
    };
    EXPECT_TRUE(chosen("TownMoveButton1"));
    EXPECT_FALSE(chosen("TownMoveButton2"));
    Click("TownMoveButton1");
    EXPECT_FALSE(m.isSceneFade);
    EXPECT_TRUE(Active("TownMoveWindow"));
    Click("TownMoveButton3");
    ASSERT_TRUE(h->UntilScene("HomeScene", 2)) << h->error();
    // The scene has the same name before and after the trip, so the name alone does not prove the
    // reload. The wait gives the fade and the reload time to finish before the window is opened
    // again.
    ASSERT_TRUE(h->Wait(1.2f));
    Click("ShowTownMoveWindow");
    EXPECT_TRUE(chosen("TownMoveButton3"));
    EXPECT_FALSE(chosen("TownMoveButton1"));
    EXPECT_TRUE(Interactable("TownMoveButton1"));
}

} // namespace
} // namespace rw::test
