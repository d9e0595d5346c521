#pragma once
#include "platform/Component.h"

namespace rw {
namespace ui {
class Text;
class RectTransform;
} // namespace ui

// Recovery number: rises and fades in green (HP) or blue (SP), then deactivates.
class RecoveryText : public Component {
public:
    ui::Text* text = nullptr;
    ui::RectTransform* rect = nullptr;

    void Awake() override;
    void ShowRecoveryText(bool isSpRecovery);
};

} // namespace rw
