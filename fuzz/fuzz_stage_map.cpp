// Stage-map and enemy-template loaders: the start-up checks and the readers the builders use.
#include "platform/JsonFields.h"
#include "platform/JsonLimits.h"
#include "stage/StageContentChecks.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto doc = rw::ParseJsonBounded(std::string_view(reinterpret_cast<const char*>(data), size));
    if (doc.is_discarded() || !doc.is_object()) return 0;
    std::vector<std::string> problems;
    rw::json::FieldCheck check("fuzz", problems);
    rw::CheckStageMapFile(doc, check);
    rw::CheckEnemyFile(doc, check);
    // What StageMapBuilder and StageTemplates read, whatever the check said.
    (void)rw::json::Text(doc, "biome", "Meadow");
    (void)rw::json::Number(doc, "groundY", -2.f);
    if (auto it = doc.find("slots"); it != doc.end() && it->is_array())
        for (const auto& s : *it) {
            (void)rw::json::Number(s, "x", 0.f);
            (void)rw::json::Ints(s, "createTypeNos");
            (void)rw::json::Flag(s, "bossFlg", false);
        }
    (void)rw::json::Int(doc, "enemyId", 1);
    (void)rw::json::Ints(doc, "dropItemWeightTable");
    return 0;
}
