#pragma once
#include "platform/Component.h"

namespace rw {
class GameObject;
}

namespace rw::ui {

// A button prompt in two forms: the keyboard keys or the controller glyph, whichever device
// the player used last (switching as soon as the other one is used).
class DevicePrompt : public Component {
public:
    GameObject* keys = nullptr;
    GameObject* pad = nullptr;
    void Update() override;
};

} // namespace rw::ui
