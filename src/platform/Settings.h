#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace rw {

// Where and how the window last was. A size of 0 means the default size.
struct WindowSettings {
    int width = 0, height = 0;
    bool hasPosition = false;
    int x = 0, y = 0;
    bool fullscreen = false; // desktop fullscreen
    bool maximized = false;
};

// The player's device settings (window, language, key bindings) in one small JSON file,
// "settings.json" in the data directory, apart from the save so the save format never changes.
// A file that is not a JSON object is logged, set aside and replaced by defaults; a field of
// the wrong type falls back to its default on its own; fields this build does not know are
// kept as they are, so an older build never drops a newer one's settings.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";
    static std::string FilePath(); // in Device::DataDirectory()

    static void Load();  // replaces the settings in memory with the file's
    static bool Save();  // writes them atomically; false (logged) when that failed
    static void Reset(); // defaults in memory, nothing written

    static WindowSettings& Window();
    // "ja", "en", or "" when the player made no choice (the device language decides).
    static const std::string& Language();
    static void SetLanguage(const std::string& lang);
    // The player's choice in the options: in force at once (over a --lang override) and written.
    static void ChooseLanguage(const std::string& lang);
    // The key-binding section, owned by KeyBindings.
    static const nlohmann::json& Keys();
    static void SetKeys(nlohmann::json keys);
};

} // namespace rw
