#pragma once
#include "core/save/RecordJson.h"

namespace rw {

// The accepted quest ("QUESTDATA"). Member names and order are the save format.
struct QuestData {
    int questNo = 0;     // 0 = no quest; 1..5 = quest kind
    int questWave = 2;   // number of areas
    int questBossNo = 1; // which boss of the quest kind

    bool hasQuest() const { return questNo != 0; }

    static constexpr auto Fields() {
        return std::make_tuple(Field("questNo", &QuestData::questNo),
                               Field("questWave", &QuestData::questWave),
                               Field("questBossNo", &QuestData::questBossNo));
    }
    bool operator==(const QuestData&) const = default;
};

} // namespace rw
