/*
 * Enters the map scene with chosen progress, presses its buttons and compares the manager's state,
 * the objects shown and the values handed on to the next scene. The fixture stores the highest
 * opened stage and the last one played before the scene loads, because the cursor and the visible
 * points follow from them. Some tests also call the manager's handlers directly, to show that a
 * handler itself refuses a second window or a second way out. Tests that need a held quest store
 * it before entering the map.
 */
#include "core/master/MasterData.h"
#include "core/save/SaveKeys.h"
#include "map/MapSceneManager.h"
#include "platform/Camera.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/FadeManager.h"
#include "support/game_test.h"

namespace rw::test {
namespace {

class MapSceneTest : public GameTest {
protected:
    // Both values must be stored before Enter, as the cursor starts from them. The check is an
    // EXPECT because gtest's ASSERT macros only work in functions returning void. Tests that enter
    // repeatedly take a new reference each time, since each entry brings its own manager.
    MapSceneManager& EnterMap(int stageMax, int lastStage = 1) {
        SaveData::SetInt(SaveKeys::StageMaxNo, stageMax);
        SaveData::SetInt(SaveKeys::LastStageNo, lastStage);
        Enter("MapScene");
        auto* m = Find<MapSceneManager>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    std::string Title() { return FindAny("MapMoveTitle")->GetComponent<ui::Text>()->text(); }
};

TEST_F(MapSceneTest, NewGameOffersOnlyStageOne) {
    MapSceneManager& m = EnterMap(1);
    EXPECT_EQ(m.stageSelectNo, 1);
    EXPECT_EQ(Title(), Gm().GetLocalizeName("Stage001"));
    // With one stage opened both limits are 1, so neither the single nor the large steps may move
    // the cursor.
    for (const char* b : {"MapMovePageCursorButton1", "MapMoveLargePageCursorButton1",
                          "MapMovePageCursorButton0", "MapMoveLargePageCursorButton0"})
        Click(b);
    EXPECT_EQ(m.stageSelectNo, 1);
    EXPECT_TRUE(Active("MapPoint1"));
    for (int i = 2; i <= 20; ++i)
        EXPECT_FALSE(Active("MapPoint" + std::to_string(i))) << i;
}

// A new game showed stage 21's point beside stage 1: the extra stages' points are shown only
// once they open, like the story's.
TEST_F(MapSceneTest, OnlyOpenedStagesShowAPoint) {
    // The values sit around the border between story and extra stages: 20 shows no extra point, 21
    // shows the first and 25 shows them all.
    for (int stageMax : {1, 20, 21, 25}) {
        SCOPED_TRACE(stageMax);
        EnterMap(stageMax);
        for (int i = 1; i <= 25; ++i)
            EXPECT_EQ(Active("MapPoint" + std::to_string(i)), i <= stageMax) << i;
    }
}

TEST_F(MapSceneTest, CursorStepsClampToTheOpenedRange) {
    struct Case {
        int stageMax, start;
        const char* button;
        int expected;
    };
    // Large steps move by 5 and are cut at the ends: 23 + 5 = 28 becomes 25, and 3 - 5 = -2
    // becomes 1. The last case, 7 to 6, is a plain step that meets no limit.
    const Case cases[] = {
        {25, 23, "MapMoveLargePageCursorButton1", 25}, {25, 3, "MapMoveLargePageCursorButton0", 1},
        {10, 9, "MapMovePageCursorButton1", 10},       {10, 10, "MapMovePageCursorButton1", 10},
        {26, 25, "MapMovePageCursorButton1", 25}, // a stored 26 (stage 25 cleared) is clamped
        {26, 20, "MapMoveLargePageCursorButton1", 25}, {12, 7, "MapMovePageCursorButton0", 6},
    };
    for (const Case& c : cases) {
        MapSceneManager& m = EnterMap(c.stageMax, c.start);
        Click(c.button);
        EXPECT_EQ(m.stageSelectNo, c.expected) << c.button << " from " << c.start;
        EXPECT_LE(m.stageMaxNo, 25);
    }
}

// An arrow with no opened stage its way looks off, and comes back on once the cursor moves.
TEST_F(MapSceneTest, StepArrowsLookOffWhereNoStageIsOpen) {
    const char* arrows[4] = {"MapMoveLargePageCursorButton0", "MapMovePageCursorButton0",
                             "MapMovePageCursorButton1", "MapMoveLargePageCursorButton1"};
    struct Case {
        int stageMax, start;
        bool off[4]; // -5, -1, +1, +5
    };
    // An arrow looks off only when no stage at all lies its way, not when its full step would
    // overshoot: at stage 5 the -5 arrow stays on although 5 - 5 = 0, because the step still
    // reaches stage 1. With 26 stored, stage 25 counts as the end.
    const Case cases[] = {
        {1, 1, {true, true, true, true}},      {10, 1, {true, true, false, false}},
        {10, 5, {false, false, false, false}}, {10, 10, {false, false, true, true}},
        {26, 25, {false, false, true, true}},
    };
    for (const Case& c : cases) {
        EnterMap(c.stageMax, c.start);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ButtonNamed(arrows[i])->looksDisabled, c.off[i])
                << arrows[i] << " opened " << c.stageMax << " at " << c.start;
    }
    // Stepping from 10 back to 9 leaves stage 10 ahead, so the forward arrow must light up again
    // without entering the scene anew.
    EnterMap(10, 10);
    Click("MapMovePageCursorButton0");
    EXPECT_FALSE(ButtonNamed("MapMovePageCursorButton1")->looksDisabled);
}

// The name key holds the stage number padded to three digits. The steps 6 + 1 = 7 and 7 + 5 = 12
// cover one digit and two.
TEST_F(MapSceneTest, TitleFollowsTheCursorWithPaddedKeys) {
    MapSceneManager& m = EnterMap(15, 6);
    Click("MapMovePageCursorButton1");
    EXPECT_EQ(m.stageSelectNo, 7);
    EXPECT_EQ(Title(), Gm().GetLocalizeName("Stage007"));
    Click("MapMoveLargePageCursorButton1");
    EXPECT_EQ(Title(), Gm().GetLocalizeName("Stage012"));
}

TEST_F(MapSceneTest, ExtraStagesHideTheMarkerButCentreTheCamera) {
    MapSceneManager& m = EnterMap(21, 20);
    EXPECT_TRUE(Active("MapNowPoint"));
    Click("MapMovePageCursorButton1");
    ASSERT_EQ(m.stageSelectNo, 21);
    EXPECT_FALSE(Active("MapNowPoint"));
    // Points are indexed from 0, so stage 21 is entry 20 and stage 20, checked further down, is
    // entry 19. The marker stands above or below its point by the manager's offset, while the
    // camera sits exactly on it.
    Vec2 cam = Camera::main()->transform().position();
    EXPECT_FLOAT_EQ(cam.x, m.mapPoints[20].x);
    EXPECT_FLOAT_EQ(cam.y, m.mapPoints[20].y);
    Click("MapMovePageCursorButton0");
    EXPECT_TRUE(Active("MapNowPoint"));
    Vec2 marker = FindAny("MapNowPoint")->transform.position();
    EXPECT_FLOAT_EQ(marker.y, m.mapPoints[19].y + m.nowMapPointOffsetY);
}

TEST_F(MapSceneTest, RumorWindowWithoutQuestShowsOnlyTheNoneBlock) {
    EnterMap(3);
    Click("ShowRumorWindow");
    EXPECT_TRUE(Active("RumorNone"));
    EXPECT_FALSE(Active("RumorParams"));
    EXPECT_EQ(h->FindButton("RumorMoveDoneButton"), nullptr);
    Click("HideRumorWindow");
    EXPECT_FALSE(Active("RumorWindow"));
}

TEST_F(MapSceneTest, RumorWindowShowsTheHeldQuestAndStartsIt) {
    // Quest 4, five waves, boss 2; the texts and the level icons below are checked against these
    // numbers.
    SaveData::SetClass(SaveKeys::QuestDataKey, QuestData{4, 5, 2});
    MapSceneManager& m = EnterMap(10, 8);
    Click("ShowRumorWindow");
    EXPECT_FALSE(Active("RumorNone"));
    EXPECT_TRUE(Active("RumorParams"));
    // Adds up the active icons, each counting as 0 or 1; the sum must equal the quest's level.
    int lit = 0;
    for (int i = 1; i <= 7; ++i)
        lit += Active("RumorLvIcon" + std::to_string(i));
    EXPECT_EQ(lit, GameMasterManager::GetQuestLv(4));
    EXPECT_EQ(FindAny("RumorWaveText")->GetComponent<ui::Text>()->text(), "5");
    EXPECT_EQ(FindAny("RumorBossName")->GetComponent<ui::Text>()->text(), Gm().GetQuestBossName(4, 2));
    // A second window is refused while one is open.
    m.OnShowStoryWindow();
    EXPECT_FALSE(Active("StoryWindow"));
    // Differs from the last stage 8 under the cursor, so a quest start that wrote the cursor's
    // stage would be noticed.
    Gm().stageNo = 6;
    Click("RumorMoveDoneButton");
    EXPECT_TRUE(m.isFade);
    EXPECT_EQ(Gm().stageMode, 1);
    EXPECT_EQ(Gm().stageNo, 6); // a quest leaves the story stage alone
    EXPECT_TRUE(h->UntilScene("StageScene", 3)) << h->error();
}

TEST_F(MapSceneTest, GoStartsTheSelectedStoryStageOnce) {
    MapSceneManager& m = EnterMap(5, 2);
    Click("MapMovePageCursorButton1");
    Click("MapMoveDoneButton");
    // Read from the store in memory, which already holds the new choice although no file has been
    // written.
    EXPECT_EQ(SaveData::GetInt(SaveKeys::LastStageNo), 3);
    EXPECT_EQ(Gm().stageNo, 3);
    EXPECT_EQ(Gm().stageMode, 0);
    EXPECT_EQ(Gm().stageSubNo, 1);
    // Once leaving, cursors and the other ways out do nothing.
    Click("MapMovePageCursorButton1");
    EXPECT_EQ(m.stageSelectNo, 3);
    // Pressed while the fade to the stage is running; the scene reached must still be the stage.
    Click("TownReturnButton");
    EXPECT_TRUE(h->UntilScene("StageScene", 3)) << h->error();
    EXPECT_FALSE(SaveFileExists()); // the choice is written at the next save, not now
}

// A double tap on a way out (the second tap lands before the fade covers the button) leaves
// once: one sound, one fade, the first choice kept.
TEST_F(MapSceneTest, ADoubleTapOnAWayOutLeavesOnce) {
    struct Case {
        const char* window; // opened first, or nullptr
        const char* button;
        // The handler behind the button, called directly as the second tap so that it arrives
        // whatever covers the button by then.
        void (MapSceneManager::*tap)();
        const char* scene;
        int sound;
    };
    const Case cases[] = {
        {nullptr, "MapMoveDoneButton", &MapSceneManager::OnMapMoveDoneButton, "StageScene", 3},
        {"ShowRumorWindow", "RumorMoveDoneButton", &MapSceneManager::OnRumorMoveDoneButton, "StageScene", 3},
        {nullptr, "TownReturnButton", &MapSceneManager::OnTownReturnButton, "HomeScene", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SaveData::SetClass(SaveKeys::QuestDataKey, QuestData{4, 5, 2});
        MapSceneManager& m = EnterMap(5, 2);
        if (c.window) Click(c.window);
        std::vector<int> sounds;
        // Installed after the window has been opened, so that its opening sound is not recorded.
        // The handler writes to this round's local list and is removed at the end of the round,
        // before the list goes away.
        GameMasterManager::SetSoundHandlers([&](int no) { sounds.push_back(no); }, [](int) {});
        Click(c.button);
        ASSERT_TRUE(m.isFade);
        // Kept from after the first tap, to show that the second leaves the mode alone.
        const int mode = Gm().stageMode;
        (m.*c.tap)();
        // A second tap that got through would add another entry.
        EXPECT_EQ(sounds, std::vector<int>{c.sound});
        EXPECT_EQ(Gm().stageMode, mode);
        ASSERT_TRUE(h->UntilScene(c.scene, 3)) << h->error();
        // Gives the fade in the new scene time to end; a further fade or scene change would show
        // in the two checks after it.
        ASSERT_TRUE(h->Wait(0.6f));
        EXPECT_FALSE(FadeManager::Instance()->isFading); // one sequence, already over
        EXPECT_EQ(h->SceneName(), c.scene);
        GameMasterManager::SetSoundHandlers(nullptr, nullptr);
    }
}

TEST_F(MapSceneTest, StoryWindowShowsTheSelectedStagesStory) {
    EnterMap(4, 3);
    Click("ShowStoryWindow");
    EXPECT_TRUE(Active("StoryWindow"));
    // Story rows count from 0: stage 3 has row 2.
    const StoryRow* row = MasterData::Story(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(FindAny("StoryText")->GetComponent<ui::Text>()->text(), row->StoryTextEng);
    EXPECT_EQ(FindAny("StoryTitle")->GetComponent<ui::Text>()->text(), Gm().GetLocalizeName("Stage003"));
    // The story opens with its scroll position at 0.
    EXPECT_FLOAT_EQ(FindAny("StoryScroll")->GetComponent<ui::ScrollRect>()->scrollPosition(), 0.f);
    // The rumor window stays shut while the story is open.
    Find<MapSceneManager>()->OnShowRumorWindow();
    EXPECT_FALSE(Active("RumorWindow"));
    Click("HideStoryWindow");
    EXPECT_FALSE(Active("StoryWindow"));
}

TEST_F(MapSceneTest, TownButtonReturnsToTheTown) {
    EnterMap(2);
    Click("TownReturnButton");
    // The fade delays the change of scene, so the test waits up to 3 seconds for it.
    EXPECT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
}

} // namespace
} // namespace rw::test
