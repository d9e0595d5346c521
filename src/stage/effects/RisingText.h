#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw {
namespace ui {
class Text;
class RectTransform;
} // namespace ui

// A pooled number over the stage: rises, fades out and goes back to the pool (deactivated).
class RisingText : public Component {
public:
    ui::Text* text = nullptr;
    ui::RectTransform* rect = nullptr;

    void Awake() override;

protected:
    // Shows the text in the colour and plays the rise; a growth above 1 scales it up meanwhile.
    void Rise(Color color, float growth);
};

} // namespace rw
