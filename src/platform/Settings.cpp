/*
 * Keeps the user's settings in one in-memory state and mirrors it to a JSON file. Load resets to
 * defaults and then takes over each field that passes its checks; a damaged file is moved aside
 * and replaced with defaults. Save lays the current values over the JSON last read, so top-level
 * fields this code does not know survive. The setters change memory only, except ChooseLanguage,
 * which also saves.
 */
#include "platform/Settings.h"

#include "platform/AtomicFile.h"
#include "platform/Device.h"
#include "platform/Log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rw {

namespace {
struct SettingsState {
    nlohmann::json raw = nlohmann::json::object(); // the file as read, unknown fields included
    WindowSettings window;
    std::string language;
    nlohmann::json keys = nlohmann::json::object();
};
SettingsState& settingsState() {
    static SettingsState s;
    return s;
}

// Limits both the window's sides and the distance of its position from the origin.
constexpr int kMaxWindowSide = 16384;

// Reads a field of the expected JSON type; anything else keeps the default (logged).
template <typename T>
void Read(const nlohmann::json& obj, const char* key, T& out, bool (nlohmann::json::*is)() const) {
    auto it = obj.find(key);
    // A missing key is normal and keeps the default without a log line.
    if (it == obj.end()) return;
    // The check is strict: is_number_integer accepts 800 but not 800.0 or "800".
    if (!((*it).*is)()) {
        Log::Warn(std::string("Settings: '") + key + "' has the wrong type; using its default");
        return;
    }
    out = it->get<T>();
}

WindowSettings ReadWindow(const nlohmann::json& raw) {
    WindowSettings w;
    auto it = raw.find("window");
    if (it == raw.end() || !it->is_object()) return w;
    const nlohmann::json& o = *it;
    Read(o, "width", w.width, &nlohmann::json::is_number_integer);
    Read(o, "height", w.height, &nlohmann::json::is_number_integer);
    // One bad side discards both: 1280 by 20000 becomes 0 by 0, which Save treats as no size and
    // leaves out.
    if (w.width <= 0 || w.height <= 0 || w.width > kMaxWindowSide || w.height > kMaxWindowSide)
        w.width = w.height = 0;
    // A position counts only as a pair; x without y is ignored.
    if (o.contains("x") && o.contains("y")) {
        Read(o, "x", w.x, &nlohmann::json::is_number_integer);
        Read(o, "y", w.y, &nlohmann::json::is_number_integer);
        // Read leaves the default after a wrong type, so the types are tested again here. Negative
        // values are allowed, so x = -1920 is kept.
        w.hasPosition = o["x"].is_number_integer() && o["y"].is_number_integer() &&
                        std::abs(w.x) <= kMaxWindowSide && std::abs(w.y) <= kMaxWindowSide;
    }
    Read(o, "fullscreen", w.fullscreen, &nlohmann::json::is_boolean);
    Read(o, "maximized", w.maximized, &nlohmann::json::is_boolean);
    return w;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    // An empty file leaves out empty, and the parse in Load then rejects it as invalid JSON.
    ss << in.rdbuf();
    out = std::move(ss).str();
    return !in.bad();
}
} // namespace

std::string Settings::FilePath() {
    return Device::DataDirectory() + kFileName;
}

void Settings::Reset() {
    // Assigns in place, so references handed out by Window, Language and Keys stay valid and see
    // the defaults.
    settingsState() = SettingsState{};
}

void Settings::Load() {
    Reset();
    const std::string path = FilePath();
    std::error_code ec;
    // With an error code exists does not throw; a failed check returns false and leaves the
    // defaults.
    if (!std::filesystem::exists(path, ec)) return;
    std::string text, why;
    nlohmann::json raw;
    // Tested before reading, because on some platforms opening a directory as a stream succeeds.
    if (std::filesystem::is_directory(path, ec)) {
        why = "it is a directory";
    } else if (!ReadFile(path, text)) {
        why = "it cannot be read";
    } else {
        // With exceptions off, bad input yields a discarded value instead of a throw.
        raw = nlohmann::json::parse(text, nullptr, false);
        if (raw.is_discarded())
            why = "it is not valid JSON";
        else if (!raw.is_object())
            why = "it is not a JSON object";
    }
    if (!why.empty()) {
        std::string aside, error;
        if (MoveFileAside(path, &aside, &error))
            Log::Error("Settings: " + path + " is damaged (" + why + "); moved it to " + aside +
                       " and started from the defaults");
        else
            Log::Error("Settings: " + path + " is damaged (" + why + ") and could not be moved aside (" +
                       error + "); starting from the defaults");
        // The state is still as Reset left it, so this writes the defaults.
        Save();
        return;
    }
    SettingsState& s = settingsState();
    s.raw = std::move(raw);
    s.window = ReadWindow(s.raw);
    Read(s.raw, "language", s.language, &nlohmann::json::is_string);
    // An empty language stands for the device's own, so an unsupported value is cleared, not kept.
    if (s.language != "ja" && s.language != "en") {
        if (!s.language.empty())
            Log::Warn("Settings: unknown language '" + s.language + "'; using the device's");
        s.language.clear();
    }
    // Only the outer type is checked here; the entries are taken as they are.
    if (auto it = s.raw.find("keys"); it != s.raw.end() && it->is_object()) s.keys = *it;
}

bool Settings::Save() {
    SettingsState& s = settingsState();
    nlohmann::json out = s.raw.is_object() ? s.raw : nlohmann::json::object();
    // Built from nothing, so a size or position that is no longer set also disappears from the
    // file.
    nlohmann::json w = nlohmann::json::object();
    if (s.window.width > 0 && s.window.height > 0) {
        w["width"] = s.window.width;
        w["height"] = s.window.height;
    }
    if (s.window.hasPosition) {
        w["x"] = s.window.x;
        w["y"] = s.window.y;
    }
    w["fullscreen"] = s.window.fullscreen;
    w["maximized"] = s.window.maximized;
    out["window"] = std::move(w);
    if (s.language.empty())
        out.erase("language");
    else
        out["language"] = s.language;
    out["keys"] = s.keys;
    std::string error;
    if (!WriteFileAtomically(FilePath(), out.dump(2) + "\n", &error)) {
        Log::Error("Settings: not saved: " + error);
        return false;
    }
    // Updated only after a successful write, so raw keeps matching the last file read or written.
    s.raw = std::move(out);
    return true;
}

// Hands out the live state for editing; changes reach the file only with the next Save.
WindowSettings& Settings::Window() {
    return settingsState().window;
}
const std::string& Settings::Language() {
    return settingsState().language;
}
void Settings::SetLanguage(const std::string& lang) {
    settingsState().language = lang;
}
void Settings::ChooseLanguage(const std::string& lang) {
    SetLanguage(lang);
    Device::SetLanguageOverride("");
    Device::SetLanguageChoice(lang);
    // A failed write is logged by Save, and the language stays chosen in memory.
    Save();
}

const nlohmann::json& Settings::Keys() {
    return settingsState().keys;
}
void Settings::SetKeys(nlohmann::json keys) {
    // Anything but an object becomes an empty one, so Keys can be relied on to return an object.
    settingsState().keys = keys.is_object() ? std::move(keys) : nlohmann::json::object();
}

} // namespace rw
