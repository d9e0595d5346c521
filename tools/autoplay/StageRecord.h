#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace rw::autoplay {

// What one stage or quest of a campaign measured, over all its attempts.
struct StageRecord {
    std::string task;   // "S7" story stage 7, "Q2" quest 2
    int afterStage = 0; // story stages cleared before it
    int attempts = 0;   // attempts until the clear (the last one is the clear unless !cleared)
    bool cleared = false;
    int levelIn = 0;            // hero level when the first attempt started
    int levelOut = 0;           // after the clear
    double seconds = 0;         // game time in the stage over all attempts
    double bossLowHp = 1;       // lowest HP share in any boss fight of the winning attempt
    bool bossNeedDrink = false; // an HP potion was drunk during a boss fight of the winning attempt
    int bossLosses = 0;         // attempts lost inside a boss fight
    int hpPotions = 0;          // drunk, over all attempts
    int spPotions = 0;
    int potionsHeld = 0;   // HP potions carried into the first attempt
    int coinsIn = 0;       // purse when the first attempt started (after the town)
    int coinsOut = 0;      // after the clear
    int bestRarity = 0;    // highest rarity among the equipped items at the last attempt
    double worstHit = 0;   // largest HP share one enemy action took (a hit or a whole skill)
    int worstHitEnemy = 0; // the enemy that dealt it
    int coinsSpent = 0;    // in town before this task (potions, rumors)

    static std::string Header();
    std::string Line() const; // tab-separated, in the order of Header()
};

void WriteTable(std::ostream& out, const std::string& strategy, unsigned seed,
                const std::vector<StageRecord>& rows);

} // namespace rw::autoplay
