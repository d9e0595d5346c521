#pragma once
#include "platform/GameObject.h"
#include "platform/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace rw::test {

// Where a widget shows on the canvas (y up): a label's drawn text, placed by its alignment
// in its rectangle (a label's rectangle is often wider than its text), else the rectangle.
inline Rect DrawnBox(GameObject* o) {
    const Rect r = o->GetComponent<ui::RectTransform>()->CanvasRect();
    auto* text = o->GetComponent<ui::Text>();
    if (!text) return r;
    const Vec2 s = text->PreferredSize();
    const float x = text->alignment == ui::HAlign::Left     ? r.x
                    : text->alignment == ui::HAlign::Center ? r.x + (r.w - s.x) / 2
                                                            : r.x + r.w - s.x;
    const float y = text->verticalAlignment == ui::VAlign::Bottom   ? r.y
                    : text->verticalAlignment == ui::VAlign::Middle ? r.y + (r.h - s.y) / 2
                                                                    : r.y + r.h - s.y;
    return {x, y, s.x, s.y};
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) &&
           std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}

// Inside, give or take half a canvas unit.
inline bool Inside(const Rect& inner, const Rect& outer) {
    const float eps = 0.5f;
    return inner.x >= outer.x - eps && inner.y >= outer.y - eps &&
           inner.x + inner.w <= outer.x + outer.w + eps && inner.y + inner.h <= outer.y + outer.h + eps;
}

inline std::string Describe(const Rect& r) {
    return "x " + std::to_string(r.x) + ".." + std::to_string(r.x + r.w) + ", y " + std::to_string(r.y) +
           ".." + std::to_string(r.y + r.h);
}

} // namespace rw::test
