/*
 * Holds the settings and requests that describe the running device: language, data directory,
 * screen, headless mode and the wish to quit. Everything sits in one shared State without locking.
 * Overrides are kept apart from detected values and consulted on each query, so setting or
 * clearing one takes effect at the next call. The locale and the default data directory are asked
 * from SDL once and then remembered.
 */
#include "platform/Device.h"
#include "BuildConfig.h"
#include "platform/Log.h"
#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace rw {

namespace {
struct State {
    std::string langOverride;
    std::string langChoice;
    // Empty until the locale has been asked for, which tells "not asked yet" from a stored answer.
    std::optional<std::string> deviceLang;
    std::string dataOverride;
    std::string dataDir;
    std::string lastUrl;
    bool quit = false;
    bool headless = false;
    Vec2 screen{1334, 750};
    std::optional<Rect> safeArea;
};
State& st() {
    static State s;
    return s;
}

// An empty path stays empty, because adding a slash would turn it into the file system's root.
std::string WithSlash(std::string d) {
    if (!d.empty() && d.back() != '/') d.push_back('/');
    return d;
}
} // namespace

std::string Device::Language() {
    if (!st().langOverride.empty()) return st().langOverride;
    if (!st().langChoice.empty()) return st().langChoice;
    // The answer is kept for the rest of the run, so a later change of the system's locale is not
    // noticed.
    if (!st().deviceLang) {
        std::string lang = "en";
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            // Only the first preference counts; an empty list (C.UTF-8) stays English.
            if (locales[0].language && std::string(locales[0].language) == "ja") lang = "ja";
            SDL_free(locales);
        }
        st().deviceLang = lang;
    }
    return *st().deviceLang;
}

void Device::SetLanguageOverride(const std::string& lang) {
    st().langOverride = lang;
}
void Device::SetLanguageChoice(const std::string& lang) {
    st().langChoice = lang;
}

std::string Device::DataDirectory() {
    std::string dir = st().dataOverride;
    if (dir.empty()) {
        if (st().dataDir.empty()) {
            if (char* p = SDL_GetPrefPath(build::kCompanyName, build::kProductName)) {
                st().dataDir = p;
                SDL_free(p);
            } else {
                Log::Error(std::string("Device: no data directory: ") + SDL_GetError() + "; using ./save");
                st().dataDir = "save/";
            }
        }
        dir = st().dataDir;
    }
    dir = WithSlash(dir);
    std::error_code ec;
    // Tested on each call, so a folder that was deleted or newly chosen is created before use. The
    // path is returned even if creation fails, and callers must expect file errors then.
    if (!std::filesystem::is_directory(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec) Log::WarnOnce("Device: cannot create data directory '" + dir + "': " + ec.message());
    }
    return dir;
}

void Device::SetDataDirectoryOverride(const std::string& dir) {
    st().dataOverride = dir;
}

bool Device::OpenURL(const std::string& url) {
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Searching backwards from position 0 can match only at the start, so a scheme later in the
    // text does not count. The lower-case copy serves this test alone; the address is passed on as
    // given.
    bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    // No spaces or control characters: the address goes to the system's URL handler as is.
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    if (!web || !clean || url.size() <= 8) {
        Log::Warn("Device: refused to open '" + url + "' (only http and https addresses)");
        return false;
    }
    // Stored before the browser is tried, so it stays set even when SDL fails to open it.
    st().lastUrl = url;
    if (st().headless) {
        Log::Info("Device: open URL " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warn("Device: cannot open '" + url + "': " + SDL_GetError());
        return false;
    }
    return true;
}

const std::string& Device::LastOpenedURL() {
    return st().lastUrl;
}

void Device::Quit() {
    st().quit = true;
}
bool Device::QuitRequested() {
    return st().quit;
}
void Device::ClearQuit() {
    st().quit = false;
}

Vec2 Device::ScreenSize() {
    return st().screen;
}

Rect Device::SafeArea() {
    // Without an override the whole screen is safe, and the result follows later size changes.
    if (st().safeArea) return *st().safeArea;
    return {0, 0, st().screen.x, st().screen.y};
}

void Device::SetScreenSize(Vec2 size) {
    st().screen = size;
}

// The rectangle is copied, so the caller's need not outlive the call; null removes the override.
void Device::SetSafeAreaOverride(const Rect* area) {
    if (area)
        st().safeArea = *area;
    else
        st().safeArea.reset();
}

bool Device::IsHeadless() {
    return st().headless;
}
void Device::SetHeadless(bool on) {
    st().headless = on;
}

// Language, directories, screen, safe area and headless mode are left as they are.
void Device::Reset() {
    st().quit = false;
    st().lastUrl.clear();
}

} // namespace rw
