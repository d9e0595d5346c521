#pragma once

namespace rw {

// Coins owned ("MYCOIN"): every gain is capped, spending never goes below zero.
class CoinRules {
public:
    static int AfterGain(int owned, int gain);
    static int AfterSpend(int owned, int cost);
    // The same on the store (set, not saved); return the new count.
    static int Gain(int coins);
    static int Spend(int coins);
};

} // namespace rw
