#pragma once

namespace rw {

// The help detail's text column, which its logic sizes to the text (canvas units).
struct HelpWindowLayout {
    static constexpr float kDetailWidth = 880.f;
    static constexpr float kMinDetailHeight = 40.f;
    static constexpr float kDetailPadding = 20.f; // around the text in the scroll view, both sides together
};

} // namespace rw
