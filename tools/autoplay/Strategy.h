#pragma once
#include <string>

namespace rw::autoplay {

// How the autoplayer plays. Both allot every point, equip the best gear and sell the rest;
// only the sensible player buys potions, fires skills and drinks.
enum class Strategy { Sensible, Passive };

bool ParseStrategy(const std::string& name, Strategy& out);
const char* StrategyName(Strategy s);

// The status row (1 STR, 2 VIT, 3 AGI, 4 INT) that takes the next point: points go 2 / 1 / 1 / 1
// over the four starting values of 5.
int NextStatusRow(int str, int vit, int agi, int intel);

} // namespace rw::autoplay
