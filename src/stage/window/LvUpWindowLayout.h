#pragma once

namespace rw {

// What the level-up window's logic moves it by, apart from the places its Build sets.
struct LvUpWindowLayout {
    static constexpr float kOpenJump = 30.f; // height of the hop it opens with
};

} // namespace rw
