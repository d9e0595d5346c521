#pragma once

namespace rw {

// SIGTERM and SIGINT as a request to stop: a headless run has no window whose close event
// SDL would turn them into, so it asks here between frames and ends normally.
class StopSignals {
public:
    static void Install();
    // The signal received since Install, 0 when none.
    static int Received();
};

} // namespace rw
