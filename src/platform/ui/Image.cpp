/*
 * Draws a sprite or a plain colour into the element's pixel rectangle, whole or in part.
 * DrawGraphic settles the tint and rectangle first, shrinks the rectangle to the sprite's aspect
 * if asked, and only then applies the fill, so fillAmount measures the visible picture. Radial
 * fills become a triangle fan, linear fills cut destination and source alike, and nine-sliced ones
 * are drawn whole under a temporary clip that is put back afterwards.
 */
#include "platform/ui/Image.h"
#include "platform/Geometry.h"
#include "platform/Renderer.h"
#include "platform/ui/RectTransform.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace rw::ui {

namespace {

// Clamped before the cast so a channel above 1 cannot wrap around; adding 0.5 rounds to the
// nearest step, so 0.5 gives 128.
SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Pie of the rectangle from the origin direction, as a triangle fan in unit square coordinates
// (u right, v up). Corners inside the sweep are included so the edges stay straight.
std::vector<Vec2> RadialOutline(FillOrigin origin, bool clockwise, float amount) {
    // Angles are in radians and grow counter-clockwise, because v points up here.
    float start = origin == FillOrigin::Bottom  ? -kPi / 2
                  : origin == FillOrigin::Right ? 0.f
                  : origin == FillOrigin::Top   ? kPi / 2
                                                : kPi;
    float sweep = std::clamp(amount, 0.f, 1.f) * 2 * kPi;
    float dir = clockwise ? -1.f : 1.f;
    std::vector<float> angles;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i)
        angles.push_back(sweep * float(i) / steps);
    for (int k = 0; k < 8; ++k) {
        // Angles (relative to start, in sweep direction) of the four corners, twice around.
        float corner = kPi / 4 + kPi / 2 * float(k % 4);
        // fmod keeps the sign of its argument, so 8 pi is added to keep it positive. From Top
        // going clockwise, the upper right corner lies pi/4 on, so it joins the outline once
        // amount passes 1/8.
        float rel = std::fmod((dir > 0 ? corner - start : start - corner) + 8 * kPi, 2 * kPi);
        if (rel < sweep) angles.push_back(rel);
    }
    // The corners were added after the even steps; the fan needs its points in sweep order.
    std::sort(angles.begin(), angles.end());
    std::vector<Vec2> pts;
    pts.push_back({0.5f, 0.5f});
    for (float a : angles) {
        float ang = start + dir * a;
        float dx = std::cos(ang), dy = std::sin(ang);
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // square's edge. At 45 degrees both components are 0.707, t is 0.707 and the point is the
        // corner (1, 1).
        float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        pts.push_back({0.5f + dx * t, 0.5f + dy * t});
    }
    return pts;
}

