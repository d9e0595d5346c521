#pragma once
#include "platform/Geometry.h"

namespace rw {
class GameObject;
}

namespace rw::ui {

class Graphic;

// Routes mouse and touch pointers to the UI each frame (App input phase). A pointer goes to
// the topmost raycast target under it (higher canvas order first, then later siblings and
// children over parents); the nearest Button at or above it gets down/up, and up over the
// same button is a click. Whatever else is hit (a panel) swallows the pointer. Dragging
// inside a ScrollRect scrolls it and cancels the press; the wheel scrolls what is under it.
class EventSystem {
public:
    static void Install(); // once; canvases call it
    static void ProcessInput();
    // Topmost raycast target at a canvas point, or nullptr.
    static Graphic* Raycast(Vec2 canvasPoint);
    static void Reset();                          // forgets presses and drags (scene loads, tests)
    static constexpr float kDragThreshold = 12.f; // canvas units before a press becomes a drag
};

} // namespace rw::ui
