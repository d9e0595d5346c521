#pragma once
#include "platform/Texture.h"
#include "platform/ui/Graphic.h"

namespace rw::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left/Right. Vertical: Bottom/Top. Radial360: Bottom/Right/Top/Left (start angle).
enum class FillOrigin { Left, Right, Bottom, Top };

// A sprite stretched over its rectangle (nine-sliced when the sprite has borders), tinted by
// color. fillAmount < 1 shows only part of it (gauges, cool-down wipes).
class Image : public Graphic {
public:
    Sprite sprite;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1.f;
    bool preserveAspect = false;
    // Canvas units per sprite border pixel for nine-slicing (1 = the sprite's own pixels).
    float borderScale = 1.f;

    void SetFill(FillMethod method, FillOrigin origin, float amount = 1.f) {
        filled = true, fillMethod = method, fillOrigin = origin, fillAmount = amount;
    }
    void DrawGraphic(Renderer& r, const DrawContext& ctx) override;
};

} // namespace rw::ui
