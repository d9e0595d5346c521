#pragma once
#include "platform/Component.h"

namespace rw {

// Keys (the player's bindings) and controller buttons of the world map while no window is
// open: Left / Right (d-pad, stick) step the stage cursor by one, Page Up / Page Down and the
// shoulder buttons by five, Enter / A go, Escape / Backspace / B return to the town. The map's other
// buttons are reached with Down (the focus navigator).
class MapInput : public Component {
public:
    void Update() override;
};

} // namespace rw
