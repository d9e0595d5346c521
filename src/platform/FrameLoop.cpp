/*
 * Calls a frame function repeatedly until it returns false, from a blocking loop or, under
 * Emscripten, from the browser's frame callback.
 */
#include "platform/FrameLoop.h"
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace rw {

#ifdef __EMSCRIPTEN__
namespace {
// Static storage keeps the function alive after Run's stack is gone; the callback is a plain
// function pointer and cannot capture it.
std::function<bool()>& frameFn() {
    static std::function<bool()> f;
    return f;
}
} // namespace

void FrameLoop::Run(std::function<bool()> frame) {
    frameFn() = std::move(frame);
    emscripten_set_main_loop(
        [] {
            if (!frameFn()()) emscripten_cancel_main_loop();
        },
        0, 1);
}

bool FrameLoop::HostPaced() {
    return true;
}

void FrameLoop::IdleWait() {}
#else
void FrameLoop::Run(std::function<bool()> frame) {
    while (frame()) {
    }
}

bool FrameLoop::HostPaced() {
    return false;
}

void FrameLoop::IdleWait() {
    // The null pointer leaves the event queued for the normal loop; the wait ends after 100 ms at
    // the latest.
    SDL_WaitEventTimeout(nullptr, 100);
}
#endif

} // namespace rw
