/*
 * Checks the JSON of area maps and enemy templates field by field, against types and ranges.
 * RegisterStageContentChecks ties one function to each of the two content folders; when such a
 * check runs, EachJson receives that function and the problem list. The two functions share no
 * state and report through the FieldCheck they are given.
 */
#include "stage/StageContentChecks.h"

#include "platform/ContentChecks.h"

#include <string>

namespace rw {

using json::FieldCheck;
using json::Json;

namespace {

constexpr double kWorld = 1000.0; // metres either way: far beyond any area
// Upper limit for one entry of a weight table, in maps and enemy files alike. A table of 2,147
// such entries still adds up within a 32-bit int.
constexpr long long kWeight = 1000000;

} // namespace

void CheckStageMapFile(const Json& map, FieldCheck& c) {
    c.Text(map, "", "biome", true);
    c.Number(map, "", "groundY", -kWorld, kWorld, false);
    // A null from Object or Array skips the nested checks of that section.
    if (const Json* d = c.Object(map, "", "stageData", false)) {
        c.Int(*d, "stageData", "stageWaveMax", 1, 99, false);
        c.Number(*d, "stageData", "areaMin", -kWorld, kWorld, false);
        c.Number(*d, "stageData", "areaMax", -kWorld, kWorld, false);
    }
    if (const Json* slots = c.Array(map, "", "slots", false)) {
        for (size_t i = 0; i < slots->size(); ++i) {
            // The index counts from zero, so the second slot is reported as "slots[1]".
            const std::string at = "slots[" + std::to_string(i) + "]";
            const Json& s = (*slots)[i];
            // A slot that is not an object has no fields to look up; it is reported once and the
            // loop goes on to the next.
            if (!s.is_object()) {
                c.Fail(at + ": expected an object");
                continue;
            }
            c.Number(s, at, "x", -kWorld, kWorld, true);
            c.Number(s, at, "y", -kWorld, kWorld, false);
            for (const char* list : {"createTypeNos", "choiceNos1", "choiceNos2"})
                c.Ints(s, at, list, -99, 999, false);
            // Weights start at 0, while the number lists above also accept negative entries down
            // to -99.
            for (const char* list : {"createTypeWeightTable", "choiceWeightTable1", "choiceWeightTable2"})
                c.Ints(s, at, list, 0, kWeight, false);
            c.Flag(s, at, "clearFlg", false);
            c.Flag(s, at, "bossFlg", false);
        }
    }
    if (const Json* w = c.Object(map, "", "warp", false)) {
        c.Number(*w, "warp", "x", -kWorld, kWorld, false);
        c.Ints(*w, "warp", "waveNos", 0, 999, false);
        c.Ints(*w, "warp", "waveWeightTable", 0, kWeight, false);
    }
    if (const Json* b = c.Object(map, "", "bossTrigger", false)) {
        c.Number(*b, "bossTrigger", "x", -kWorld, kWorld, false);
        c.Int(*b, "bossTrigger", "bossBGMNo", 0, 99, false);
    }
}

void CheckEnemyFile(const Json& e, FieldCheck& c) {
    c.Int(e, "", "enemyId", 1, 999, true);
    c.Flag(e, "", "boss", false);
    // The lower bound is 0.01, so an attack time of zero is refused; the initial time below may be
    // 0.
    c.Number(e, "", "enemyAttackTime", 0.01, 600.0, true);
    c.Number(e, "", "initEnemyAttackMaxTime", 0.0, 600.0, false);
    c.Ints(e, "", "enemyAttackPatterns", 0, 999, true);
    c.Ints(e, "", "dropItemNos", 0, 9999, false);
    c.Ints(e, "", "dropItemWeightTable", 0, kWeight, false);
}

void RegisterStageContentChecks() {
    ContentChecks::Register("StageMap", [](const std::string& dir, std::vector<std::string>& problems) {
        ContentChecks::EachJson(dir, "StageMap", CheckStageMapFile, problems);
    });
    ContentChecks::Register("EnemyObjects", [](const std::string& dir, std::vector<std::string>& problems) {
        ContentChecks::EachJson(dir, "EnemyObjects", CheckEnemyFile, problems);
    });
}

} // namespace rw
