/*
 * Drives the stage scene from area to area and checks which map loads, what the wave counter
 * reads, what carries over and which music starts. A first area is reached through EnterStage; a
 * later one by setting gm()->stageNo, calling ResetStage and then EnterArea; a quest by storing
 * QUESTDATA, calling ResetQuest and loading StageScene, in that order. Progress such as waveCount,
 * stageSubNo and lastHp sits in gm() and lasts across these loads. The polled conditions therefore
 * call stage() and hero() afresh each time instead of keeping a pointer.
 */
#include "core/save/QuestData.h"
#include "platform/Animator.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "stage/layout/BossAppearObject.h"
#include "stage/layout/StageMapBuilder.h"
#include "stage_test_support.h"
#include <nlohmann/json.hpp>

namespace rw::stagetest {
namespace {

using FlowTest = StageSceneTest;

// One row of the table: the button is expected only when stageNo is below stageMaxNo, subNo is 1
// and quest is false.
struct MapBackCase {
    int stageNo, stageMaxNo, subNo;
    // Picks the quest route into the scene; stageNo then serves only the trace message.
    bool quest;
    bool shown;
};

TEST_F(FlowTest, MapBackButtonOnlyInTheFirstAreaOfAClearedStory) {
    const MapBackCase cases[] = {
        {3, 4, 1, false, true},  // cleared before
        {3, 3, 1, false, false}, // not yet cleared
        {3, 4, 2, false, false}, // later area
        {1, 5, 1, true, false},  // quests never
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.stageNo << " max " << c.stageMaxNo << " area " << c.subNo);
        // Stored before any of the three ways in, so the scene that opens already finds it.
        SaveData::SetInt("STAGEMAXNO", c.stageMaxNo);
        if (c.quest) {
            SaveData::SetClass("QUESTDATA", QuestData{1, 3, 1});
            gm()->ResetQuest();
            ASSERT_TRUE(harness->LoadScene("StageScene"));
        } else if (c.subNo == 1) {
            EnterStage(c.stageNo);
        } else {
            // EnterArea takes the area number, the zero-based wave count and the wave total, so 2,
            // 1, 3 is area 2 as the second of three.
            gm()->stageNo = c.stageNo;
            gm()->ResetStage();
            EnterArea(c.subNo, 1, 3);
        }
        harness->Frames(2);
        EXPECT_EQ(harness->FindButton("MapBackButton") != nullptr, c.shown);
    }
}

TEST_F(FlowTest, ThreeAreasLoadFirstThenADrawnAreaThenTheEnd) {
    EnterStage(1);
    EXPECT_EQ(MapName(), "Stage1_1");
    EXPECT_EQ(gm()->waveMax, 3);
    EXPECT_EQ(Text(stage()->hud.statusInfoWaveValueText), "1 / 3");
    RemoveEnemies();
    // waveCount counts from zero, so 1 goes with "2 / 3". The empty name is ruled out because it
    // also differs from "Stage1_1" and would end the wait before the next map is there.
    ASSERT_TRUE(
        RunUntil([&] { return gm()->waveCount == 1 && MapName() != "Stage1_1" && MapName() != ""; }, 40.f));
    // The exit draws the middle area at random, so either map is right.
    EXPECT_TRUE(MapName() == "Stage1_2" || MapName() == "Stage1_3") << MapName();
    EXPECT_EQ(Text(stage()->hud.statusInfoWaveValueText), "2 / 3");
    RemoveEnemies();
    // The last area does not depend on the draw: once waveCount reaches waveMax - 1, here 2, the
    // End map loads.
    ASSERT_TRUE(RunUntil([&] { return gm()->waveCount == 2 && MapName() == "Stage1_End"; }, 40.f));
    EXPECT_EQ(Text(stage()->hud.statusInfoWaveValueText), "3 / 3");
}

// The exit's table holds only area 1, which makes the draw certain. The map has no slots, so no
// battle stands between the hero and the exit at x = 5.
TEST_F(FlowTest, AnExitThatDrawsAreaOneLoadsTheFirstAreaAgain) {
    nlohmann::ordered_json map = {
        {"biome", "Meadow"},
        {"stageData", {{"stageWaveMax", 3}, {"areaMin", -3.0}, {"areaMax", 12.0}}},
        {"warp", {{"x", 5.0}, {"waveNos", {1}}, {"waveWeightTable", {1}}}},
    };
    // Answers for every path with this prefix and names each map "Stage90_1", so stageSubNo below
    // is what tells which area was drawn.
    Resources::AddTemplate("StageMap/Stage90_", [map](Scene& s, const std::string&, GameObject* parent) {
        return StageMapBuilder::BuildFromJson(s, "Stage90_1", map, parent);
    });
    EnterStage(90);
    EXPECT_EQ(Text(stage()->hud.statusInfoWaveValueText), "1 / 3");
    ASSERT_TRUE(RunUntil([&] { return gm()->waveCount == 1; }, 20.f));
    ASSERT_TRUE(
        RunUntil([&] { return stage() && !stage()->isFade && Visible(stage()->hud.stageLogo); }, 10.f));
    EXPECT_EQ(gm()->stageSubNo, 1);
    // Entering area 1 again must not be taken for a new run: the total stays 3 and the counter
    // goes on to 2.
    EXPECT_EQ(gm()->waveMax, 3);
    EXPECT_EQ(MapName(), "Stage90_1");
    EXPECT_EQ(Text(stage()->hud.statusInfoWaveValueText), "2 / 3");
}

TEST_F(FlowTest, QuestCountsAreasFromItsRecordAndEndsAtItsBoss) {
    SaveData::SetClass("QUESTDATA", QuestData{1, 5, 2});
    gm()->ResetQuest();
    ASSERT_TRUE(harness->LoadScene("StageScene"));
    EXPECT_EQ(MapName(), "Quest1_1");
    EXPECT_EQ(stage()->stageWaveMax, 5);
    EXPECT_EQ(Text(stage()->hud.statusInfoWaveValueText), "1 / 5");
    // AreaMapPath works from gm() alone, so the fields can be set without a scene load. Of five
    // areas, waveCount 3 is the fourth and still an ordinary map; 4 is the last and gives the End
    // map.
    gm()->stageSubNo = 2;
    gm()->waveCount = 3;
    EXPECT_EQ(StageSceneManager::AreaMapPath(), "StageMap/Quest1_2");
    gm()->waveCount = 4;
    EXPECT_EQ(StageSceneManager::AreaMapPath(), "StageMap/Quest1_End2");
}

TEST_F(FlowTest, FirstAreaStartsFullAndLaterAreasKeepTheCarriedValues) {
    EnterStage(2);
    harness->Frames(1);
    EXPECT_EQ(stage()->playerHp, stage()->playerMaxHp);
    EXPECT_EQ(stage()->playerSp, stage()->playerMaxSp);
    EXPECT_EQ(Text(stage()->hud.statusInfoHpText),
              std::to_string(stage()->playerMaxHp) + "/" + std::to_string(stage()->playerMaxHp));
    // Set before the area loads, because the new scene takes its starting HP and SP from here.
    gm()->lastHp = 35;
    gm()->lastSp = 4;
    EnterArea(2, 1, 3);
    harness->Frames(1);
    EXPECT_EQ(stage()->playerHp, 35);
    EXPECT_EQ(stage()->playerSp, 4);
    EXPECT_EQ(Text(stage()->hud.statusInfoHpText), "35/" + std::to_string(stage()->playerMaxHp));
}

TEST_F(FlowTest, AreaMusicFollowsTheStageAndQuestTables) {
    // The rows sit on both sides of each change, such as 10 and 11 or 23, 24 and 25; -1 stands for
    // a number without music.
    const std::pair<int, int> stages[] = {{1, 0},  {10, 0}, {11, 1}, {20, 1}, {21, 0},
                                          {23, 0}, {24, 1}, {25, 0}, {26, -1}};
    for (auto [no, music] : stages)
        EXPECT_EQ(StageSceneManager::StageBgmNo(no), music) << "stage " << no;
    const std::pair<int, int> quests[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 0}, {6, -1}};
    for (auto [no, music] : quests)
        EXPECT_EQ(StageSceneManager::QuestBgmNo(no), music) << "quest " << no;

