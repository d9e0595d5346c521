#pragma once
#include "platform/Component.h"

namespace rw::ui {

// What the harness and the input router need of a button; ui::Button implements it.
class ButtonBase : public Component {
public:
    virtual bool interactable() const = 0;
    virtual void PointerDown() = 0;
    virtual void PointerUp() = 0;
    virtual void Click() = 0;
};

} // namespace rw::ui
