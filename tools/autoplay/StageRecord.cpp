/*
 * Formats campaign results as tab-separated text: a "#" line with strategy and seed, the column
 * names, then one line per record.
 */
#include "StageRecord.h"

#include <cstdio>
#include <ostream>

namespace rw::autoplay {

std::string StageRecord::Header() {
    return "task\tafter\tattempts\tcleared\tlevel_in\tlevel_out\tseconds\tboss_low_hp\tboss_drink\tboss_"
           "losses\t"
           "hp_potions\tsp_potions\tpotions_held\tcoins_in\tcoins_out\tcoins_spent\tbest_rarity\tworst_hit\t"
           "worst_hit_enemy";
}

std::string StageRecord::Line() const {
    char buf[320];
    // The arguments follow Header() column by column, not the field order of the struct:
    // coinsSpent stands before bestRarity here. A new column has to go into both at the same
    // place, or the values slide under the wrong names.
    std::snprintf(buf, sizeof buf,
                  "%s\t%d\t%d\t%d\t%d\t%d\t%.1f\t%.3f\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%.3f\t%d",
                  task.c_str(), afterStage, attempts, cleared ? 1 : 0, levelIn, levelOut, seconds, bossLowHp,
                  bossNeedDrink ? 1 : 0, bossLosses, hpPotions, spPotions, potionsHeld, coinsIn, coinsOut,
                  coinsSpent, bestRarity, worstHit, worstHitEnemy);
    return buf;
}

void WriteTable(std::ostream& out, const std::string& strategy, unsigned seed,
                const std::vector<StageRecord>& rows) {
    out << "# strategy " << strategy << " seed " << seed << "\n" << StageRecord::Header() << "\n";
    for (const StageRecord& r : rows)
        out << r.Line() << "\n";
}

} // namespace rw::autoplay
