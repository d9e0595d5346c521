// Screenshots of stage areas for looking at the art and layout: written only when
// RW_SHOT_DIR names a directory (RW_SHOT_DIR=build-stage/shots tests_stage --gtest_filter=Shots*).
#include "core/save/ItemData.h"
#include "core/save/QuestData.h"
#include "stage_test_support.h"
#include <cstdlib>

namespace rw::stagetest {
namespace {

class ShotsTest : public StageSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    const char* lang() const override { return GetParam(); }
    std::string Out(const std::string& name) {
        return (std::filesystem::path(std::getenv("RW_SHOT_DIR")) / (name + "_" + GetParam() + ".png"))
            .string();
    }
    void SetUp() override {
        if (!std::getenv("RW_SHOT_DIR")) GTEST_SKIP() << "RW_SHOT_DIR not set";
        std::filesystem::create_directories(std::getenv("RW_SHOT_DIR"));
        StageSceneTest::SetUp();
    }
};

TEST_P(ShotsTest, FirstAreas) {
    for (int stageNo : {1, 8, 15, 22}) {
        EnterStage(stageNo);
        harness->Wait(1.2f); // curtain open, title shown
        EXPECT_TRUE(harness->Shot(Out("stage" + std::to_string(stageNo) + "_title")));
        harness->Wait(2.5f); // running
        EXPECT_TRUE(harness->Shot(Out("stage" + std::to_string(stageNo) + "_run")));
    }
    SaveData::SetClass("QUESTDATA", QuestData{2, 4, 1});
    gm()->ResetQuest();
    ASSERT_TRUE(harness->LoadScene("StageScene"));
    harness->Wait(1.2f);
    EXPECT_TRUE(harness->Shot(Out("quest2_title")));
}

TEST_P(ShotsTest, MidBattle) {
    ItemData sword;
    sword.itemId = 1;
    sword.equipNo = 1;
    SaveData::SetList("MYINVENTORY", std::vector<ItemData>{sword});
    EnterStage(8);
    ASSERT_TRUE(RunUntil([&] { return hero() && hero()->isBattle; }, 30.f));
    Enemy* e = nullptr;
    for (Enemy* x : Enemies())
        if (x->isBattle) e = x;
    ASSERT_NE(e, nullptr);
    e->enemyHp = e->enemyMaxHp = 100000;
    e->enemyAttackPatterns = {30};
    e->enemyAttackTime = 0.3f;
    stage()->playerHp = stage()->playerMaxHp = 100000;
    stage()->playerSp = stage()->playerMaxSp = 100;
    harness->Key("1"); // the sword's skill: its gauge cools after the animation
    RunUntil([&] { return !hero()->isSkillNow; }, 5.f);
    harness->Down("NormalSlashButton");
    harness->Wait(0.35f);
    harness->Up("NormalSlashButton");
    RunUntil([&] { return stage()->isEnemySkillNow; }, 3.f);
    harness->Wait(0.3f);
    EXPECT_TRUE(harness->Shot(Out("stage8_battle")));
}

// The stage-20 boss fight with its gauge and a named attack, and an area's first frame.
TEST_P(ShotsTest, BossFightAndAreaStart) {
    EnterStage(20);
    harness->Wait(0.8f); // the curtain opens on a view already inside the area
    EXPECT_TRUE(harness->Shot(Out("stage20_area_start")));
    const int last = gm()->waveMax;
    EnterArea(last, last - 1, last);
    harness->Wait(0.8f);
    EXPECT_TRUE(harness->Shot(Out("stage20_boss_area_start")));
    RemoveEnemies(true);
    Enemy* boss = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (Enemy* x : Enemies())
                if (x->bossFlg && x->isBattle) boss = x;
            return boss != nullptr;
        },
        60.f));
    boss->enemyHp = boss->enemyMaxHp = 100000;
    boss->enemyAttackTime = 0.3f;
    stage()->playerHp = stage()->playerMaxHp = 100000;
    harness->KeyDown("Space");
    RunUntil([&] { return stage()->isEnemySkillNow; }, 10.f);
    harness->Wait(0.4f);
    EXPECT_TRUE(harness->Shot(Out("stage20_boss")));
    harness->KeyUp("Space");
}

TEST_P(ShotsTest, ResultScreens) {
    EnterStage(4);
    harness->Frames(1);
    stage()->BattleEndPhase(200, false);
    harness->Wait(1.5f);
    harness->Click("LvUpIncrease1");
    harness->Click("LvUpIncrease3");
    EXPECT_TRUE(harness->Shot(Out("levelup")));
    harness->Click("LvUpDoneButton");
    gm()->waveTotalCoin = 1234;
    gm()->waveTotalItem1 = 3;
    gm()->waveTotalItem3 = 1;
    stage()->isGameClear = true;
    stage()->BeforeGameClear();
    harness->Wait(4.f);
    EXPECT_TRUE(harness->Shot(Out("clear")));
    EnterStage(4);
    harness->Frames(1);
    hero()->isDead = true;
    stage()->playerHp = 0;
    stage()->UpdatePlayerHp();
    stage()->CheckPlayerLose();
    harness->Wait(2.2f);
    EXPECT_TRUE(harness->Shot(Out("gameover")));
}

// The drop notices, the quit window of a cleared stage, the last stage's talk and its clear
// screen announcing what opened.
TEST_P(ShotsTest, NoticesTalkAndQuit) {
    SaveData::SetInt("STAGEMAXNO", 5);
    EnterStage(4);
    harness->Wait(0.5f);
    stage()->ShowDropCoinWindow(120);
    stage()->ShowDropItemWindow(1);
    harness->Wait(0.6f);
    EXPECT_TRUE(harness->Shot(Out("drops")));
    harness->Click("MapBackButton");
    harness->Frames(2);
    EXPECT_TRUE(harness->Shot(Out("quit")));
    harness->Click("StageModalNoButton");
    SaveData::SetInt("STAGEMAXNO", 20);
    EnterStage(20);
    harness->Wait(3.f); // the run has started: stop it, so the talk plays in this area
    hero()->StopMove();
    hero()->StopDashAnim();
    RemoveEnemies();
    stage()->isGameClear = true;
    stage()->BeforeGameClear();
    harness->Wait(2.5f);
    EXPECT_TRUE(harness->Shot(Out("talk")));
    RunUntil([&] { return Visible(stage()->endScreens.gameClear->gameClearPanel); }, 120.f);
    harness->Wait(3.f);
    EXPECT_TRUE(harness->Shot(Out("clear_popup")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShotsTest, ::testing::Values("en", "ja"));

} // namespace
} // namespace rw::stagetest
