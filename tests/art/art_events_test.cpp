/*
 * Checks the clip names and timed events that the art gives to the hero, enemies, effects and
 * townsfolk. Each case builds its animations afresh, looks states up by name with Find and counts
 * events by method name. ExpectFightClip holds the rules shared by slashes, hero skills and enemy
 * attacks; callers pass the names of their hit and end events and add stricter counts of their
 * own.
 */
#include "art/ArtCatalog.h"
#include "art/EffectArt.h"
#include "art/EnemyArt.h"
#include "art/HeroArt.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace rw::art {
namespace {

int Count(const ClipDef& c, const std::string& method) {
    return int(std::count_if(c.events.begin(), c.events.end(),
                             [&](const ClipEvent& e) { return e.method == method; }));
}

// Checks the shape every fighting clip must have: hits inside the clip, one end event after
// the last hit, sound numbers from the sound table, times inside the clip.
void ExpectFightClip(const ClipDef& c, const std::string& hitMethod, const std::string& endMethod,
                     int minHits) {
    // Adds the clip name to each failure below, since the same lines run for many clips.
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.loop);
    EXPECT_GE(Count(c, hitMethod), minHits);
    // A failed assertion returns from this helper only, and the calling case goes on with its next
    // line. GoogleTest allows this form only in functions that return void.
    ASSERT_EQ(Count(c, endMethod), 1);
    // The last hit starts below every permitted time, so a hit at time 0 still raises it.
    float end = 0, lastHit = -1;
    for (auto& e : c.events) {
        EXPECT_GE(e.time, 0.f);
        EXPECT_LT(e.time, c.length()) << e.method << " must fire before the clip stops";
        if (e.method == endMethod) end = e.time;
        if (e.method == hitMethod) lastHit = std::max(lastHit, e.time);
        if (e.method == "SoundEffect") {
            EXPECT_GE(e.intParameter, 0);
            EXPECT_LE(e.intParameter, 34);
        }
    }
    // The comparison is strict: with hits at 0.2 and 0.5, an end event at 0.5 fails and one at 0.6
    // passes.
    EXPECT_GT(end, lastHit) << "the end event must follow every hit";
}

TEST(ArtEvents, HeroHasEveryStateTheFighterPlays) {
    AnimDef hero = BuildHero();
    for (const char* s : {"BattleDash", "Wait", "BattleWait", "NormalSlash", "NormalDownSlash", "BattleDown"})
        EXPECT_TRUE(hero.Find(s)) << s;
    for (int i = 1; i <= kHeroSkillCount; ++i)
        EXPECT_TRUE(hero.Find("Skill" + std::to_string(i))) << i;
    for (const char* s : {"BattleDash", "Wait", "BattleWait"})
        EXPECT_TRUE(hero.Find(s)->loop) << s;
    EXPECT_FALSE(hero.Find("BattleDown")->loop);
}

TEST(ArtEvents, SlashesHitOnceThenEnd) {
    AnimDef hero = BuildHero();
    for (const char* s : {"NormalSlash", "NormalDownSlash"}) {
        const ClipDef& c = *hero.Find(s);
        ExpectFightClip(c, "NormalPlayerAttack", "EndSlashAnim", 1);
        // ExpectFightClip sets only a minimum, so the exact count is checked here. The next line
        // keeps slashes from raising the hit event that belongs to skills.
        EXPECT_EQ(Count(c, "NormalPlayerAttack"), 1) << s;
        EXPECT_EQ(Count(c, "SkillAttack"), 0) << s;
    }
}

TEST(ArtEvents, EachSkillHitsAsOftenAsItsRecipeSays) {
    AnimDef hero = BuildHero();
    for (int i = 1; i <= kHeroSkillCount; ++i) {
        const ClipDef& c = *hero.Find("Skill" + std::to_string(i));
        ExpectFightClip(c, "SkillAttack", "EndSkillAnim", 1);
        // A recipe with 3 hits expects 3 SkillAttack events, or 4 when its motion is 9.
        int expected =
            HeroSkillRecipe(i).hits + (HeroSkillRecipe(i).motion == 9 ? 1 : 0); // the finale adds a blow
        EXPECT_EQ(Count(c, "SkillAttack"), expected) << "Skill" << i;
        EXPECT_EQ(Count(c, "NormalPlayerAttack"), 0);
    }
}

