#pragma once

namespace rw {

// The item detail area's measures that its logic uses too (canvas units, seconds).
struct ItemInfoAreaLayout {
    static constexpr float kContentWidth = 368.f; // text column left of the buttons
    static constexpr float kSkillIcon = 56.f;
    static constexpr float kRowGap = 14.f;
    static constexpr float kMinTextHeight = 30.f;
    // The top of the n-th (0-based) button of the action column.
    static constexpr float SlotY(int slot) { return -10.f - 72.f * float(slot); }
    // Sliding in, the panel and the column overshoot their resting x, then settle.
    static constexpr float kPanelOvershootX = -10.f, kControllersOvershootX = -225.f;
    static constexpr float kOvershootTime = 0.15f;
    static constexpr float kPanelRestX = -45.f, kControllersRestX = -205.f;
    static constexpr float kSettleTime = 0.1f;
    static constexpr float kUnlockedAlpha = 0.3f; // the padlock picture of an unlocked item
};

} // namespace rw
