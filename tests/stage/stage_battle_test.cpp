/*
 * Plays battles in a running stage scene and checks hits, deaths, enemy skills, ailments, recovery
 * items and rewards. Most battle tests start with Engage, which brings the hero up to a single
 * enemy that is kept from attacking; the test then sets hit points and attack lists and runs
 * frames until a flag changes. The flags on hero, enemy and stage are the shared state: isWait on
 * an enemy spans its attack, and isDead comes before isBattle is cleared. Tests without a fight
 * enter the stage and call the stage's damage, poison or item paths themselves.
 */
#include "core/save/ItemData.h"
#include "platform/Animator.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "stage/effects/StateIcon.h"
#include "stage/skill/SkillCoolTime.h"
#include "stage_test_support.h"

namespace rw::stagetest {
namespace {

// Fights in the first area of stage 1: the hero meets the first enemy of the area, whose
// numbers the tests set so that each case is decided by its own rule, not by chance.
class BattleTest : public StageSceneTest {
protected:
    // Enters the area, leaves only the first enemy and runs until the pre-battle hop ended.
    Enemy* Engage(int stageNo = 1) {
        // Returns null after recording a failure when the area has no enemies, so callers assert
        // the result before they use it.
        EnterStage(stageNo);
        std::vector<Enemy*> all = Enemies();
        EXPECT_FALSE(all.empty());
        if (all.empty()) return nullptr;
        Enemy* first = all.front();
        // The hero runs towards larger x, so the enemy with the smallest x is the one he reaches
        // first.
        for (Enemy* e : all)
            if (e->transform().position().x < first->transform().position().x) first = e;
        // The others are switched off rather than destroyed, which lets a test bring one back
        // later.
        for (Enemy* e : all)
            if (e != first) e->gameObject()->SetActive(false);
        // This frame must come before the attack time is set, or loading the row would overwrite
        // the value.
        harness->Frames(1);              // its Start loads the table row
        first->enemyAttackTime = 1000.f; // quiet unless a test wants attacks
        EXPECT_TRUE(RunUntil([&] { return hero()->isBattle; }, 30.f));
        return first;
    }
    // Lets the enemy strike at once with this list.
    void Attack(Enemy* e, std::vector<int> pattern) {
        // Resetting patternCount makes the list begin at its first entry, and clearing the elapsed
        // time makes the first attack due after 0.05 s. The short interval stays in force, so
        // attacks keep following each other until it is raised again.
        e->enemyAttackPatterns = std::move(pattern);
        e->patternCount = 0;
        e->enemyAttackTime = 0.05f;
        e->enemyWaitCountTime = 0.f;
    }
    void Quiet(Enemy* e) { e->enemyAttackTime = 1000.f; }
    // Tests the current state, not a change: an attack already under way meets the condition. To
    // step through several attacks, alternate this with WaitAttackEnd.
    bool WaitAttackStart(Enemy* e, float maxSeconds = 5.f) {
        return RunUntil([&] { return e->isWait; }, maxSeconds);
    }
    bool WaitAttackEnd(Enemy* e, float maxSeconds = 5.f) {
        return RunUntil([&] { return !e->isWait; }, maxSeconds);
    }
};

TEST_F(BattleTest, TheHeroStopsHopsBackAndEngagesTheEnemyItTouched) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(hero()->targetEnemyName, e->gameObject()->name);
    EXPECT_TRUE(e->isBattle);
    EXPECT_TRUE(hero()->isWait);
    EXPECT_LT(hero()->transform().position().x, e->transform().position().x - 0.5f);
    EXPECT_FALSE(Visible(stage()->hud.mapBackButton));
}

TEST_F(BattleTest, AKillingSlashDefeatsTheEnemyAtTheEndOfTheSlash) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    // With one hit point left, the first slash that lands is sure to kill, whatever the damage
    // roll.
    e->enemyHp = 1;
    ASSERT_TRUE(harness->Down("NormalSlashButton"));
    ASSERT_TRUE(RunUntil([&] { return e->isDead; }, 5.f));
    EXPECT_TRUE(hero()->isAttack);
    EXPECT_TRUE(e->isBattle); // dead, not yet defeated
    EXPECT_EQ(e->enemyHp, 0);
    // Death is set by the hit, but the battle ends only with the slash, so the two are waited for
    // one after the other.
    ASSERT_TRUE(RunUntil([&] { return !e->isBattle; }, 3.f));
    EXPECT_FALSE(hero()->isBattle);
    EXPECT_EQ(e->enemySprite->color.g, 0.f); // tinted red
    harness->Up("NormalSlashButton");
}

