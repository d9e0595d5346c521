/*
 * Checks the run state kept in GameMasterManager and the rules that compute levels, rewards, names
 * and random draws from it. The instance tests set fields directly, call one rule and read the
 * fields or the result. The static draws share the global Random source, so each test of a random
 * result seeds it first and can be repeated. Depending on the rule, such a test compares single
 * results, the set of values seen or a frequency.
 */
#include "core/state/GameMasterManager.h"
#include "platform/Random.h"
#include "rules_frequency.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace rw {
namespace {

// The rules need no scene: a bare manager object carries the fields.
class GameMasterTest : public ::testing::Test {
protected:
    // The framework builds a new fixture object for each test, so changes made in one test do not
    // reach another.
    GameMasterManager gm;
};

TEST_F(GameMasterTest, StartsFromItsDefaults) {
    EXPECT_EQ(gm.townNo, 1);
    EXPECT_EQ(gm.stageMode, 0);
    EXPECT_EQ(gm.stageNo, 1);
    EXPECT_EQ(gm.stageSubNo, 1);
    EXPECT_EQ(gm.lastHp, -1);
    EXPECT_EQ(gm.lastSp, -1);
    EXPECT_FALSE(gm.lastPoison);
    EXPECT_EQ(gm.waveCount + gm.waveMax + gm.waveTotalCoin + gm.movieAdCount + gm.interAdCount, 0);
}

TEST_F(GameMasterTest, ResetsClearTheRunAndSetTheMode) {
    // Mode 0 is reset by ResetStage and mode 1 by ResetQuest. Each round first fills the fields
    // with values that differ from what a reset gives, so a field that is skipped shows up.
    for (int mode : {0, 1}) {
        gm.stageNo = 17;
        gm.townNo = 3;
        gm.movieAdCount = 2;
        gm.interAdCount = 4;
        // Starts from the opposite mode, so the check fails if the reset does not write it.
        gm.stageMode = 1 - mode;
        gm.stageSubNo = 3;
        gm.waveCount = 2;
        gm.waveMax = 5;
        gm.waveTotalCoin = 900;
        gm.waveTotalItem1 = gm.waveTotalItem2 = gm.waveTotalItem3 = gm.waveTotalItem4 = 1;
        gm.lastHp = 40;
        gm.lastSp = 12;
        gm.lastPoison = true;
        mode == 0 ? gm.ResetStage() : gm.ResetQuest();
        EXPECT_EQ(gm.stageMode, mode);
        EXPECT_EQ(gm.stageSubNo, 1);
        EXPECT_EQ(gm.waveCount, 0);
        EXPECT_EQ(gm.waveMax, 0);
        EXPECT_EQ(gm.waveTotalCoin, 0);
        EXPECT_EQ(gm.waveTotalItem1 + gm.waveTotalItem2 + gm.waveTotalItem3 + gm.waveTotalItem4, 0);
        EXPECT_EQ(gm.lastHp, -1);
        EXPECT_EQ(gm.lastSp, -1);
        EXPECT_FALSE(gm.lastPoison);
        // What is not part of a run carries over; a quest keeps the last story stage chosen.
        EXPECT_EQ(gm.stageNo, 17);
        EXPECT_EQ(gm.townNo, 3);
        EXPECT_EQ(gm.movieAdCount, 2);
        EXPECT_EQ(gm.interAdCount, 4);
    }
}

TEST_F(GameMasterTest, RunTotalsCountByRarityBand) {
    // Ten calls give only seven counts. Rarities 1 to 7 fill the four totals with 2, 2, 2 and 1,
    // while 0, 8 and -1 lie outside the bands and are dropped.
    for (int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, -1})
        gm.CalWaveTotalItem(r);
    EXPECT_EQ(gm.waveTotalItem1, 2);
    EXPECT_EQ(gm.waveTotalItem2, 2);
    EXPECT_EQ(gm.waveTotalItem3, 2);
    EXPECT_EQ(gm.waveTotalItem4, 1);
    gm.CalWaveTotalCoin(30);
    gm.CalWaveTotalCoin(12);
    gm.WaveCountForward();
    gm.WaveCountForward();
    EXPECT_EQ(gm.waveTotalCoin, 42);
    EXPECT_EQ(gm.waveCount, 2);
}

