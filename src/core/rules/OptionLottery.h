#pragma once
#include "core/rules/OptionList.h"

#include <array>
#include <span>

namespace rw {

// The random options a dropped weapon, armour or accessory is born with. Rarity picks the
// tier and how many options; the options of one item are distinct and from one tier.
class OptionLottery {
public:
    // The four tiers of one item type, weakest first.
    using TierPools = std::array<std::span<const int>, 4>;

    static OptionList GetLotteryAtkOption(int rareLv);
    static OptionList GetLotteryDefOption(int rareLv);
    static OptionList GetLotteryEtcOption(int rareLv);

    // The draw shared by the three item types, over that type's pools.
    static OptionList DrawOptions(const TierPools& pools, int rareLv);
    // For every i, swaps element i with a uniformly drawn element of the whole array.
    static void Shuffle(std::span<int> values);

    static const TierPools& AtkPools();
    static const TierPools& DefPools();
    static const TierPools& EtcPools();
};

} // namespace rw
