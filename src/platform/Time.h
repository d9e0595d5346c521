#pragma once

namespace rw {

// Frame timing shared by every component. Written by the app loop only.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxFrameTime = 0.1f; // longer hitches are clamped

    static float deltaTime;         // scaled frame time
    static float unscaledDeltaTime; // real (or fixed headless) frame time, clamped
    static float fixedDeltaTime;    // one fixed step of scaled time; the time scale changes how many run
    static float timeScale;         // 0 pauses everything timed
    static double time;             // scaled time since start
    static double unscaledTime;
    static long frameCount;

    static void Reset();
};

} // namespace rw
