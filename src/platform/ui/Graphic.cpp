/*
 * Converts canvas rectangles to window pixels and makes sure a graphic has a RectTransform.
 */
#include "platform/ui/Graphic.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace rw::ui {

Rect DrawContext::ToPixels(const Rect& c) const {
    // The top edge gives the pixel y: with height 750, y 700 and h 50 give area.y.
    return {area.x + c.x * scale, area.y + (Canvas::kHeight - (c.y + c.h)) * scale, c.w * scale, c.h * scale};
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

void Graphic::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

} // namespace rw::ui
