#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw {
class Renderer;
}

namespace rw::ui {

class RectTransform;

// What a canvas passes down while it draws its tree.
struct DrawContext {
    float alpha = 1.f; // product of the CanvasGroup alphas above
    Rect area;         // game area in window pixels
    float scale = 1.f; // window pixels per canvas unit
    bool clipped = false;
    Rect clip; // window pixels, when clipped
    // Canvas rectangle (y up) -> window pixels (y down).
    Rect ToPixels(const Rect& c) const;
};

// A visible UI element drawn by its canvas in hierarchy order (later siblings on top).
// raycastTarget makes it catch pointers, so it covers whatever lies below it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by a Button for its pressed / disabled look; multiplied with color.
    Color stateTint = Color::White();

    RectTransform* rectTransform() const; // added on Awake when missing
    void Awake() override;
    virtual void DrawGraphic(Renderer& r, const DrawContext& ctx) = 0;
};

} // namespace rw::ui