// Only the number of frames and their pixels count, so two skills that differ in timing or events
// alone would fail. Different frame counts settle a pair at once, and otherwise the loop stops at
// the first frame that differs.
TEST(ArtEvents, SkillsDifferInMotionAndLook) {
    AnimDef hero = BuildHero();
    for (int a = 1; a <= kHeroSkillCount; ++a)
        for (int b = a + 1; b <= kHeroSkillCount; ++b) {
            const ClipDef& x = *hero.Find("Skill" + std::to_string(a));
            const ClipDef& y = *hero.Find("Skill" + std::to_string(b));
            bool same = x.frames.size() == y.frames.size();
            for (size_t f = 0; same && f < x.frames.size(); ++f)
                same = x.frames[f].image.pixels == y.frames[f].image.pixels;
            EXPECT_FALSE(same) << "Skill" << a << " and Skill" << b;
        }
}

// Attack and Skill report through the same two methods, so both go through the same check. Wait
// has to loop and carry no events, so that an idle enemy never signals a hit.
TEST(ArtEvents, EnemyAttacksAndSkillsHitThenEnd) {
    for (int n = 1; n <= kEnemyCount; ++n) {
        AnimDef e = BuildEnemy(n);
        ASSERT_TRUE(e.Find("Wait")) << n;
        EXPECT_TRUE(e.Find("Wait")->loop);
        EXPECT_TRUE(e.Find("Wait")->events.empty());
        // Asserted because the lines below dereference both results.
        ASSERT_TRUE(e.Find("Attack") && e.Find("Skill")) << n;
        ExpectFightClip(*e.Find("Attack"), "NotificationAttack", "EndEnemyAttack", 1);
        ExpectFightClip(*e.Find("Skill"), "NotificationAttack", "EndEnemyAttack", 1);
    }
}

TEST(ArtEvents, EffectsHaveTheirStatesAndEvents) {
    auto rec = EffectAnimation("RecoveryEffect");
    ASSERT_TRUE(rec);
    for (int n = 1; n <= kRecoveryEffectCount; ++n)
        EXPECT_TRUE(rec->Find("Recovery" + std::to_string(n))) << n;
    for (const char* s : {"ItemRecovery1", "ItemRecovery2"}) {
        ASSERT_TRUE(rec->Find(s));
        // Compared with a tolerance, since 0.4 has no exact binary form.
        EXPECT_NEAR(rec->Find(s)->length(), 0.4f, 1e-3f);
    }
    auto smoke = EffectAnimation("SmokeEffect");
    ASSERT_TRUE(smoke);
    ASSERT_EQ(smoke->clips.size(), 1u);
    EXPECT_EQ(Count(smoke->clips[0], "HideSmoke"), 1);
    EXPECT_LT(smoke->clips[0].events[0].time, smoke->clips[0].length());
    // The assertion returns from the lambda only, so a missing set is reported and the sets after
    // it are still checked.
    auto has = [](const char* set, std::vector<const char*> states) {
        auto a = EffectAnimation(set);
        ASSERT_TRUE(a) << set;
        for (auto s : states)
            EXPECT_TRUE(a->Find(s)) << set << " " << s;
    };
    has("LevelUp", {"Show", "Wait"});
    has("SkillCutin", {"PlayerSkillCutin", "EnemySkillCutin"});
    has("StageLogo", {"Show"});
    has("BossAppear", {"Show"});
    for (const char* b : {"ItemBox1", "ItemBox2", "ItemBox3"})
        has(b, {"Wait", "Open"});
}

// Each numbered person has a clip under its own name besides Walk and Wait. The combined
// "Animations/People" set has to hold all 24 named clips together, so a new person needs an entry
// in both places.
TEST(ArtEvents, TownsfolkAndWalkingHeroHaveTheirStates) {
    AnimDef town = *BuildAnimation("Animations/TownHero");
    EXPECT_TRUE(town.Find("Dash") && town.Find("Wait"));
    for (int n = 1; n <= 24; ++n) {
        AnimDef p = *BuildAnimation("Animations/People" + std::to_string(n));
        EXPECT_TRUE(p.Find("People" + std::to_string(n)) && p.Find("Walk") && p.Find("Wait")) << n;
    }
    AnimDef all = *BuildAnimation("Animations/People");
    for (int n = 1; n <= 24; ++n)
        EXPECT_TRUE(all.Find("People" + std::to_string(n))) << n;
}

} // namespace
} // namespace rw::art
