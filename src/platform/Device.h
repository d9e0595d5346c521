#pragma once
#include "platform/Geometry.h"
#include <string>

namespace rw {

// Services of the device the game runs on.
class Device {
public:
    // The game's language: the --lang override for this run, else the player's stored choice,
    // else "ja" when the device's preferred locale is Japanese and "en" otherwise.
    static std::string Language();
    static void SetLanguageOverride(const std::string& lang); // "" clears
    static void SetLanguageChoice(const std::string& lang);   // "" clears
    // Persistent per-application data directory (ends with '/'); --save-dir overrides.
    static std::string DataDirectory();
    static void SetDataDirectoryOverride(const std::string& dir);
    // Opens a web address in the browser. Only http(s) addresses are accepted.
    static bool OpenURL(const std::string& url);
    static const std::string& LastOpenedURL(); // the last accepted address (tests, headless runs)
    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();
    // Window size in pixels and the safe area (pixels, y down); --safe-area simulates cut-outs.
    static Vec2 ScreenSize();
    static Rect SafeArea();
    static void SetScreenSize(Vec2 size);
    static void SetSafeAreaOverride(const Rect* area);
    static bool IsHeadless();
    static void SetHeadless(bool on);
    static void Reset(); // engine internal: clears the quit request and the last opened address
};

} // namespace rw