    bgm.clear();
    EnterStage(24);
    ASSERT_FALSE(bgm.empty());
    EXPECT_EQ(bgm.back(), 1);
    SaveData::SetClass("QUESTDATA", QuestData{4, 4, 1});
    gm()->ResetQuest();
    ASSERT_TRUE(harness->LoadScene("StageScene"));
    EXPECT_EQ(bgm.back(), 1);
}

TEST_F(FlowTest, BossTriggerHaltsTheHeroForTheWarningThenHeRunsToTheBoss) {
    gm()->stageNo = 1;
    gm()->ResetStage();
    EnterArea(2, 2, 3);
    ASSERT_EQ(MapName(), "Stage1_End");
    // With true the boss is left standing; the wait and the gauge at the end need it.
    RemoveEnemies(true);
    auto* trigger = Scene::Current().FindObjectOfType<BossAppearObject>();
    ASSERT_NE(trigger, nullptr);
    // Emptied so that the comparison below proves the trigger starts its own music exactly once.
    bgm.clear();
    ASSERT_TRUE(RunUntil([&] { return trigger->isEnter; }, 30.f));
    EXPECT_EQ(bgm, std::vector<int>{trigger->bossBGMNo});
    EXPECT_EQ(hero()->hMoveValue, 0.f);
    EXPECT_TRUE(stage()->hud.bossRogoRect->gameObject()->activeSelf());
    // Long enough for the warning to end; the banner must be gone and the hero running again
    // without any input.
    harness->Wait(1.6f);
    EXPECT_FALSE(stage()->hud.bossRogoRect->gameObject()->activeSelf());
    EXPECT_EQ(hero()->hMoveValue, 1.f);
    ASSERT_TRUE(RunUntil([&] { return hero()->isWait; }, 10.f));
    EXPECT_TRUE(Visible(stage()->hud.bossHpBar->gameObject()));
}