TEST_F(GameMasterTest, ProgressionOpensAtFixedStages) {
    // Stage on the left, level it opens on the right. A stage that is not listed must give 0,
    // which means that nothing opens.
    std::map<int, int> town{{4, 2}, {10, 3}, {14, 4}};
    std::map<int, int> rumor{{18, 2}, {20, 3}, {25, 4}};
    for (int stage = 0; stage <= 26; ++stage) {
        gm.stageNo = stage;
        EXPECT_EQ(gm.GetOpenTownLv(), town.contains(stage) ? town[stage] : 0) << stage;
        EXPECT_EQ(gm.GetOpenRumorLv(), rumor.contains(stage) ? rumor[stage] : 0) << stage;
        // Stage 20 alone counts as the last stage, although stage 25 still opens a rumor level.
        EXPECT_EQ(gm.GetLastStage(), stage == 20) << stage;
    }
}

TEST_F(GameMasterTest, QuestLevelsAndRewards) {
    // Quest 0 means no quest and 6 is past the last one; both fall back to level 1, as does -3
    // below.
    const int levels[] = {1, 3, 5, 5, 7, 7, 1}; // questNo 0..6
    for (int q = 0; q <= 6; ++q)
        EXPECT_EQ(GameMasterManager::GetQuestLv(q), levels[q]) << q;
    EXPECT_EQ(GameMasterManager::GetQuestLv(-3), 1);
    // The rows sit on both sides of each step: 9 and 10, 13 and 14, 19 and 20. Levels below 1 get
    // the lowest reward and very high ones the top reward.
    struct Case {
        int lv, coins;
    } rewards[] = {{-1, 300}, {1, 300},  {9, 300},   {10, 500},  {13, 500},
                   {14, 700}, {19, 700}, {20, 1000}, {25, 1000}, {999, 1000}};
    for (const auto& c : rewards)
        EXPECT_EQ(GameMasterManager::MovieRewardCoinNum(c.lv), c.coins) << c.lv;
}

