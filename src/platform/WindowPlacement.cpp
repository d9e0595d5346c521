#include "platform/WindowPlacement.h"

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace rw {

namespace {
bool OnSomeDisplay(int x, int y, int w, int h) {
    SDL_Rect win{x, y, w, h};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect d{}, overlap{};
        // At least a title bar's worth of the window must show.
        if (SDL_GetDisplayBounds(i, &d) == 0 && SDL_IntersectRect(&win, &d, &overlap) && overlap.w >= 64 &&
            overlap.h >= 32)
            return true;
    }
    return false;
}

// The windowed size and position while the window is neither fullscreen nor maximised.
void Track(SDL_Window* window) {
    Uint32 flags = SDL_GetWindowFlags(window);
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
    if (!opts.sizeGiven && s.width > 0 && s.height > 0) {
        w = s.width;
        h = s.height;
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (s.hasPosition && OnSomeDisplay(s.x, s.y, w, h)) {
        x = s.x;
        y = s.y;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title, x, y, w, h, flags);
    if (window) Track(window);
    return window;
}

bool WindowPlacement::HandleEvent(SDL_Window* window, const SDL_Event& e) {
    if (!window) return false;
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
        const SDL_Keycode k = e.key.keysym.sym;
        const bool altEnter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
        if (k != SDLK_F11 && !altEnter) return false;
        if (e.type == SDL_KEYDOWN && !e.key.repeat) ToggleFullscreen(window);
        return true;
    }
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        Track(window);
    return false;
}

void WindowPlacement::ToggleFullscreen(SDL_Window* window) {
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