TEST_F(FlowTest, AStrongHeroPlaysStageOneThroughToTheClearScreenAndTheMap) {
    SaveData::SetInt("PLAYERLV", 40);
    SaveData::SetInt("STATUSSTR", 150);
    SaveData::SetInt("STATUSVIT", 100);
    EnterStage(1);
    bool cleared = RunUntil(
        [&] {
            // The level-up window holds the run until Done is pressed, so it is closed as soon as
            // it shows.
            if (stage() && Visible(stage()->rewards.lvUp->lvUpPanel)) harness->Click("LvUpDoneButton");
            // A press counts only in battle; once armed, holding slashes on into the next battles.
            if (hero() && hero()->isBattle && !hero()->isAttackRepeat) {
                // Released first, because the button may still be held from an earlier pass whose
                // press did not count; Down alone would then be no new press.
                harness->Up("NormalSlashButton");
                harness->Down("NormalSlashButton");
            }
            return stage() && Visible(stage()->endScreens.gameClear->gameClearPanel);
        },
        300.f);
    ASSERT_TRUE(cleared) << "area " << gm()->waveCount << " map " << MapName() << " hero x "
                         << hero()->transform().position().x << " battle " << hero()->isBattle << " wait "
                         << hero()->isWait << " move " << hero()->hMoveValue << " attack " << hero()->isAttack
                         << " dead " << hero()->isDead << " state " << hero()->playerAnimator->currentState()
                         << " enemies " << Enemies().size();
    EXPECT_EQ(MapName(), "Stage1_End");
    EXPECT_EQ(gm()->waveCount, 2);
    // Clearing stage 1 raises the highest open stage from its default 1 to 2.
    EXPECT_EQ(SaveData::GetInt("STAGEMAXNO", 1), 2);
    ASSERT_TRUE(RunUntil([&] { return harness->FindButton("GameClearOkButton") != nullptr; }, 5.f));
    ASSERT_TRUE(harness->Click("GameClearOkButton"));
    EXPECT_TRUE(harness->UntilScene("MapScene", 3.f)) << harness->error();
}

} // namespace
} // namespace rw::stagetest
