#pragma once
#include <SDL.h>
#include <vector>

namespace rw {

struct AppOptions;

// The desktop window's size, position and mode (windowed, maximised, desktop fullscreen),
// remembered across runs in the settings file, and the window keys: F11 and Alt+Enter
// toggle desktop fullscreen.
class WindowPlacement {
public:
    // Opens the window where it last was; a size given on the command line wins, a window
    // larger than the screen is shrunk to it and a place where it would not wholly show is
    // dropped (centred instead).
    static SDL_Window* Create(const AppOptions& opts, const char* title);
    // A window key or a move/resize of the window; true when the event is used up here (the
    // game never sees the window keys).
    static bool HandleEvent(SDL_Window* window, const SDL_Event& e);
    static void ToggleFullscreen(SDL_Window* window);
    // Writes the window's mode and its last windowed place to the settings file.
    static void Store(SDL_Window* window);

    // Where a window of the wanted size goes, given the displays' usable areas: shrunk to the
    // first area (its shape kept) when it is larger, and at the remembered place only when the
    // whole window shows on one area there; else centred (x and y SDL_WINDOWPOS_CENTERED).
    static SDL_Rect Fit(int w, int h, const SDL_Point* remembered, const std::vector<SDL_Rect>& usable);
};

} // namespace rw
