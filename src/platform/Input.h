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

// Which kind of device the player used last: button prompts follow it.
enum class InputDevice { Keyboard, Controller };

// Input of the current frame, filled by the app loop from SDL events (or by the harness).
// Keys use SDL key names ("Escape", "Space", "A", "1", "Left").
class Input {
public:
    static bool GetKey(const std::string& name);     // held
    static bool GetKeyDown(const std::string& name); // pressed this frame
    static bool GetKeyUp(const std::string& name);   // released this frame
    // Escape, Backspace or the controller's B.
    static bool BackKeyDown();
    static std::vector<std::string> KeysDown(); // every key pressed this frame
    static const std::vector<PointerEvent>& PointerEvents();
    static Vec2 PointerPosition();
    // Controller buttons use SDL game controller names ("a", "b", "x", "y", "leftshoulder",
    // "dpleft"); the left stick pushed past its dead zone reads as "stickleft", "stickright",
    // "stickup" and "stickdown".
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static InputDevice LastDevice();
    // Any key or controller button went down this frame.
    static bool AnyPressThisFrame();

    // A press that has been acted on (the focus navigator pressed a button with it) no longer
    // reads as pressed this frame, so the scene does not act on it a second time.
    static void ConsumeKey(const std::string& name);
    static void ConsumeButton(const std::string& name);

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
