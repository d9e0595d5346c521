#pragma once
#include <functional>

namespace rw {

// Drives the windowed app one frame at a time: a plain loop on the desktop; in a browser page,
// which must never block, the page's animation frames, which also pace it.
class FrameLoop {
public:
    // Calls frame until it returns false. In a browser page this never returns: the frames
    // go on after the caller's stack is gone, so frame must own everything it uses.
    static void Run(std::function<bool()> frame);
    // True where the host paces the frames (no sleeping between them).
    static bool HostPaced();
    // While paused: waits a little for events where blocking is allowed.
    static void IdleWait();
};

} // namespace rw
