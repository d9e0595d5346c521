/*
 * Sums are formed in 64 bits before they are clamped, so a gain near INT_MAX ends at kMaxCoin
 * instead of overflowing int.
 */
#include "core/rules/CoinRules.h"

#include "core/save/SaveKeys.h"

#include <algorithm>

namespace rw {

int CoinRules::AfterGain(int owned, int gain) {
    long long sum = static_cast<long long>(owned) + gain;
    return static_cast<int>(std::min<long long>(sum, SaveKeys::kMaxCoin));
}

int CoinRules::AfterSpend(int owned, int cost) {
    long long rest = static_cast<long long>(owned) - cost;
    return static_cast<int>(std::max<long long>(rest, 0));
}

} // namespace rw
