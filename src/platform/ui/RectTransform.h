#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw::ui {

class Canvas;

// Anchored rectangle in canvas units (1334 x 750, y up), relative to the nearest ancestor with
// a RectTransform (or the whole canvas). The object's Transform::localScale scales it about
// its pivot, children included; localPosition is not used by UI objects.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.f, 100.f};

    // Width and height before scaling (anchor span + sizeDelta).
    Vec2 size() const;
    // Rectangle on the canvas (lower-left corner, y up), scales applied.
    Rect CanvasRect() const;
    RectTransform* parentRect() const;
    Canvas* canvas() const; // nearest ancestor canvas, nullptr when not under one

    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    // Fills the parent, inset by the given margins.
    void Stretch(float left = 0, float right = 0, float top = 0, float bottom = 0);

    // Local rectangle (before this node's scale) and the scale/offset mapping it to the canvas.
    struct Frame {
        Rect local;
        float sx = 1, sy = 1, ox = 0, oy = 0;
        Rect Map(const Rect& r) const;
    };
    Frame ComputeFrame() const;
};

} // namespace rw::ui