// The hero hops back before a battle, so his blade's arc stops short of the enemy: a landed
// slash puts its spark on the enemy's front.
TEST_F(BattleTest, ALandedSlashSparksOnTheEnemy) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    // Enough hit points to survive the slash, so the spark comes from an ordinary hit and not from
    // a kill.
    e->enemyHp = e->enemyMaxHp = 100000;
    auto spark = [] {
        // Matches on the start of the name and skips destroyed or inactive objects, so a null
        // result means that no spark is showing.
        for (auto& o : Scene::Current().objects())
            if (o->name.rfind("HitSpark", 0) == 0 && !o->isDestroyed() && o->activeInHierarchy())
                return o.get();
        return static_cast<GameObject*>(nullptr);
    };
    harness->Down("NormalSlashButton");
    ASSERT_TRUE(RunUntil([&] { return e->enemyHp < 100000; }, 5.f));
    harness->Up("NormalSlashButton");
    GameObject* s = spark();
    ASSERT_NE(s, nullptr);
    float ex = e->transform().position().x, hx = hero()->transform().position().x;
    // The bound is the midpoint: with the hero at x = 0 and the enemy at x = 2, the spark has to
    // lie above 1 and at most at 2.
    EXPECT_GT(s->transform.position().x, hx + (ex - hx) * 0.5f); // nearer the enemy than the hero
    EXPECT_LE(s->transform.position().x, ex);
    EXPECT_TRUE(RunUntil([&] { return spark() == nullptr; }, 1.f)); // gone once it has played
}

TEST_F(BattleTest, AWholeFightWithTheTableNumbersPaysOutAndTheHeroRunsOn) {
    // Starting from zero makes any coins found at the end proof of a drop in this fight.
    SaveData::SetInt("MYCOIN", 0);
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    // Copied before the fight, because the enemy is switched off by the time the rewards are
    // checked.
    const int exp = e->enemyExp, id = e->enemyId;
    ASSERT_GT(e->enemyMaxHp, 1); // the enemy table row was loaded
    // Replaces the quiet setting from Engage, so that the enemy fights back here.
    e->enemyAttackTime = 2.f;
    ASSERT_TRUE(harness->Down("NormalSlashButton"));
    ASSERT_TRUE(RunUntil([&] { return !e->isBattle || hero()->isDead; }, 30.f));
    harness->Up("NormalSlashButton");
    ASSERT_FALSE(hero()->isDead);
    // A level-up opens its panel, so waiting only for the hero to run again could time out after a
    // win.
    ASSERT_TRUE(
        RunUntil([&] { return hero()->hMoveValue > 0.f || Visible(stage()->rewards.lvUp->lvUpPanel); }, 5.f));
    EXPECT_FALSE(e->gameObject()->activeSelf());
    CollectionData book = SaveData::GetClass("MYCOLLECTION", CollectionData{});
    EXPECT_EQ(book.monsterList, std::vector<int>{id});
    const bool coins = SaveData::GetInt("MYCOIN", 0) > 0;
    const bool item = !SaveData::GetList("MYINVENTORY", std::vector<ItemData>{}).empty();
    // Comparing the two bools for inequality also rules out a fight that drops nothing.
    EXPECT_NE(coins, item); // a coin drop or an item drop, never both
    // Without a level-up the stored experience equals the enemy's; after one it may differ, so the
    // raised level is accepted instead.
    EXPECT_TRUE(SaveData::GetInt("PLAYEREXP", 0) == exp || SaveData::GetInt("PLAYERLV", 1) > 1);
}

TEST_F(BattleTest, HeldSlashAlternatesTheTwoSlashes) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    e->enemyHp = e->enemyMaxHp = 100000;
    std::vector<std::string> states;
    harness->Down("NormalSlashButton");
    // The condition doubles as a sampler: it notes the animation state at each check and stores it
    // only when it differs from the last one. Five changes leave room for other states between the
    // slashes, which are filtered out below.
    RunUntil(
        [&] {
            const std::string& s = hero()->playerAnimator->currentState();
            if (states.empty() || states.back() != s) states.push_back(s);
            return states.size() >= 5;
        },
        5.f);
    harness->Up("NormalSlashButton");
    std::vector<std::string> slashes;
    for (auto& s : states)
        if (s == "NormalSlash" || s == "NormalDownSlash") slashes.push_back(s);
    ASSERT_GE(slashes.size(), 2u);
    EXPECT_EQ(slashes[0], "NormalSlash");
    EXPECT_EQ(slashes[1], "NormalDownSlash");
}