// The sprite is stretched plainly over the rectangle here; its nine-slice borders play no part.
void DrawRadial(Renderer& r, const Image& img, const Rect& px, Color tint) {
    std::vector<Vec2> pts = RadialOutline(img.fillOrigin, img.fillClockwise, img.fillAmount);
    if (pts.size() < 3) return;
    Texture* tex = img.sprite.valid() ? img.sprite.texture.get() : nullptr;
    float tw = tex ? float(tex->width()) : 1.f, th = tex ? float(tex->height()) : 1.f;
    std::vector<SDL_Vertex> verts;
    verts.reserve(pts.size());
    SDL_Color col = ToSdl(tint);
    for (const Vec2& p : pts) {
        SDL_Vertex v;
        v.position = {px.x + p.x * px.w, px.y + (1 - p.y) * px.h};
        v.color = col;
        // SDL wants coordinates from 0 to 1 over the whole texture, so the sprite's offset inside
        // it is added before dividing.
        v.tex_coord = {(img.sprite.x + p.x * img.sprite.w) / tw,
                       (img.sprite.y + (1 - p.y) * img.sprite.h) / th};
        verts.push_back(v);
    }
    std::vector<int> idx;
    // Vertex 0 is the centre and is shared by the triangles: (0,1,2), (0,2,3) and so on.
    for (size_t i = 1; i + 1 < verts.size(); ++i)
        idx.insert(idx.end(), {0, int(i), int(i + 1)});
    r.DrawGeometry(tex, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

} // namespace

void Image::DrawGraphic(Renderer& r, const DrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color tint = color * stateTint;
    tint.a *= ctx.alpha;
    if (tint.a <= 0.f) return;
    Rect px = ctx.ToPixels(rt->CanvasRect());
    if (px.w <= 0 || px.h <= 0) return;
    if (preserveAspect && sprite.valid()) {
        // A 100 x 50 sprite in a 300 x 100 area has ratio 2 against 3, so it is drawn 200 wide and
        // moved right by 50.
        float sa = float(sprite.w) / float(sprite.h), ra = px.w / px.h;
        if (ra > sa) {
            float w = px.h * sa;
            px.x += (px.w - w) / 2, px.w = w;
        } else {
            float h = px.w / sa;
            px.y += (px.h - h) / 2, px.h = h;
        }
    }
    const bool sliced = sprite.valid() && (sprite.borderL | sprite.borderR | sprite.borderT | sprite.borderB);
    auto drawWhole = [&](const Rect& dst) {
        if (!sprite.valid())
            r.FillRect(dst, tint);
        else if (sliced)
            r.DrawSliced(sprite, dst, tint, borderScale * ctx.scale);
        else
            r.DrawSprite(sprite, dst, tint);
    };
    if (!filled || fillAmount >= 1.f) {
        drawWhole(px);
        return;
    }
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0.f) return;
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(r, *this, px, tint);
        return;
    }
    // Linear fills: the shown part of the destination and, for plain sprites, of the source.
    Rect dst = px;
    Sprite part = sprite;
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    // Other origins count as left or bottom, so a vertical fill with the default Left rises from
    // the bottom.
    const bool fromEnd = horizontal ? fillOrigin == FillOrigin::Right : fillOrigin == FillOrigin::Top;
    if (horizontal) {
        dst.w = px.w * amount;
        if (fromEnd) dst.x = px.x + px.w - dst.w;
        // The source is cut in whole texture pixels while the destination stays exact: 10 pixels
        // at 0.25 become 3, drawn over a quarter of the width.
        int w = int(std::lround(sprite.w * amount));
        part.w = w;
        if (fromEnd) part.x = sprite.x + sprite.w - w;
    } else {
        dst.h = px.h * amount;
        if (!fromEnd) dst.y = px.y + px.h - dst.h; // from the bottom (window y grows down)
        int h = int(std::lround(sprite.h * amount));
        part.h = h;
        if (!fromEnd) part.y = sprite.y + sprite.h - h;
    }
    if (!sprite.valid()) {
        r.FillRect(dst, tint);
    } else if (!sliced) {
        // A very small fill can round to no source pixels at all, and then nothing is drawn.
        if (part.w > 0 && part.h > 0) r.DrawSprite(part, dst, tint);
    } else {
        // Nine-sliced fills keep their frame shape: draw whole, clipped to the shown part.
        Rect clip = dst;
        // Cut down to the canvas's own clip, so the fill cannot show outside it; the max with 0
        // covers rectangles that do not meet.
        if (ctx.clipped) {
            float x0 = std::max(clip.x, ctx.clip.x), y0 = std::max(clip.y, ctx.clip.y);
            float x1 = std::min(clip.x + clip.w, ctx.clip.x + ctx.clip.w);
            float y1 = std::min(clip.y + clip.h, ctx.clip.y + ctx.clip.h);
            clip = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
        if (clip.w > 0 && clip.h > 0) {
            r.SetClip(&clip);
            drawWhole(px);
        }
        // Restored even when nothing was drawn, since later elements rely on the context's clip.
        r.SetClip(ctx.clipped ? &ctx.clip : nullptr);
    }
}

} // namespace rw::ui
