#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/TextRaster.h"
#include <string>

namespace rw::ui {

// A label laid out in its rectangle: rich text, wrapping, alignment, optional outline and
// shadow. The picture is rendered at the window's pixel scale and re-rendered only when the
// text, its look or the scale changes (alpha alone does not re-render).
// Unlike images, texts do not catch pointers by default (raycastTarget = false), so a label
// never hides the button under it.
class Text : public Graphic {
public:
    Text();
    float fontSize = 28.f; // canvas units
    bool bold = false;
    HAlign alignment = HAlign::Left;
    VAlign verticalAlignment = VAlign::Top;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.f;
    float outlineWidth = 0.f; // canvas units, 0 = none
    Color outlineColor = Color::Rgba8(0, 0, 0, 220);
    float shadowOffset = 0.f; // canvas units, 0 = none
    Color shadowColor = Color::Rgba8(0, 0, 0, 150);

    const std::string& text() const { return text_; }
    void SetText(const std::string& t) { text_ = t, whole_.clear(); }
    // A text being printed: text() is a prefix of `whole`, and its lines break where the whole
    // text's lines will, so no word jumps to the next line as the printing reaches it.
    // SetText alone drops the whole text again.
    void SetPrintedText(const std::string& prefix, const std::string& whole);
    void SetAlignment(HAlign h, VAlign v) { alignment = h, verticalAlignment = v; }

    // Size of the rendered text in canvas units (renders when needed; 0 without a font).
    Vec2 PreferredSize();
    void DrawGraphic(Renderer& r, const DrawContext& ctx) override;

private:
    const TextRaster& Raster(float scale);
    std::string text_;
    std::string whole_; // the whole text while text_ is a printed prefix of it, else empty
    std::string cachedText_, cachedWhole_;
    TextRasterParams cachedParams_;
    TextRaster raster_;
    bool hasRaster_ = false;
};

} // namespace rw::ui
