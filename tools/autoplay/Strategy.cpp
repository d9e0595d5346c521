/*
 * Maps strategy names to values and back, and picks which status gets the next point.
 */
#include "Strategy.h"

namespace rw::autoplay {

bool ParseStrategy(const std::string& name, Strategy& out) {
    if (name == "sensible")
        out = Strategy::Sensible;
    else if (name == "passive")
        out = Strategy::Passive;
    else
        return false;
    return true;
}

const char* StrategyName(Strategy s) {
    return s == Strategy::Sensible ? "sensible" : "passive";
}

int NextStatusRow(int str, int vit, int agi, int intel) {
    const int given[4] = {str - 5, vit - 5, agi - 5, intel - 5};
    const int weight[4] = {2, 1, 1, 1};
    int best = 0;
    // Compares given/weight by cross-multiplying to stay in integers; ties keep the lower row.
    // From 5/5/5/5 the picks run 1, 2, 3, 4, 1, then repeat.
    for (int i = 1; i < 4; ++i)
        if (given[i] * weight[best] < given[best] * weight[i]) best = i;
    return best + 1;
}

} // namespace rw::autoplay
