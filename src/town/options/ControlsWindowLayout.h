#pragma once

namespace rw {

// The key buttons' lettering, which the logic picks by what a slot holds (canvas units).
struct ControlsWindowLayout {
    static constexpr float kKeyFontSize = 22.f;
    // An empty slot's "-" is a short glyph sitting low in its line: drawn larger and lifted to
    // the button's middle, it reads as a mark, not a speck.
    static constexpr float kEmptySlotFontSize = 52.f;
    static constexpr float kEmptySlotLift = 5.f;
};

} // namespace rw
