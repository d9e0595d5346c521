#pragma once

namespace rw {

// What the status tab's logic draws with, apart from the positions its Build sets.
struct StatusWindowLayout {
    static constexpr const char* kGainColor = "lime"; // a previewed value that rises
};

} // namespace rw