TEST_F(BattleTest, SlashWhileRunningIsIgnoredAndDoesNotArmTheRepeat) {
    EnterStage(1);
    ASSERT_TRUE(RunUntil([&] { return hero()->hMoveValue > 0.f; }, 5.f));
    // Called directly while the hero runs. If the call set isAttackRepeat, the hero could start
    // slashing later without a new press.
    stage()->OnNormalSlashButton();
    EXPECT_FALSE(hero()->isAttack);
    EXPECT_FALSE(hero()->isAttackRepeat);
}

TEST_F(BattleTest, TouchingASecondLivingEnemyRetargetsTheHero) {
    Enemy* a = Engage();
    ASSERT_NE(a, nullptr);
    Enemy* b = nullptr;
    // Searches the whole object list, since the other enemies were switched off by Engage, and
    // keeps the last one found.
    for (auto& o : Scene::Current().objects())
        if (auto* e = o->GetComponent<Enemy>(); e && e != a) b = e;
    ASSERT_NE(b, nullptr);
    b->gameObject()->SetActive(true);
    // Placing it 0.4 units ahead of the hero brings about the touch that changes his target.
    b->gameObject()->GetComponent<Rigidbody2D>()->MovePosition(hero()->transform().position() +
                                                               Vec2{0.4f, 0.f});
    ASSERT_TRUE(RunUntil([&] { return hero()->targetEnemyName == b->gameObject()->name; }, 3.f));
    ASSERT_TRUE(RunUntil([&] { return b->isBattle; }, 3.f));
}

TEST_F(BattleTest, AttackListCyclesNamedSkillAndPlainAttacks) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    e->enemyHp = e->enemyMaxHp = 100000;
    stage()->playerHp = stage()->playerMaxHp = 1000000;
    // One entry for each kind of attack: 3 only shows its name, 30 plays with a cut-in, and 0 is a
    // plain blow that sets neither skill flag.
    Attack(e, {3, 30, 0});
    ASSERT_TRUE(WaitAttackStart(e));
    EXPECT_EQ(e->attackNowNo, 3);
    EXPECT_TRUE(stage()->isEnemySubSkillNow);
    EXPECT_FALSE(stage()->isEnemySkillNow);
    EXPECT_TRUE(Visible(stage()->skills.enemySkillNameObject));
    // The text key pads the attack number to three digits, so attack 3 reads EnemySkill003.
    EXPECT_EQ(Text(stage()->skills.enemySkillName), gm()->GetLocalizeName("EnemySkill003"));
    ASSERT_TRUE(WaitAttackEnd(e));
    EXPECT_FALSE(stage()->isEnemySubSkillNow);
    ASSERT_TRUE(WaitAttackStart(e));
    EXPECT_EQ(e->attackNowNo, 30);
    EXPECT_TRUE(stage()->isEnemySkillNow);
    EXPECT_TRUE(Visible(stage()->skills.skillCutin));
    EXPECT_TRUE(stage()->skills.atkSkillCoolTime[0]->isStop); // the enemy's skill freezes the gauges
    ASSERT_TRUE(WaitAttackEnd(e));
    EXPECT_FALSE(stage()->isEnemySkillNow);
    EXPECT_FALSE(Visible(stage()->skills.skillCutin));
    EXPECT_FALSE(stage()->skills.atkSkillCoolTime[0]->isStop);
    ASSERT_TRUE(WaitAttackStart(e));
    EXPECT_EQ(e->attackNowNo, 0);
    EXPECT_FALSE(stage()->isEnemySkillNow || stage()->isEnemySubSkillNow);
    ASSERT_TRUE(WaitAttackEnd(e));
    // The fourth attack shows the wrap: after index 2 the list starts again at its first entry, 3.
    ASSERT_TRUE(WaitAttackStart(e));
    EXPECT_EQ(e->attackNowNo, 3);
}

