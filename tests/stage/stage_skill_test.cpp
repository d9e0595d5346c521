/*
 * Runs the hero's skill buttons, their cool-down gauges and the held attack key against a real
 * stage scene, stepped frame by frame through the harness. The fixture saves a weapon in the
 * inventory before a stage is entered, and the tests that need an opponent then run on until the
 * battle begins. From there a test sets SP, HP or enemy timing directly on the live objects,
 * presses a button or key, and reads back the flags the scene has changed. Those overrides have to
 * follow the scene load, as they act on objects of the loaded scene.
 */
#include "core/master/MasterData.h"
#include "core/save/ItemData.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "stage/effects/StateIcon.h"
#include "stage/skill/SkillCoolTime.h"
#include "stage_test_support.h"

namespace rw::stagetest {
namespace {

// Skills of a hero who carries the Wooden Sword (item 1: attack skill 1, cost 3, cool time 4)
// into the first battle of stage 1.
class SkillTest : public StageSceneTest {
protected:
    // The base set-up clears the save, so it runs before the sword is stored. A table whose item 1
    // or skill 1 differs skips the test; cost and cool time are read from the table, so
    // rebalancing them needs no edit here.
    void SetUp() override {
        StageSceneTest::SetUp();
        const ItemRow* sword = MasterData::Item(1);
        const SkillRow* skill = MasterData::Skill(1);
        if (!sword || sword->EquipSkill1 != 1 || !skill) GTEST_SKIP() << "item or skill table differs";
        cost = skill->Cost;
        coolTime = skill->CoolTime;
        ItemData item;
        item.itemId = 1;
        item.itemType = 1;
        item.equipNo = 1;
        SaveData::SetList("MYINVENTORY", std::vector<ItemData>{item});
    }
    // Enters stage 1 and returns the enemy with the smallest x once the hero is in battle; of
    // enemies at x 5 and 3 it picks the one at 3. Returns null when the area has no enemies, so
    // callers assert on the result.
    Enemy* Engage() {
        EnterStage(1);
        std::vector<Enemy*> all = Enemies();
        Enemy* first = nullptr;
        for (Enemy* e : all)
            if (!first || e->transform().position().x < first->transform().position().x) first = e;
        if (!first) return nullptr;
        harness->Frames(1);
        // The long attack time and large HP keep the fight going undisturbed while a test runs; a
        // test that wants a strike lowers the time again.
        first->enemyAttackTime = 1000.f;
        first->enemyHp = first->enemyMaxHp = 100000;
        stage()->playerHp = stage()->playerMaxHp = 100000;
        // EXPECT, because ASSERT cannot be used in a function that returns a value. After a
        // timeout the enemy is still returned and the test goes on, already marked as failed.
        EXPECT_TRUE(RunUntil([&] { return hero()->isBattle; }, 30.f));
        return first;
    }
    SkillCoolTime* Gauge(int i) { return stage()->skills.atkSkillCoolTime[i]; }
    int cost = 0;
    float coolTime = 0.f;
};

TEST_F(SkillTest, ButtonsShowTheSkillsOfTheEquippedWeapon) {
    EnterStage(1);
    harness->Frames(1);
    EXPECT_EQ(stage()->atkSkillNo[0], 1);
    EXPECT_EQ(stage()->atkSkillNo[1], 0);
    EXPECT_EQ(stage()->defSkillNo[0], 0);
    EXPECT_EQ(stage()->skills.atkSkillImage[0]->sprite.texture,
              Resources::GetSprite("SkillIcons/skill001").texture);
    EXPECT_EQ(stage()->skills.atkSkillImage[1]->sprite.texture,
              Resources::GetSprite("SkillIcons/atkskillnone").texture);
    EXPECT_EQ(stage()->skills.defSkillImage[1]->sprite.texture,
              Resources::GetSprite("SkillIcons/defskillnone").texture);
    EXPECT_FLOAT_EQ(Gauge(0)->coolTime, coolTime);
    EXPECT_FLOAT_EQ(Gauge(1)->coolTime, 0.f);
}

TEST_F(SkillTest, EveryRefusalLeavesSpGaugeAndHeroUntouched) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    struct Case {
        const char* why;
        std::function<void()> arrange, undo;
    };
    // Each case sets up one reason for refusal and then takes it back, so the reasons are tested
    // one at a time.
    const Case cases[] = {
        {"too little SP", [&] { stage()->playerSp = cost - 1; }, [&] { stage()->playerSp = 100; }},
        {"paralysed", [&] { hero()->isParalysis = true; }, [&] { hero()->isParalysis = false; }},
        {"gauges frozen", [&] { stage()->StopSkillCoolTime(); }, [&] { stage()->RestartSkillCoolTime(); }},
        {"enemy skill", [&] { stage()->isEnemySkillNow = true; }, [&] { stage()->isEnemySkillNow = false; }},
        {"empty button", [&] { stage()->atkSkillNo[0] = 0; }, [&] { stage()->atkSkillNo[0] = 1; }},
    };
    stage()->playerSp = stage()->playerMaxSp = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.arrange();
        // Read after arrange, since the first case itself changes SP: at cost 3 it sets 2, and 2
        // must remain.
        int sp = stage()->playerSp;
        stage()->OnAtkSkillButton(0);
        EXPECT_EQ(stage()->playerSp, sp);
        EXPECT_FALSE(Gauge(0)->isCoolTime);
        EXPECT_FALSE(hero()->isSkillNow);
        c.undo();
    }
    // With every case undone the same press succeeds, which shows that the refusals came from the
    // arranged conditions. At cost 3, SP drops from 100 to 97.
    stage()->OnAtkSkillButton(0);
    EXPECT_EQ(stage()->playerSp, 100 - cost);
    EXPECT_TRUE(hero()->isSkillNow);
    EXPECT_TRUE(Gauge(0)->isCoolTime);
    for (auto* g : stage()->skills.atkSkillCoolTime)
        EXPECT_TRUE(g->isStop); // all freeze while it plays
    EXPECT_TRUE(Visible(stage()->skills.playerSkillNameObject));
    EXPECT_EQ(Text(stage()->skills.playerSkillName), gm()->GetLocalizeName("Skill001"));
}

