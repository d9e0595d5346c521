#include "platform/ui/Graphic.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace rw::ui {

Rect DrawContext::ToPixels(const Rect& c) const {
    const float h = 750.f;
    return {area.x + c.x * scale, area.y + (h - (c.y + c.h)) * scale, c.w * scale, c.h * scale};
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

void Graphic::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

} // namespace rw::ui
