/*
 * Chooses where the window opens, follows its windowed place and switches fullscreen. Create fits
 * the wished or stored size to the displays; after that HandleEvent records moves and resizes in
 * the settings through Track. Track changes the settings in memory, and Store adds the mode flags
 * and saves them. The windowed place therefore survives time spent fullscreen or maximised.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace rw {

namespace {
std::vector<SDL_Rect> UsableAreas() {
    std::vector<SDL_Rect> areas;
    // If SDL reports an error the count is negative and the list stays empty. Displays that give
    // no usable bounds are left out, so the first entry is the first one that answered.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect d{};
        if (SDL_GetDisplayUsableBounds(i, &d) == 0 && d.w > 0 && d.h > 0) areas.push_back(d);
    }
    return areas;
}

// The windowed size and position while the window is neither fullscreen nor maximised.
void Track(SDL_Window* window) {
    Uint32 flags = SDL_GetWindowFlags(window);
    // The size and position reported in these modes would overwrite the place to return to.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    WindowSettings& s = Settings::Window();
    SDL_GetWindowSize(window, &s.width, &s.height);
    SDL_GetWindowPosition(window, &s.x, &s.y);
    s.hasPosition = true;
}
} // namespace

SDL_Window* WindowPlacement::Create(const AppOptions& opts, const char* title) {
    const WindowSettings& s = Settings::Window();
    int w = opts.width, h = opts.height;
    // A size given in the options wins over the stored one, but the stored position is still
    // tried.
    if (!opts.sizeGiven && s.width > 0 && s.height > 0) {
        w = s.width;
        h = s.height;
    }
    const SDL_Point remembered{s.x, s.y};
    const SDL_Rect place = Fit(w, h, s.hasPosition ? &remembered : nullptr, UsableAreas());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title, place.x, place.y, place.w, place.h, flags);
    // Records what the window really got, which may differ from the request.
    if (window) Track(window);
    return window;
}

SDL_Rect WindowPlacement::Fit(int w, int h, const SDL_Point* remembered,
                              const std::vector<SDL_Rect>& usable) {
    SDL_Rect r{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(w, 1), std::max(h, 1)};
    if (!usable.empty() && (r.w > usable[0].w || r.h > usable[0].h)) {
        // One factor for both sides keeps the proportions: 4000x1000 on a usable 2000x1000 gives k
        // = 0.5 and a window of 2000x500.
        const double k = std::min(double(usable[0].w) / r.w, double(usable[0].h) / r.h);
        r.w = std::max(1, int(r.w * k));
        r.h = std::max(1, int(r.h * k));
    }
    if (!remembered) return r;
    // The remembered corner counts only if the whole window fits inside one display's area.
    // Otherwise, as when a monitor is gone, the window stays centred.
    for (const SDL_Rect& a : usable)
        if (remembered->x >= a.x && remembered->y >= a.y && remembered->x + r.w <= a.x + a.w &&
            remembered->y + r.h <= a.y + a.h) {
            r.x = remembered->x;
            r.y = remembered->y;
            break;
        }
    return r;
}

bool WindowPlacement::HandleEvent(SDL_Window* window, const SDL_Event& e) {
    if (!window) return false;
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
        const SDL_Keycode k = e.key.keysym.sym;
        const bool altEnter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
        if (k != SDLK_F11 && !altEnter) return false;
        // Key repeat is ignored, so holding the key does not flip the mode again and again. The
        // release is still reported as handled, like the press.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) ToggleFullscreen(window);
        return true;
    }
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        Track(window);
    return false;
}

void WindowPlacement::ToggleFullscreen(SDL_Window* window) {
    // SDL's desktop fullscreen flag contains the plain fullscreen bit, so this test covers both
    // modes.
    const bool on = !(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    if (on) Track(window); // the windowed place to come back to
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn(std::string("Window: cannot change the fullscreen mode: ") + SDL_GetError());
        return;
    }
    Store(window);
}

void WindowPlacement::Store(SDL_Window* window) {
    if (!window) return;
    // The windowed place comes from the move and resize events: right after a mode change
    // the window still reports the size of the mode it left.
    Uint32 flags = SDL_GetWindowFlags(window);
    WindowSettings& s = Settings::Window();
    s.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    s.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    Settings::Save();
}

} // namespace rw
