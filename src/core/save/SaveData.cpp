/*
 * Keeps one process-wide store of text values behind static calls. Each operation goes through
 * Instance, which creates, loads and corrects the store when there is none, so no set-up call is
 * needed. Typed setters turn values into text and pass through Set, and getters parse what Get
 * finds. Changes stay in memory until Save corrects the store again, writes it and tells the
 * listener.
 */
#include "core/save/SaveData.h"

#include "BuildConfig.h"
#include "core/save/SaveSanitizer.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace rw {

namespace {

std::unique_ptr<SaveDataBase> savedatabase;
// Kept apart from the store, so it survives ResetInstance.
std::function<void(bool)> resultListener;

// Returns the key so that the check can sit inside the call that uses it, ahead of any change to
// the store.
const std::string& CheckKey(const std::string& key) {
    if (key.empty()) throw std::invalid_argument("invalid key!!");
    return key;
}

// Decimal integer with optional sign and surrounding white space; nullopt otherwise or on overflow.
std::optional<int> ParseInt(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    // from_chars accepts a minus sign but neither a plus sign nor leading white space, hence the
    // trimming by hand.
    if (s.starts_with('+')) s.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Requiring the parse to reach the end rejects text such as "12x", which from_chars alone
    // would read as 12.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

} // namespace

std::string SaveData::DefaultFileName() {
    return std::string(build::kCompanyName) + "." + build::kProductName + ".savedata.json";
}

SaveDataBase& SaveData::Instance() {
    if (!savedatabase) {
        auto base = std::make_unique<SaveDataBase>(Device::DataDirectory(), DefaultFileName());
        base->Load();
        // A store corrected on reading keeps its original file aside at the next write.
        if (SaveSanitizer::Apply(*base, SaveSanitizer::Pass::Read)) base->KeepOriginalBeforeNextSave();
        // Assigned last, so an exception while loading or correcting leaves no half-prepared store
        // and the next call starts over.
        savedatabase = std::move(base);
    }
    return *savedatabase;
}

// References obtained from Instance are no longer valid after this.
void SaveData::ResetInstance() {
    savedatabase.reset();
}

void SaveData::Set(const std::string& key, std::string text) {
    Instance().Set(CheckKey(key), std::move(text));
}

const std::string* SaveData::Get(const std::string& key) {
    return Instance().Find(CheckKey(key));
}

void SaveData::ReportUnreadable(const std::string& key) {
    Log::WarnOnce("Save key " + key + " holds an unreadable record; using the default");
}

void SaveData::SetInt(const std::string& key, int value) {
    Set(key, std::to_string(value));
}

int SaveData::GetInt(const std::string& key, int _default) {
    const std::string* text = Get(key);
    if (!text) return _default;
    // The default covers an absent key only; text that is present but not an integer gives 0.
    return ParseInt(*text).value_or(0);
}

void SaveData::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

std::string SaveData::GetString(const std::string& key, const std::string& _default) {
    const std::string* text = Get(key);
    return text ? *text : _default;
}

void SaveData::Remove(const std::string& key) {
    Instance().Remove(CheckKey(key));
}

bool SaveData::ContainsKey(const std::string& _key) {
    // The key goes in unchecked, so an empty one does not throw here.
    return Instance().ContainsKey(_key);
}

std::vector<std::string> SaveData::Keys() {
    return Instance().Keys();
}

void SaveData::Clear() {
    Instance().Clear();
}

bool SaveData::Save() {
    SaveDataBase& store = Instance();
    // Works on the live store, so corrected values are also what later reads see.
    SaveSanitizer::Apply(store, SaveSanitizer::Pass::Write);
    const bool ok = store.Save();
    // Runs before Save returns, on failure as well as success; an empty listener is skipped.
    if (resultListener) resultListener(ok);
    return ok;
}

void SaveData::SetResultListener(std::function<void(bool saved)> listener) {
    resultListener = std::move(listener);
}

void SaveData::Load() {
    Instance().Load();
}

} // namespace rw
