/*
 * Holds the shared timing values; Reset puts them back to their initial values, including the time
 * scale and the fixed step.
 */
#include "platform/Time.h"

namespace rw {

float Time::deltaTime = 0.f;
float Time::unscaledDeltaTime = 0.f;
float Time::fixedDeltaTime = Time::kFixedDeltaTime;
float Time::timeScale = 1.f;
double Time::time = 0.0;
double Time::unscaledTime = 0.0;
long Time::frameCount = 0;

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.f;
    fixedDeltaTime = kFixedDeltaTime;
    timeScale = 1.f;
    time = unscaledTime = 0.0;
    frameCount = 0;
}

} // namespace rw
