/*
 * Draws an item's random options in two stages: the rarity selects a tier pool and a number of
 * options, then a shuffled copy of that pool is cut to that number. The three public draws differ
 * only in the pools they hand to DrawOptions. Taking the front of one shuffled pool, with no
 * second draw, is what keeps an item's options distinct.
 */
#include "core/rules/OptionLottery.h"

#include "core/rules/WeightedLottery.h"
#include "platform/Random.h"

#include <utility>
#include <vector>

namespace rw {
namespace {

// Option numbers run on without overlap, 1 to 26 for attack, 27 to 49 for defence and 50 to 81 for
// accessories, so a number alone tells its type and tier.
constexpr int kAtkA[] = {1, 2, 3, 4, 5};
constexpr int kAtkB[] = {6, 7, 8, 9, 10, 11};
constexpr int kAtkC[] = {12, 13, 14, 15, 16, 17, 18};
constexpr int kAtkD[] = {19, 20, 21, 22, 23, 24, 25, 26};

constexpr int kDefA[] = {27, 28, 29, 30};
constexpr int kDefB[] = {31, 32, 33, 34, 35, 36};
constexpr int kDefC[] = {37, 38, 39, 40, 41, 42};
constexpr int kDefD[] = {43, 44, 45, 46, 47, 48, 49};

constexpr int kEtcA[] = {50, 51, 52, 53, 54, 55};
constexpr int kEtcB[] = {56, 57, 58, 59, 60, 61, 62, 63};
constexpr int kEtcC[] = {64, 65, 66, 67, 68, 69, 70, 71, 72};
constexpr int kEtcD[] = {73, 74, 75, 76, 77, 78, 79, 80, 81};

// Rarity 1-2: none or one option; rarity 3-4: none, one or two.
constexpr int kLowRarityWeights[] = {650, 350};
// The index drawn is itself the number of options: of 1000 outcomes, 1 to 500 give none, 501 to
// 850 one and 851 to 1000 two.
constexpr int kCountWeights[] = {500, 350, 150};

// A shuffled copy of the pool, cut to its first count elements.
OptionList TakeShuffled(std::span<const int> pool, int count) {
    // Shuffle works in place and the pools are constant, so each draw needs its own copy.
    std::vector<int> copy(pool.begin(), pool.end());
    OptionLottery::Shuffle(copy);
    // Without this test, resize would lengthen the copy of a pool smaller than count with zeros.
    if (count < static_cast<int>(copy.size())) copy.resize(count);
    return copy;
}

} // namespace

const OptionLottery::TierPools& OptionLottery::AtkPools() {
    // The spans only view the constant arrays above, and the static object keeps the returned
    // reference valid for later draws.
    static const TierPools pools{kAtkA, kAtkB, kAtkC, kAtkD};
    return pools;
}

const OptionLottery::TierPools& OptionLottery::DefPools() {
    static const TierPools pools{kDefA, kDefB, kDefC, kDefD};
    return pools;
}

const OptionLottery::TierPools& OptionLottery::EtcPools() {
    static const TierPools pools{kEtcA, kEtcB, kEtcC, kEtcD};
    return pools;
}

OptionList OptionLottery::GetLotteryAtkOption(int rareLv) {
    return DrawOptions(AtkPools(), rareLv);
}
OptionList OptionLottery::GetLotteryDefOption(int rareLv) {
    return DrawOptions(DefPools(), rareLv);
}
OptionList OptionLottery::GetLotteryEtcOption(int rareLv) {
    return DrawOptions(EtcPools(), rareLv);
}

OptionList OptionLottery::DrawOptions(const TierPools& pools, int rareLv) {
    switch (rareLv) {
    case 1:
    case 2:
        if (WeightedLottery::GetLotteryNo(kLowRarityWeights) != 1) return {};
        return TakeShuffled(pools[0], 1);
    case 3:
    case 4: {
        const int count = WeightedLottery::GetLotteryNo(kCountWeights);
        if (count < 1) return {};
        return TakeShuffled(pools[1], count);
    }
    case 5:
    case 6:
        // From rarity 5 up the number of options is fixed, so only the shuffle is random.
        return TakeShuffled(pools[2], 3);
    case 7:
        return TakeShuffled(pools[3], 4);
    default:
        return {};
    }
}

void OptionLottery::Shuffle(std::span<int> values) {
    // An empty span gives -1 here and the loop does not run.
    const int last = static_cast<int>(values.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const int j = Random::Range(0, last);
        std::swap(values[i], values[j]);
    }
}

} // namespace rw