TEST_F(BattleTest, AnEnemyDefeatedInItsOwnSkillReleasesTheSkillLock) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    stage()->playerHp = stage()->playerMaxHp = 1000000;
    // A slash begun just before the enemy's skill lands its killing hit while the skill plays.
    e->enemyHp = 1;
    // Pressed and released at once, so exactly one slash is on its way. It has to begin before the
    // enemy's skill, which Attack makes due 0.05 s later, for its hit to land while the skill is
    // playing.
    ASSERT_TRUE(harness->Down("NormalSlashButton"));
    harness->Up("NormalSlashButton");
    Attack(e, {30});
    ASSERT_TRUE(WaitAttackStart(e, 1.f));
    ASSERT_TRUE(stage()->isEnemySkillNow);
    ASSERT_TRUE(RunUntil([&] { return e->isDead; }, 2.f));
    EXPECT_TRUE(e->isWait); // its skill never reaches its end event
    // As the skill's own end event does not come, the defeat has to clear the flags, hide the
    // cut-in and the name, and restart every gauge. Otherwise the stage would stay locked after
    // the battle.
    ASSERT_TRUE(RunUntil([&] { return !e->isBattle; }, 3.f));
    EXPECT_FALSE(stage()->isEnemySkillNow);
    EXPECT_FALSE(stage()->isEnemySubSkillNow);
    EXPECT_FALSE(Visible(stage()->skills.skillCutin));
    EXPECT_FALSE(Visible(stage()->skills.enemySkillNameObject));
    for (auto* g : stage()->skills.atkSkillCoolTime)
        EXPECT_FALSE(g->isStop);
    for (auto* g : stage()->skills.defSkillCoolTime)
        EXPECT_FALSE(g->isStop);
}

TEST_F(BattleTest, AHeroKilledMidSlashFallsWhenTheSlashEnds) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    e->enemyHp = e->enemyMaxHp = 100000;
    // Far more than the hero's hit points, so that a single plain blow kills him.
    e->enemyAtk = 100000;
    ASSERT_TRUE(harness->Down("NormalSlashButton"));
    Attack(e, {0});
    ASSERT_TRUE(RunUntil([&] { return hero()->isDead; }, 5.f));
    harness->Up("NormalSlashButton");
    ASSERT_TRUE(hero()->isAttack); // the held slash was playing when the blow landed
    // Watched at each check instead of once afterwards, because by then the slash would be over
    // and an early fall would go unnoticed.
    bool fellMidSlash = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            fellMidSlash = fellMidSlash || (hero()->isGameOver && hero()->isAttack);
            return hero()->isGameOver;
        },
        3.f));
    EXPECT_FALSE(fellMidSlash);
    EXPECT_FALSE(hero()->isAttack);
    EXPECT_EQ(hero()->playerAnimator->currentState(), "BattleDown");
    // The panel does not open with the fall itself but follows after a delay.
    harness->Wait(1.6f);
    EXPECT_TRUE(Visible(stage()->endScreens.gameOver->gameOverPanel));
    EXPECT_TRUE(harness->FindButton("GameOverTownReturn") != nullptr);
}

TEST_F(BattleTest, ParalysisLastsUntilTheEndOfTheNextAttack) {
    Enemy* e = Engage();
    ASSERT_NE(e, nullptr);
    // The hero must outlive an unknown number of attacks until the paralysis takes hold.
    stage()->playerHp = stage()->playerMaxHp = 1000000;
    stage()->playerRgParalysis = 0;
    // Attack 52 paralyses 65 % of the time: repeat until it takes hold.
    Attack(e, {52});
    // Each attack misses 35 % of the time, so three misses in a row happen in about 4 % of runs
    // (0.35 x 0.35 x 0.35); the long limit allows for such streaks.
    ASSERT_TRUE(RunUntil([&] { return hero()->isParalysis; }, 30.f));
    EXPECT_TRUE(Visible(hero()->paralysisIcon->gameObject()));
    stage()->OnNormalSlashButton();
    EXPECT_FALSE(hero()->isAttack); // a paralysed hero cannot slash
    ASSERT_TRUE(WaitAttackStart(e));
    ASSERT_TRUE(WaitAttackEnd(e));
    EXPECT_FALSE(hero()->isParalysis); // freed, though this attack carries paralysis too
    EXPECT_FALSE(Visible(hero()->paralysisIcon->gameObject()));
}

TEST_F(BattleTest, PoisonIsCarriedIntoTheNextArea) {
    EnterStage(1);
    harness->Frames(1);
    stage()->BattlePlayerPoison(100, true);
    ASSERT_TRUE(hero()->isPoison);
    // The hero's poison is handed to the game master, which carries it over into the next area.
    // Without this step, entering the area would have nothing to restore.
    stage()->SceneBridgeData();
    EXPECT_TRUE(gm()->lastPoison);
    EnterArea(2, 1, 3);
    harness->Frames(1);
    EXPECT_TRUE(hero()->isPoison);
    EXPECT_TRUE(Visible(hero()->poisonIcon->gameObject()));
}

