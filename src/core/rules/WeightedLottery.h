#pragma once
#include <span>

namespace rw {

// The weighted draw shared by area exits, enemy drops and the option lottery.
class WeightedLottery {
public:
    // Index i with probability weights[i] / sum. Weights are non-negative; a weight of 0 is
    // never drawn. Returns -1 (and draws nothing) when the weights sum to 0.
    static int GetLotteryNo(std::span<const int> weights);
    // The same walk for a given r in 1..sum, so the boundaries can be checked without chance.
    static int PickIndex(std::span<const int> weights, int r);
};

} // namespace rw
