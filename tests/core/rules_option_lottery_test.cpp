/*
 * Checks a weighted pick of an index and, built on it, the draw of distinct item options whose
 * tier and number depend on rarity. Both take their numbers from one shared random source, so many
 * tests seed it, predict the outcome by hand, seed it again with the same value and compare. This
 * makes the number and order of draws part of the contract: one more or one fewer draw breaks the
 * replay. Other tests draw many times after a fixed seed and compare frequencies with the expected
 * shares.
 */
#include "core/rules/OptionLottery.h"
#include "core/rules/WeightedLottery.h"
#include "platform/Random.h"
#include "rules_frequency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace rw {
namespace {

using test::FrequencyNear;

TEST(WeightedLottery, WalksTheWeightsInOrder) {
    const std::array<int, 3> w{500, 350, 150};
    // Rolls start at 1 and each index owns its running total inclusively: 500 is the last roll of
    // index 0, 850 (500 + 350) the last of index 1, and 851 to 1000 belong to index 2.
    const std::pair<int, int> cases[] = {{1, 0}, {500, 0}, {501, 1}, {850, 1}, {851, 2}, {1000, 2}};
    for (auto [r, index] : cases)
        EXPECT_EQ(WeightedLottery::PickIndex(w, r), index) << r;
}

TEST(WeightedLottery, ZeroWeightsAreNeverDrawn) {
    // The running totals are 0, 3, 3 and 5, so rolls 1 to 3 land on index 1 and rolls 4 and 5 on
    // index 3. Roll 1 must pass over the leading zero instead of stopping at index 0.
    const std::array<int, 4> w{0, 3, 0, 2};
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(WeightedLottery::PickIndex(w, r), 1);
    for (int r = 4; r <= 5; ++r)
        EXPECT_EQ(WeightedLottery::PickIndex(w, r), 3);
    Random::Seed(3);
    for (int i = 0; i < 2000; ++i) {
        const int n = WeightedLottery::GetLotteryNo(w);
        ASSERT_TRUE(n == 1 || n == 3) << n;
    }
}

TEST(WeightedLottery, AllZeroOrEmptyGivesMinusOne) {
    EXPECT_EQ(WeightedLottery::GetLotteryNo(std::array<int, 3>{0, 0, 0}), -1);
    EXPECT_EQ(WeightedLottery::GetLotteryNo(std::span<const int>{}), -1);
}

// One draw of 1..sum from the shared source, walked through the table.
TEST(WeightedLottery, UsesOneSharedDrawOverTheSum) {
    const std::array<int, 3> w{500, 350, 150};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Random::Seed(seed);
        const int expected = WeightedLottery::PickIndex(w, Random::Range(1, 1000));
        // A probe of the generator's state after exactly one draw. GetLotteryNo must leave the
        // source at the same point, otherwise later results would shift for the same seed.
        const int next = Random::Range(1, 1000000);
        Random::Seed(seed);
        EXPECT_EQ(WeightedLottery::GetLotteryNo(w), expected) << seed;
        EXPECT_EQ(Random::Range(1, 1000000), next) << seed;
    }
}

TEST(WeightedLottery, DrawsEachIndexByItsShare) {
    const std::array<int, 3> w{500, 350, 150};
    constexpr int kDraws = 100000;
    Random::Seed(11);
    std::array<int, 3> hits{};
    for (int i = 0; i < kDraws; ++i)
        ++hits[WeightedLottery::GetLotteryNo(w)];
    EXPECT_TRUE(FrequencyNear(hits[0], kDraws, 0.50));
    EXPECT_TRUE(FrequencyNear(hits[1], kDraws, 0.35));
    EXPECT_TRUE(FrequencyNear(hits[2], kDraws, 0.15));
}

// What each rarity yields: the option count and the pool the options come from.
struct RarityCase {
    int rareLv;
    int pool;  // tier index 0..3, or -1 for no options ever
    int count; // options when the item gets any
};

class OptionLotteryRarity : public ::testing::TestWithParam<RarityCase> {};

TEST_P(OptionLotteryRarity, DistinctOptionsFromOneTier) {
    const RarityCase c = GetParam();
    const OptionLottery::TierPools* types[] = {&OptionLottery::AtkPools(), &OptionLottery::DefPools(),
                                               &OptionLottery::EtcPools()};
    // Each rarity gets its own fixed seed, 19 for rarity -1 up to 119 for rarity 99, so a failure
    // repeats on the next run.
    Random::Seed(20 + c.rareLv);
    for (int type = 0; type < 3; ++type) {
        for (int i = 0; i < 2000; ++i) {
            const OptionList got = OptionLottery::DrawOptions(*types[type], c.rareLv);
            // This must come before the pool lookup below, since -1 is no valid tier index.
            if (c.pool < 0) {
                ASSERT_TRUE(got.empty());
                continue;
            }
            // Low rarities may come out with fewer options; the higher ones always have `count`.
            if (c.rareLv >= 5) {
                ASSERT_EQ(static_cast<int>(got.size()), c.count);
            }
            ASSERT_LE(static_cast<int>(got.size()), c.count);
            const std::span<const int> pool = (*types[type])[c.pool];
            // A set drops repeats, so its size equals the list's size only when no option was
            // drawn twice.
            const std::set<int> distinct(got.begin(), got.end());
            ASSERT_EQ(distinct.size(), got.size());
            for (int option : got)
                ASSERT_NE(std::find(pool.begin(), pool.end(), option), pool.end()) << option;
        }
    }
}

