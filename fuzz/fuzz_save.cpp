// Save loader: file bytes as read from disk (first byte 0), or a store's JSON text enciphered
// as the game would write it (first byte 1), so the fuzzer reaches the parser and the range
// corrections behind the cipher.
#include "core/save/Crypt.h"
#include "core/save/ItemData.h"
#include "core/save/SaveDataBase.h"
#include "core/save/SaveSanitizer.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string bytes = data[0] & 1 ? "\xEF\xBB\xBF" + rw::Crypt::Encrypt(body) + "\n" : body;
    std::vector<std::pair<std::string, std::string>> entries;
    std::string error;
    if (!rw::SaveDataBase::Deserialize(bytes, entries, &error)) return 0;
    rw::SaveDataBase store("", "");
    for (auto& [k, v] : entries)
        store.Set(k, v);
    rw::SaveSanitizer::Apply(store, rw::SaveSanitizer::Pass::Read);
    rw::SaveSanitizer::Apply(store, rw::SaveSanitizer::Pass::Write);
    for (const auto& [k, v] : store.Entries())
        (void)rw::RecordFromText<rw::ItemData>(v);
    (void)rw::SaveDataBase::Serialize(store.Entries());
    return 0;
}
