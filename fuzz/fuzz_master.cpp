// Master-table loader: any text as each of the ten tables.
#include "core/master/MasterLoader.h"
#include "core/master/MasterSet.h"
#include "platform/JsonLimits.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Parses the input once as bounded JSON and offers that same document to every table's loader,
// whatever its shape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto doc = rw::ParseJsonBounded(std::string_view(reinterpret_cast<const char*>(data), size));
    if (doc.is_discarded()) return 0;
    // Built anew per input, so no rows carry over.
    rw::MasterSet set;
    std::string error;
    set.ForEachTable([&](const char*, auto& table) { rw::MasterLoader::Parse(doc, table, error); });
    return 0;
}
