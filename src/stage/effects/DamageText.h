#pragma once
#include "platform/Component.h"

namespace rw {
namespace ui {
class Text;
class RectTransform;
} // namespace ui

// Damage number: rises, grows on a critical hit, fades and returns to the pool.
class DamageText : public Component {
public:
    ui::Text* text = nullptr;
    ui::RectTransform* rect = nullptr;

    void Awake() override;
    void ShowDamageText(bool isCritical);
};

} // namespace rw
