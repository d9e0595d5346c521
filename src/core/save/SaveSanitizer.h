#pragma once

namespace rw {

class SaveDataBase;

// Brings a store into the game's ranges: numbers clamped (coins, level, statistics and points
// the level allows, potions, towns, rumors, stages, settings, the quest), list entries that are
// not items or numbers dropped, items past the carried or boxed maximum moved where they stay
// reachable. Each correction is logged as it is made; a store already in range is untouched.
// Runs on every loaded store and before every write, so the game never writes out-of-range
// values. Returns true when it changed something.
class SaveSanitizer {
public:
    // Read: everything, including what the stored level allows (experience below the next
    // level, statistics and points a hero of that level can have). Write: the same but for
    // experience, statistics and points, which only the game's own level-up and allocation
    // rules change, always within the level's allowance.
    enum class Pass { Read, Write };
    static bool Apply(SaveDataBase& store, Pass pass);
};

} // namespace rw
