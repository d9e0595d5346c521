// Town-map loader: the start-up check and the readers the town builder uses.
#include "platform/JsonFields.h"
#include "platform/JsonLimits.h"
#include "town/TownContentChecks.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Takes input that parses to a JSON object through the town-map check, then through the field
// readers with their fallback values.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto doc = rw::ParseJsonBounded(std::string_view(reinterpret_cast<const char*>(data), size));
    if (doc.is_discarded() || !doc.is_object()) return 0;
    std::vector<std::string> problems;
    rw::json::FieldCheck check("fuzz", problems);
    // The problems found are not consulted: the reads below also run on documents the check
    // rejects, so they meet missing and wrongly typed fields.
    rw::CheckTownMapFile(doc, check);
    (void)rw::json::Text(doc, "art", "TownArt/Town1");
    if (auto it = doc.find("people"); it != doc.end() && it->is_array())
        for (const auto& p : *it) {
            (void)rw::json::Number(p, "x", 0.f);
            (void)rw::json::Int(p, "peopleValue", 1);
            (void)rw::json::Flag(p, "flip", false);
        }
    return 0;
}