TEST_F(SkillTest, CoolDownCountsFromTheEndOfTheSkillAnimation) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    stage()->playerSp = stage()->playerMaxSp = 100;
    ASSERT_TRUE(harness->Key("1"));
    ASSERT_TRUE(hero()->isSkillNow);
    const double start = Time::time;
    ASSERT_TRUE(RunUntil([&] { return !hero()->isSkillNow; }, 5.f));
    const double animEnd = Time::time;
    EXPECT_GT(animEnd - start, 0.1);
    EXPECT_FALSE(stage()->skills.atkSkillButton[0]->interactable());
    ASSERT_TRUE(RunUntil([&] { return stage()->skills.atkSkillButton[0]->interactable(); }, coolTime + 2.f));
    // Allows three frames at 60 per second, 0.05 s: a cool time of 4 may measure 3.95 to 4.05.
    EXPECT_NEAR(Time::time - animEnd, coolTime, 3.f / 60.f);
    EXPECT_FALSE(Visible(stage()->skills.playerSkillNameObject));
}

TEST_F(SkillTest, AnEnemyWaitsOutTheHeroSkillThenStrikesAtOnce) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    stage()->playerSp = stage()->playerMaxSp = 100;
    e->enemyAttackPatterns = {0};
    e->enemyAttackTime = 0.1f;
    // Counting from zero with a 0.1 s attack time, the enemy falls due while the skill is still
    // playing.
    e->enemyWaitCountTime = 0.f;
    stage()->OnAtkSkillButton(0);
    ASSERT_TRUE(hero()->isSkillNow);
    // Stops at whichever comes first, so an enemy that attacks too early ends the loop with isWait
    // set and fails the next check.
    ASSERT_TRUE(RunUntil([&] { return !hero()->isSkillNow || e->isWait; }, 5.f));
    EXPECT_FALSE(e->isWait); // no attack while the skill played
    EXPECT_GT(e->enemyWaitCountTime, e->enemyAttackTime);
    harness->Frames(1);
    EXPECT_TRUE(e->isWait);
}

TEST_F(SkillTest, DefenceSkillsNeedTheirConditionAndCureOnUse) {
    const SkillRow* heal = MasterData::Skill(9);    // type 1: HP below maximum
    const SkillRow* remedy = MasterData::Skill(10); // type 4: hurt or poisoned
    if (!heal || heal->SkillType != 1 || !remedy || remedy->SkillType != 4)
        GTEST_SKIP() << "skill table differs";
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    stage()->defSkillNo[0] = 9;
    stage()->defSkillNo[1] = 10;
    stage()->playerSp = stage()->playerMaxSp = 100;
    stage()->playerHp = stage()->playerMaxHp;
    ASSERT_TRUE(harness->Key("4"));
    EXPECT_EQ(stage()->playerSp, 100); // full HP: refused
    stage()->BattlePlayerPoison(100, true);
    ASSERT_TRUE(hero()->isPoison);
    // Drops the sounds heard so far, so the final comparison sees only those that follow the
    // second key.
    se.clear();
    ASSERT_TRUE(harness->Key("5"));
    EXPECT_EQ(stage()->playerSp, 100 - remedy->Cost);
    EXPECT_FALSE(hero()->isPoison);
    EXPECT_FALSE(Visible(hero()->poisonIcon->gameObject()));
    EXPECT_EQ(stage()->playerHp, stage()->playerMaxHp);
    EXPECT_EQ(se, std::vector<int>{11});
}

TEST_F(SkillTest, SpaceHeldThroughTheRunSlashesOnceTheBattleBegins) {
    EnterStage(1);
    ASSERT_TRUE(harness->KeyDown("Space"));
    ASSERT_TRUE(RunUntil([&] { return hero()->hMoveValue > 0.f; }, 5.f));
    harness->Frames(2);
    EXPECT_FALSE(hero()->isAttack); // running: every press is refused
    EXPECT_FALSE(hero()->isAttackRepeat);
    // The key is not pressed again: the slash has to come from Space still being held.
    ASSERT_TRUE(RunUntil([&] { return hero()->isBattle; }, 30.f));
    harness->Frames(1);
    EXPECT_TRUE(hero()->isAttack);
    EXPECT_TRUE(hero()->isAttackRepeat);
    ASSERT_TRUE(harness->KeyUp("Space"));
    harness->Frames(1);
    EXPECT_FALSE(hero()->isAttackRepeat);
}

} // namespace
} // namespace rw::stagetest
