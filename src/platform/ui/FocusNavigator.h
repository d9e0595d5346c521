#pragma once
#include "platform/Geometry.h"
#include <string>

namespace rw {
class GameObject;
class Renderer;
} // namespace rw

namespace rw::ui {

class Canvas;
class ButtonBase;
struct DrawContext;

// Keyboard and controller focus over the UI (App input phase, after the pointers). The
// buttons that can take focus are the active, interactable ones a pointer could reach now,
// so an open window that covers the screen traps the focus like it traps taps; a window that
// closes gives the focus back to the button that had it before. Arrows / WASD / d-pad / left
// stick move it spatially, Enter / Space / A press it, Escape / Backspace / B press the
// window's back button (FocusHint). Up/Down with no button that way scroll the scroll view
// under the focus (or the window's only one). Moving the pointer hides the highlight until
// a key or pad button is used again. Keys it acts on are consumed.
class FocusNavigator {
public:
    static void Install(); // once; canvases call it
    static void ProcessInput();
    // The focused button's object, nullptr when none (also while a screen is idle).
    static GameObject* Focused();
    static bool HighlightVisible();
    // Draws the highlight when the focused button belongs to that canvas (Canvas::Draw).
    static void DrawHighlight(const Canvas* canvas, Renderer& r, const DrawContext& ctx);
    static void Reset();
    enum class Dir { Up, Down, Left, Right };
};

} // namespace rw::ui
