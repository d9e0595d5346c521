/*
 * Draws an index by weight, keeping the random number apart from the walk that turns it into an
 * index.
 */
#include "core/rules/WeightedLottery.h"

#include "platform/Random.h"

namespace rw {

int WeightedLottery::GetLotteryNo(std::span<const int> weights) {
    int sum = 0;
    for (int w : weights)
        sum += w;
    if (sum <= 0) return -1;
    return PickIndex(weights, Random::Range(1, sum));
}

int WeightedLottery::PickIndex(std::span<const int> weights, int r) {
    for (size_t i = 0; i < weights.size(); ++i) {
        // Weights 500, 350, 150 with r = 851: 851 becomes 351, then 1, which picks index 2; r =
        // 850 stops at index 1.
        if (weights[i] >= r) return static_cast<int>(i);
        r -= weights[i];
    }
    return -1;
}

} // namespace rw