TEST_F(BattleTest, PoisonedHeroTakesHalfAgainBeforeDefence) {
    EnterStage(1);
    harness->Frames(1);
    stage()->playerHp = stage()->playerMaxHp = 1000;
    stage()->playerDef = 5;
    // Both lists are emptied so that no option in them can alter the sums below.
    stage()->playerOptionList2.clear();
    stage()->playerOptionList3.clear();
    hero()->isPoison = true;
    stage()->isEnemySubSkillNow = true; // a named attack: never dodged
    stage()->BattlePlayerDamage(20, 0, 0, false, false);
    // Poison is applied first: 20 x 1.5 = 30, less 5 defence, is 25. The other order would give
    // (20 - 5) x 1.5 = 22.5. The next hit is 10 x 1.5 - 5 = 10.
    EXPECT_EQ(stage()->playerHp, 1000 - 25);
    stage()->BattlePlayerDamage(10, 0, 0, false, false);
    EXPECT_EQ(stage()->playerHp, 1000 - 25 - 10);
    hero()->isPoison = false;
    stage()->playerDef = 12;
    stage()->BattlePlayerDamage(10, 0, 0, false, false);
    // Here 10 - 12 would be negative, and the result is raised to 1 instead of healing the hero or
    // doing nothing.
    EXPECT_EQ(stage()->playerHp, 1000 - 35 - 1); // at least 1
}

TEST_F(BattleTest, RecoveryItemsAreRefusedAtFullHpAndWhileASkillPlays) {
    SaveData::SetInt("RECOVERYITEM1", 2);
    SaveData::SetInt("RECOVERYITEM2", 1);
    EnterStage(1);
    harness->Frames(1);
    ASSERT_TRUE(harness->Click("UseRecoveryItem1"));
    EXPECT_EQ(SaveData::GetInt("RECOVERYITEM1", 0), 2); // full HP: refused
    stage()->playerHp = 30;
    stage()->playerMaxHp = 120;
    ASSERT_TRUE(harness->Click("UseRecoveryItem1"));
    EXPECT_EQ(stage()->playerHp, 120);
    EXPECT_EQ(SaveData::GetInt("RECOVERYITEM1", 0), 1);
    EXPECT_EQ(Text(stage()->hud.itemUseNumText1), "1");
    // SP is emptied first, so the two refusals that follow come from the skill flags and not from
    // a full gauge. Each flag is set alone to show that either one is enough.
    stage()->playerSp = 0;
    hero()->isSkillNow = true;
    harness->Key("E");
    EXPECT_EQ(stage()->playerSp, 0);
    hero()->isSkillNow = false;
    stage()->isEnemySkillNow = true;
    harness->Key("E");
    EXPECT_EQ(stage()->playerSp, 0);
    stage()->isEnemySkillNow = false;
    harness->Key("E");
    EXPECT_EQ(stage()->playerSp, stage()->playerMaxSp);
    // There was one item at the start and the third press still worked, so the refused presses
    // used none up.
    EXPECT_EQ(SaveData::GetInt("RECOVERYITEM2", 0), 0);
}

// A potion button with none left looks off, and still takes the press (refused, as before).
TEST_F(BattleTest, PotionButtonsLookOffWhenNoneAreLeft) {
    SaveData::SetInt("RECOVERYITEM1", 1);
    SaveData::SetInt("RECOVERYITEM2", 0);
    EnterStage(1);
    harness->Frames(1);
    // A missing button gives false, so a true result also shows that the button exists.
    auto looksOff = [&](const char* name) {
        GameObject* o = harness->FindButton(name);
        auto* b = o ? o->GetComponent<ui::Button>() : nullptr;
        return b && b->looksDisabled;
    };
    EXPECT_FALSE(looksOff("UseRecoveryItem1"));
    EXPECT_TRUE(looksOff("UseRecoveryItem2"));
    // With SP at zero there is something to restore, which leaves the empty stock as the reason
    // for the refusal.
    stage()->playerSp = 0;
    ASSERT_TRUE(harness->Click("UseRecoveryItem2"));
    EXPECT_EQ(stage()->playerSp, 0);
    stage()->playerHp = 30;
    ASSERT_TRUE(harness->Click("UseRecoveryItem1"));
    EXPECT_TRUE(looksOff("UseRecoveryItem1")) << "the last one used";
}

} // namespace
} // namespace rw::stagetest