// Tiers cover rarities 1-2, 3-4, 5-6 and 7 alone, with at most 1, 2, 3 and 4 options. Rarities
// outside 1 to 7 must give an empty list rather than index past the pools.
INSTANTIATE_TEST_SUITE_P(All, OptionLotteryRarity,
                         ::testing::Values(RarityCase{-1, -1, 0}, RarityCase{0, -1, 0}, RarityCase{1, 0, 1},
                                           RarityCase{2, 0, 1}, RarityCase{3, 1, 2}, RarityCase{4, 1, 2},
                                           RarityCase{5, 2, 3}, RarityCase{6, 2, 3}, RarityCase{7, 3, 4},
                                           RarityCase{8, -1, 0}, RarityCase{99, -1, 0}));

TEST(OptionLottery, PoolsNumberEveryOptionOnceInTierOrder) {
    const OptionLottery::TierPools* types[] = {&OptionLottery::AtkPools(), &OptionLottery::DefPools(),
                                               &OptionLottery::EtcPools()};
    // Inclusive first and last option numbers, four tiers per type in the order of `types`. The
    // row is type * 4 + tier: the second type's tier 2 is row 6, options 37 to 42. Changing a
    // pool's size moves all the ranges after it.
    const std::array<std::array<int, 2>, 12> bounds{{{1, 5},
                                                     {6, 11},
                                                     {12, 18},
                                                     {19, 26},
                                                     {27, 30},
                                                     {31, 36},
                                                     {37, 42},
                                                     {43, 49},
                                                     {50, 55},
                                                     {56, 63},
                                                     {64, 72},
                                                     {73, 81}}};
    for (int type = 0; type < 3; ++type) {
        for (int tier = 0; tier < 4; ++tier) {
            const auto [lo, hi] = bounds[type * 4 + tier];
            std::vector<int> expected(hi - lo + 1);
            std::iota(expected.begin(), expected.end(), lo);
            const std::span<const int> pool = (*types[type])[tier];
            EXPECT_EQ(std::vector<int>(pool.begin(), pool.end()), expected) << type << "/" << tier;
        }
    }
}

// The expected ranges are rows of the bounds table above: rarity 7 reads tier 3 of its own type
// (19-26 or 43-49), and rarity 5 reads tier 2 of the third type (64-72).
TEST(OptionLottery, TypedEntryPointsUseTheirOwnPools) {
    Random::Seed(5);
    for (int i = 0; i < 200; ++i) {
        for (int option : OptionLottery::GetLotteryAtkOption(7))
            ASSERT_TRUE(option >= 19 && option <= 26);
        for (int option : OptionLottery::GetLotteryDefOption(7))
            ASSERT_TRUE(option >= 43 && option <= 49);
        for (int option : OptionLottery::GetLotteryEtcOption(5))
            ASSERT_TRUE(option >= 64 && option <= 72);
    }
}

// The count comes from the weighted draw made first with the shared source: replaying the
// same seed through the weighted draw alone predicts the option count of every item.
TEST(OptionLottery, CountIsTheFirstWeightedDraw) {
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        Random::Seed(seed);
        // The drawn index is itself the option count: 0 with weight 650, 1 with weight 350.
        // Reseeding before the real call makes it see the same first roll.
        const int lowDraw = WeightedLottery::GetLotteryNo(std::array<int, 2>{650, 350});
        Random::Seed(seed);
        EXPECT_EQ(static_cast<int>(OptionLottery::GetLotteryDefOption(2).size()), lowDraw) << seed;

        Random::Seed(seed);
        // With three weights the count can be 0, 1 or 2; a roll of 900, for example, lies past 850
        // and gives two options.
        const int countDraw = WeightedLottery::GetLotteryNo(std::array<int, 3>{500, 350, 150});
        Random::Seed(seed);
        EXPECT_EQ(static_cast<int>(OptionLottery::GetLotteryAtkOption(3).size()), countDraw) << seed;
    }
}

