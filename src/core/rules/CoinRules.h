#pragma once

namespace rw {

// Coins owned ("MYCOIN"): every gain is capped, spending never goes below zero.
class CoinRules {
public:
    static int AfterGain(int owned, int gain);
    static int AfterSpend(int owned, int cost);
};

} // namespace rw
