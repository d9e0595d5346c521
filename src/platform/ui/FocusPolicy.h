#pragma once
#include "platform/Component.h"
#include <functional>

namespace rw::ui {

// A screen whose own keys (walking, a stage cursor, battle keys) rule while no window is open
// puts one on a scene object. While idle() is true the navigator shows no focus and leaves
// every key to the screen; with engageOnDown, Down (S, d-pad or stick down) brings the focus
// onto the screen's buttons until Back, or Up past the top row, hands the keys back.
class FocusPolicy : public Component {
public:
    std::function<bool()> idle;
    bool engageOnDown = false;
    bool engaged = false; // the navigator's state on this screen

    bool IdleNow() const { return idle && idle() && !engaged; }
};

} // namespace rw::ui