// High rarities draw no count: the options are the head of the shuffled pool, seed for seed.
TEST(OptionLottery, HighRarityIsTheHeadOfOneShuffle) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Works on a copy because Shuffle reorders the list in place and the pools must keep their
        // order.
        std::vector<int> tierC(OptionLottery::EtcPools()[2].begin(), OptionLottery::EtcPools()[2].end());
        Random::Seed(seed);
        OptionLottery::Shuffle(tierC);
        // Back to the state before the shuffle. If the lottery drew a count first for this rarity,
        // its shuffle would start one draw later and the heads would differ.
        Random::Seed(seed);
        EXPECT_EQ(OptionLottery::GetLotteryEtcOption(6), OptionList(tierC.begin(), tierC.begin() + 3))
            << seed;

        std::vector<int> tierD(OptionLottery::DefPools()[3].begin(), OptionLottery::DefPools()[3].end());
        Random::Seed(seed);
        OptionLottery::Shuffle(tierD);
        Random::Seed(seed);
        EXPECT_EQ(OptionLottery::GetLotteryDefOption(7), OptionList(tierD.begin(), tierD.begin() + 4))
            << seed;
    }
}

TEST(OptionLottery, CountSharesByRarity) {
    constexpr int kDraws = 40000;
    Random::Seed(77);
    // Indexed by the number of options received. Rarity 1 never gives more than one, so low[2] has
    // to stay 0.
    std::array<int, 3> low{}, mid{};
    for (int i = 0; i < kDraws; ++i) {
        ++low[OptionLottery::GetLotteryAtkOption(1).size()];
        ++mid[OptionLottery::GetLotteryEtcOption(3).size()];
    }
    EXPECT_TRUE(FrequencyNear(low[0], kDraws, 0.65));
    EXPECT_TRUE(FrequencyNear(low[1], kDraws, 0.35));
    EXPECT_EQ(low[2], 0);
    EXPECT_TRUE(FrequencyNear(mid[0], kDraws, 0.50));
    EXPECT_TRUE(FrequencyNear(mid[1], kDraws, 0.35));
    EXPECT_TRUE(FrequencyNear(mid[2], kDraws, 0.15));
}

// The shuffle swaps each position with any position of the whole array, which is not a
// uniform shuffle: its permutations follow the n^n equally likely swap sequences. Enumerate
// them for four elements and compare every permutation's frequency with its exact share.
TEST(OptionLottery, ShuffleFollowsWholeArraySwaps) {
    constexpr int kN = 4;
    std::map<std::vector<int>, int> ways;
    // The 256 codes are the 4^4 swap sequences, each read as four base-4 digits, lowest first.
    // Code 27 gives 3, 2, 1, 0: swapping position 0 with 3, 1 with 2, 2 with 1 and 3 with 0 ends
    // at 0, 1, 2, 3 again.
    for (int code = 0; code < 256; ++code) {
        std::vector<int> v{0, 1, 2, 3};
        for (int i = 0, c = code; i < kN; ++i, c /= kN)
            std::swap(v[i], v[c % kN]);
        ++ways[v];
    }
    // 24 is 4!, so every permutation can be reached and the loop over `ways` below checks them
    // all.
    ASSERT_EQ(ways.size(), 24u);
    // The swap walk is visibly biased (a uniform shuffle would give every permutation 256/24).
    const auto [least, most] =
        std::minmax_element(ways.begin(), ways.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // Integer form of least / most < 2/3. The gap has to be wide, or the frequency check below
    // could not tell this shuffle from a uniform one.
    ASSERT_LT(least->second * 3, most->second * 2);

    constexpr int kShuffles = 240000;
    Random::Seed(99);
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < kShuffles; ++i) {
        std::vector<int> v{0, 1, 2, 3};
        OptionLottery::Shuffle(v);
        ++seen[v];
    }
    // Walks the computed permutations, not the seen ones: one that never came up reads as 0
    // through seen[perm] and fails instead of being skipped.
    for (const auto& [perm, count] : ways) {
        EXPECT_TRUE(FrequencyNear(seen[perm], kShuffles, count / 256.0)) << ::testing::PrintToString(perm);
    }
}

// Position by position, one draw over the whole array and one swap, nothing else drawn.
TEST(OptionLottery, ShuffleReplaysTheSharedDraws) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Random::Seed(seed);
        std::vector<int> expected{50, 51, 52, 53, 54, 55};
        // The range stays 0 to 5 at every position, so an element may swap with itself or with one
        // already visited. Narrowing it to the remaining positions would change every seeded
        // result.
        for (size_t i = 0; i < expected.size(); ++i)
            std::swap(expected[i], expected[Random::Range(0, 5)]);
        const int next = Random::Range(1, 1000000);

        Random::Seed(seed);
        std::vector<int> got{50, 51, 52, 53, 54, 55};
        OptionLottery::Shuffle(got);
        EXPECT_EQ(got, expected) << seed;
        // Catches a draw too many or too few even when the order matches, such as skipping the
        // draw for the last position.
        EXPECT_EQ(Random::Range(1, 1000000), next) << seed;
    }
}

// With one element the only partner is itself; with none there is no position to swap.
TEST(OptionLottery, ShuffleOfOneOrNoneIsSafe) {
    std::vector<int> one{42};
    OptionLottery::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
    std::vector<int> none;
    OptionLottery::Shuffle(none);
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace rw
