/*
 * Turns a label's text and look into a cached picture and draws it aligned in its rectangle.
 * DrawGraphic and PreferredSize both go through Raster, which compares the parameters and strings
 * with those of the last picture and rasterizes again when they differ. The raster is measured in
 * pixels, so both divide by the scale to get back to canvas units.
 */
#include "platform/ui/Text.h"
#include "platform/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include <cmath>

namespace rw::ui {

Text::Text() {
    raycastTarget = false;
}

const TextRaster& Text::Raster(float scale) {
    TextRasterParams p;
    p.fontSize = fontSize * scale;
    p.sizeScale = scale;
    RectTransform* rt = rectTransform();
    // At least 1, because a width of 0 would turn wrapping off.
    p.maxWidth = wrap && rt ? std::max(1.f, rt->size().x * scale) : 0.f;
    p.align = alignment;
    Color c = color * stateTint;
    // Alpha stays 1 here and is applied in DrawGraphic, so a fade leaves the cached picture valid.
    p.color = {c.r, c.g, c.b, 1.f};
    p.rich = richText;
    p.bold = bold;
    p.lineSpacing = lineSpacing;
    // A thin outline keeps at least one pixel: 0.3 units at scale 1 would round to 0.
    p.outline = outlineWidth > 0 ? std::max(1, int(std::lround(outlineWidth * scale))) : 0;
    p.outlineColor = outlineColor;
    p.shadow = shadowOffset > 0 ? std::max(1, int(std::lround(shadowOffset * scale))) : 0;
    p.shadowColor = shadowColor;
    // The whole text is laid out but drawn only up to the prefix's length, so size and line breaks
    // hold still during printing.
    if (!whole_.empty()) p.visibleChars = int(VisibleLength(text_, richText));
    if (!hasRaster_ || p != cachedParams_ || text_ != cachedText_ || whole_ != cachedWhole_) {
        raster_ = RasterizeText(whole_.empty() ? text_ : whole_, p);
        cachedParams_ = p;
        cachedText_ = text_;
        cachedWhole_ = whole_;
        hasRaster_ = true;
    }
    return raster_;
}

void Text::SetPrintedText(const std::string& prefix, const std::string& whole) {
    text_ = prefix;
    whole_ = whole;
}

Vec2 Text::PreferredSize() {
    float scale = Canvas::CurrentContext().scale;
    const TextRaster& r = Raster(scale);
    return {r.width / scale, r.height / scale};
}

void Text::DrawGraphic(Renderer& r, const DrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    float alpha = color.a * stateTint.a * ctx.alpha;
    if (alpha <= 0.f) return;
    const TextRaster& ras = Raster(ctx.scale);
    if (!ras.texture) return;
    // Placed in the unscaled rectangle, then mapped with the node's scale (a scale tween
    // stretches the picture instead of re-rendering it every frame).
    RectTransform::Frame f = rt->ComputeFrame();
    float w = ras.width / ctx.scale, h = ras.height / ctx.scale;
    Rect local = f.local;
    float x = alignment == HAlign::Left     ? local.x
              : alignment == HAlign::Center ? local.x + (local.w - w) / 2
                                            : local.x + local.w - w;
    // y grows upwards here, so the top edge is local.y + local.h.
    float y = verticalAlignment == VAlign::Bottom   ? local.y
              : verticalAlignment == VAlign::Middle ? local.y + (local.h - h) / 2
                                                    : local.y + local.h - h;
    Rect dst = ctx.ToPixels(f.Map({x, y, w, h}));
    // When the picture lands at its own pixel size, whole-pixel placement maps texels one to one
    // and keeps the glyphs sharp.
    if (std::fabs(dst.w - ras.width) < 0.5f && std::fabs(dst.h - ras.height) < 0.5f) {
        dst = {std::round(dst.x), std::round(dst.y), float(ras.width), float(ras.height)};
    }
    r.DrawTexture(*ras.texture, Rect{0, 0, float(ras.width), float(ras.height)}, dst, Color{1, 1, 1, alpha});
}

} // namespace rw::ui
