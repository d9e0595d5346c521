/*
 * Checks a town map's JSON field by field and sends each finding to the FieldCheck it is given,
 * building nothing. The registration at the end ties that check to the "TownMap" content
 * directory.
 */
#include "town/TownContentChecks.h"

#include "platform/ContentChecks.h"

#include <string>

namespace rw {

using json::FieldCheck;
using json::Json;

namespace {

// Bound in both directions for a map's x values and streetY: they are checked against -1000 to
// 1000.
constexpr double kWorld = 1000.0;

} // namespace

void CheckTownMapFile(const Json& town, FieldCheck& c) {
    c.Text(town, "", "art", true);
    for (const char* key : {"cameraMinX", "cameraMaxX", "walkMinX", "walkMaxX", "streetY"})
        c.Number(town, "", key, -kWorld, kWorld, false);
    const Json* people = c.Array(town, "", "people", false);
    if (!people) return;
    for (size_t i = 0; i < people->size(); ++i) {
        // Counts from 0, so the first entry is reported as people[0], while the object built from
        // it is named People1.
        const std::string at = "people[" + std::to_string(i) + "]";
        const Json& p = (*people)[i];
        if (!p.is_object()) {
            c.Fail(at + ": expected an object");
            continue;
        }
        c.Number(p, at, "x", -kWorld, kWorld, true);
        c.Int(p, at, "peopleValue", 1, 99, true);
        c.Int(p, at, "talkNo", 1, 999, true);
        c.Flag(p, at, "flip", false);
    }
}

void RegisterTownContentChecks() {
    ContentChecks::Register("TownMap", [](const std::string& dir, std::vector<std::string>& problems) {
        ContentChecks::EachJson(dir, "TownMap", CheckTownMapFile, problems);
    });
}

} // namespace rw