TEST_F(GameMasterTest, QuestNamesComeFromTheNameTable) {
    // Both sides go through the same name lookup, so the test fixes which key is used and not the
    // text shown.
    for (int q = 1; q <= 5; ++q)
        EXPECT_EQ(gm.GetQuestMapName(q), gm.GetLocalizeName("QuestStage00" + std::to_string(q)));
    EXPECT_EQ(gm.GetQuestMapName(0), "");
    EXPECT_EQ(gm.GetQuestMapName(6), "");

    // Quest 2 has two bosses, quest 3 has one and the other quests have three. The last row leaves
    // the valid range of quests and bosses on either side and expects an empty name.
    struct Case {
        int quest, boss;
        const char* key; // nullptr = no such boss
    } cases[] = {
        {1, 1, "Enemy020"}, {1, 2, "Enemy040"}, {1, 3, "Enemy026"}, {2, 1, "Enemy041"}, {2, 2, "Enemy057"},
        {2, 3, nullptr},    {3, 1, "Enemy039"}, {3, 2, nullptr},    {3, 3, nullptr},    {4, 1, "Enemy042"},
        {4, 2, "Enemy045"}, {4, 3, "Enemy046"}, {5, 1, "Enemy068"}, {5, 2, "Enemy069"}, {5, 3, "Enemy070"},
        {6, 1, nullptr},    {0, 1, nullptr},    {1, 0, nullptr},    {1, 4, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gm.GetQuestBossName(c.quest, c.boss), c.key ? gm.GetLocalizeName(c.key) : "")
            << c.quest << "/" << c.boss;
}

TEST_F(GameMasterTest, FixedQuestDraws) {
    // A purchase of 2 is left out because its quest is drawn at random. Values outside 1 to 4 fall
    // back to quest 1.
    struct Case {
        int buy, quest;
    } cases[] = {{1, 1}, {3, 4}, {4, 5}, {0, 1}, {5, 1}, {-2, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GameMasterManager::GetCreateQuestNo(c.buy), c.quest) << c.buy;
    // Quest 3 has a single boss, so there is nothing to draw.
    EXPECT_EQ(GameMasterManager::GetCreateBossNo(3), 1);
    EXPECT_EQ(GameMasterManager::GetCreateBossNo(0), 1);
    EXPECT_EQ(GameMasterManager::GetCreateWaveNum(1), 3);
    EXPECT_EQ(GameMasterManager::GetCreateWaveNum(7), 1);
}

TEST_F(GameMasterTest, SecondRumorIsTheThirdQuestFortyNinePercentOfTheTime) {
    Random::Seed(4242);
    // The number of trials sets the precision: one sigma is sqrt(0.49 * 0.51 / 200000), about 0.11
    // points.
    const int trials = 200000;
    int third = 0;
    for (int i = 0; i < trials; ++i) {
        int q = GameMasterManager::GetCreateQuestNo(2);
        ASSERT_TRUE(q == 2 || q == 3) << q;
        third += q == 3;
    }
    // 6 sigma is about 0.67 points here: 48 % or 50 % fail.
    EXPECT_TRUE(test::FrequencyNear(third, trials, 0.49));
}

TEST_F(GameMasterTest, BossAndWaveDrawsCoverTheirRangesExactly) {
    struct Case {
        int (*draw)(int);
        int quest;
        std::set<int> values;
    } cases[] = {
        {&GameMasterManager::GetCreateBossNo, 1, {1, 2, 3}},
        {&GameMasterManager::GetCreateBossNo, 2, {1, 2}},
        {&GameMasterManager::GetCreateBossNo, 4, {1, 2, 3}},
        {&GameMasterManager::GetCreateBossNo, 5, {1, 2, 3}},
        {&GameMasterManager::GetCreateWaveNum, 2, {3, 4, 5}},
        {&GameMasterManager::GetCreateWaveNum, 3, {3, 4, 5}},
        {&GameMasterManager::GetCreateWaveNum, 4, {4, 5, 6}},
        {&GameMasterManager::GetCreateWaveNum, 5, {3, 4, 5}},
    };
    Random::Seed(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        // With at most three values per case, 2000 even draws make a missed value practically
        // impossible. Comparing whole sets also catches a value outside the range.
        for (int i = 0; i < 2000; ++i)
            seen.insert(c.draw(c.quest));
        EXPECT_EQ(seen, c.values) << "quest " << c.quest;
    }
}

// The draw takes r uniformly from 1..sum: a seed gives the same r to a plain Random::Range
// call, so the boundaries can be hit exactly.
TEST_F(GameMasterTest, LotteryWalksTheWeightsFromOneToTheSum) {
    // The sum is 1000, so r from 1 to 500 gives index 0, 501 to 850 gives index 1 and 851 to 1000
    // gives index 2.
    const int weights[] = {500, 350, 150};
    auto expected = [](int r) { return r <= 500 ? 0 : r <= 850 ? 1 : 2; };
    std::set<int> boundaries{1, 500, 501, 850, 851, 1000};
    std::set<int> hit;
    // Tries seeds until each of the six boundary values has come up. One value has a chance of
    // about 1 in 1000 per seed, so 20000 seeds leave ample room.
    for (uint64_t seed = 0; seed < 20000 && hit.size() < boundaries.size(); ++seed) {
        Random::Seed(seed);
        int r = Random::Range(1, 1000);
        Random::Seed(seed);
        ASSERT_EQ(GameMasterManager::GetLotteryNo(weights), expected(r)) << "r = " << r;
        if (boundaries.contains(r)) hit.insert(r);
    }
    // Fails if the seeds ran out first, so an untested boundary cannot pass unnoticed.
    EXPECT_EQ(hit, boundaries);
}

TEST_F(GameMasterTest, LotteryNeverDrawsAZeroWeight) {
    const int weights[] = {0, 3, 0, 1, 0};
    Random::Seed(11);
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i)
        counts[GameMasterManager::GetLotteryNo(weights)]++;
    // Comes before counts[1] is read, because indexing a map adds a missing key and would change
    // the size.
    EXPECT_EQ(counts.size(), 2u);
    // The weights add up to 4 and index 1 holds 3 of them, hence 0.75.
    EXPECT_TRUE(test::FrequencyNear(counts[1], 4000, 0.75));
    const int none[] = {0, 0};
    // With a sum of 0 there is nothing to draw. The result -1 is not a valid index, so a caller
    // has to test for it first.
    EXPECT_EQ(GameMasterManager::GetLotteryNo(none), -1);
}

} // namespace
} // namespace rw
