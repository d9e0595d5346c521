#pragma once
#include "platform/Geometry.h"
#include <string>
#include <vector>

namespace rw {

enum class PointerPhase { Down, Move, Up, Wheel };

struct PointerEvent {
    PointerPhase phase;
    Vec2 screen;       // window pixels, y down
    float wheel = 0.f; // wheel steps (up positive)
    int id = 0;        // 0 mouse, touch finger id otherwise
};

// Input of the current frame, filled by the app loop from SDL events (or by the harness).
// Keys use SDL key names ("Escape", "Space", "A", "1", "Left").
class Input {
public:
    static bool GetKey(const std::string& name);     // held
    static bool GetKeyDown(const std::string& name); // pressed this frame
    static bool GetKeyUp(const std::string& name);   // released this frame
    static bool BackKeyDown() { return GetKeyDown("Escape"); }
    static std::vector<std::string> KeysDown(); // every key pressed this frame
    static const std::vector<PointerEvent>& PointerEvents();
    static Vec2 PointerPosition();
    // Controller buttons use SDL game controller names ("a", "b", "x", "y", "leftshoulder").
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);

    // Engine internal / harness.
    static void BeginFrame(); // clears per-frame sets and events (the app calls it after each frame)
    static void PressKey(const std::string& name);
    static void ReleaseKey(const std::string& name);
    static void PressButton(const std::string& name);
    static void ReleaseButton(const std::string& name);
    static void Pointer(const PointerEvent& e);
    static void Reset();
};

} // namespace rw
