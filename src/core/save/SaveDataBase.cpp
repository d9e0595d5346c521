/*
 * Keeps a list of text keys and values in memory and moves it to and from one enciphered file.
 * Load passes the file's bytes to Deserialize, which checks each layer in turn (cipher, UTF-8,
 * JSON shape, unique keys) and fills the list only when they all pass; Save passes Serialize's
 * result to an atomic write. A file that fails these checks is moved aside, and if it cannot be
 * moved, saveBlocked_ makes Save refuse until a later Load clears it.
 */
#include "core/save/SaveDataBase.h"

#include "core/save/Crypt.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

namespace rw {

namespace fs = std::filesystem;

namespace {

// Serialize puts this in front of the cipher text; Deserialize takes files with or without it.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The lead byte gives the sequence length, each following byte adds six bits to cp, and the
// finished code point is checked last. E2 82 AC gives 0x2, 0x82, then 0x20AC, which passes.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra;
        unsigned cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // C0 and C1 could only start overlong forms, so the range begins at C2 and two-byte
            // results need no overlong check below.
            extra = 1, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, cp = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, so a text cut off inside a character
        // fails here, before the loop reads past its end.
        if (i + static_cast<size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = cp << 6 | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

bool ReadWholeFile(const std::string& file, std::string& out, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot open it";
        return false;
    }
    std::ostringstream ss;
    // An empty file sets the fail bit of ss, not of in, so it comes back as empty bytes and is
    // left for Deserialize to judge.
    ss << in.rdbuf();
    if (in.bad()) {
        *error = "read error";
        return false;
    }
    out = std::move(ss).str();
    return true;
}

} // namespace

SaveDataBase::SaveDataBase(std::string path, std::string fileName)
    : path_(std::move(path)), fileName_(std::move(fileName)) {
    // FilePath joins the two parts without a separator. An empty path stays empty, otherwise the
    // file would land in the root directory.
    if (!path_.empty() && path_.back() != '/') path_ += '/';
}

// A known key is replaced in place and keeps its position; a new one goes to the end.
void SaveDataBase::Set(const std::string& key, std::string value) {
    for (auto& [k, v] : saveDictionary_)
        if (k == key) {
            v = std::move(value);
            return;
        }
    saveDictionary_.emplace_back(key, std::move(value));
}

// The pointer leads into the vector's own storage, so adding a key, Remove, Clear or Load can
// leave it dangling.
const std::string* SaveDataBase::Find(const std::string& key) const {
    for (const auto& [k, v] : saveDictionary_)
        if (k == key) return &v;
    return nullptr;
}

void SaveDataBase::Remove(const std::string& key) {
    std::erase_if(saveDictionary_, [&](const auto& e) { return e.first == key; });
}

std::vector<std::string> SaveDataBase::Keys() const {
    std::vector<std::string> out;
    out.reserve(saveDictionary_.size());
    for (const auto& e : saveDictionary_)
        out.push_back(e.first);
    return out;
}

// Writes two parallel lists in which values[i] belongs to keys[i]: A=1 and B=2 become
// {"keys":["A","B"],"values":["1","2"]}.
std::string SaveDataBase::Serialize(const std::vector<std::pair<std::string, std::string>>& entries) {
    nlohmann::ordered_json j = {{"keys", nlohmann::ordered_json::array()},
                                {"values", nlohmann::ordered_json::array()}};
    // Both members already exist, so neither lookup inserts. ordered_json keeps its members in a
    // vector, and an insertion could invalidate the first reference.
    auto& keys = j["keys"];
    auto& values = j["values"];
    for (const auto& [k, v] : entries) {
        keys.push_back(k);
        values.push_back(v);
    }
    std::string out(kBom);
    // The replace handler writes U+FFFD for invalid UTF-8 in a value; the default handler would
    // throw instead.
    out += Crypt::Encrypt(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    out += '\n';
    return out;
}

bool SaveDataBase::Deserialize(const std::string& bytes,
                               std::vector<std::pair<std::string, std::string>>& out, std::string* error) {
    std::string_view text(bytes);
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    auto plain = Crypt::Decrypt(text);
    if (!plain) {
        *error = "not Base64 of whole cipher blocks";
        return false;
    }
    // The zero padding of the last block is not part of the JSON text.
    std::string_view json(*plain);
    while (!json.empty() && json.back() == '\0')
        json.remove_suffix(1);
    if (!IsValidUtf8(json)) {
        *error = "deciphered text is not UTF-8";
        return false;
    }
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        *error = "deciphered text is not a JSON object";
        return false;
    }
    auto keys = j.find("keys");
    auto values = j.find("values");
    if (keys == j.end() || values == j.end() || !keys->is_array() || !values->is_array()) {
        *error = "keys or values list missing";
        return false;
    }
    // Covers entries past the end of the shorter list too. Without this check get<std::string>
    // below would throw on a number or null.
    for (const auto& list : {*keys, *values})
        for (const auto& e : list)
            if (!e.is_string()) {
                *error = "a key or value is not a text";
                return false;
            }
    // Extra entries of the longer list are dropped.
    size_t count = std::min(keys->size(), values->size());
    // Filled apart from out, so a repeated key found halfway leaves the caller's list as it was.
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(count);
    std::unordered_set<std::string> seen;
    for (size_t i = 0; i < count; ++i) {
        auto key = (*keys)[i].get<std::string>();
        // Find and Set stop at the first match, so a second entry with the same key could never be
        // read.
        if (!seen.insert(key).second) {
            *error = "key \"" + key + "\" appears twice";
            return false;
        }
        entries.emplace_back(std::move(key), (*values)[i].get<std::string>());
    }
    out = std::move(entries);
    return true;
}

bool SaveDataBase::Save() const {
    const std::string file = FilePath();
    if (saveBlocked_) {
        Log::WarnOnce("Save skipped: " + file + " is damaged and could not be moved aside");
        return false;
    }
    std::error_code ec;
    // The error_code overload keeps a file system error from throwing; the write below decides
    // whether the save succeeded.
    if (!path_.empty()) fs::create_directories(path_, ec);
    std::string error;
    if (!WriteFileAtomically(file, Serialize(saveDictionary_), &error)) {
        Log::Error("Save failed: " + error + "; the previous save is kept");
        return false;
    }
    return true;
}

SaveDataBase::LoadResult SaveDataBase::Load() {
    const std::string file = FilePath();
    std::error_code ec;
    // Each Load judges the file afresh; MoveAside sets the flag again if a damaged file still
    // cannot be moved.
    saveBlocked_ = false;
    if (!fs::exists(file, ec)) {
        saveDictionary_.clear();
        return LoadResult::NoFile;
    }
    std::string bytes, error;
    std::vector<std::pair<std::string, std::string>> entries;
    // A directory also counts as existing, and some platforms let a stream open one, so it is
    // caught before reading.
    if (fs::is_directory(file, ec)) {
        error = "it is a directory";
    } else if (ReadWholeFile(file, bytes, &error) && Deserialize(bytes, entries, &error)) {
        saveDictionary_ = std::move(entries);
        return LoadResult::Loaded;
    }
    saveDictionary_.clear();
    MoveAside(error);
    return LoadResult::Damaged;
}

// Decides whether this run may save. Its log lines say the store is empty, so the caller has to
// clear it first.
void SaveDataBase::MoveAside(const std::string& reason) {
    const std::string file = FilePath();
    std::string aside, error;
    if (!MoveFileAside(file, &aside, &error)) {
        // The next save would destroy the only copy of the old progress: keep it instead.
        saveBlocked_ = true;
        Log::Error("Save file " + file + " is damaged (" + reason + ") and could not be moved aside (" +
                   error + "); starting with an empty store, saving is off for this run");
        return;
    }
    saveBlocked_ = false;
    Log::Error("Save file " + file + " is damaged (" + reason + "); moved it to " + aside +
               " and started with an empty store");
}

} // namespace rw
