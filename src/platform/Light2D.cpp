/*
 * Builds the light as a fan of coloured triangles, renders it into a temporary texture and reads
 * the pixels back into a sprite, which Draw() adds to the picture each frame. Draw() describes the
 * wanted look in a CacheKey and calls Rebuild() when that differs from the cached one or no valid
 * sprite exists. Sizes are in screen pixels, so a change of camera zoom also causes a rebuild.
 */
#include "platform/Light2D.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace rw {

namespace {
constexpr float kDeg = 3.14159265358979f / 180.f;

Uint8 To8(float v) {
    return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}
} // namespace

void Light2D::Rebuild(Renderer& r, const CacheKey& key) {
    cache_.key = key;
    cache_.sprite = {};
    const float radius = key.radius;
    const float angle = key.angle;
    const float half = angle * 0.5f * kDeg;
    const float mid = key.mid;
    const bool round = angle >= 360.f;
    // One step per 6 degrees but at least 8: a 60 degree cone gets 10, a full circle 60.
    const int steps = std::max(8, int(angle / 6.f));
    auto rgba = [&](float a) {
        return SDL_Color{To8(color.r), To8(color.g), To8(color.b), To8(a * color.a)};
    };
    // Vertices around the centre (0, 0): an inner ring at 40 % of the range, the outer ring
    // (transparent).
    std::vector<SDL_Vertex> v;
    v.push_back({{0, 0}, rgba(intensity), {0, 0}});
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / steps;
        float a = mid - half + 2 * half * t;
        float edge = round ? 1.f : std::min(t, 1 - t) * 2.f; // 0 at the sides, 1 in the middle
        // At t = 0.1 edge is 0.2; with a softness of 0.3 w is 0.67, which the smoothstep below
        // turns into 0.74. Zero softness skips the division.
        float w = edgeSoftness <= 0 ? 1.f : std::clamp(edge / edgeSoftness, 0.f, 1.f);
        w = w * w * (3 - 2 * w);
        float dx = std::cos(a), dy = -std::sin(a); // window y grows down
        v.push_back({{dx * radius * 0.4f, dy * radius * 0.4f}, rgba(intensity * 0.5f * w), {0, 0}});
        v.push_back({{dx * radius, dy * radius}, rgba(0.f), {0, 0}});
    }
    std::vector<int> idx;
    for (int i = 0; i < steps; ++i) {
        // Vertex 0 is the centre, then inner and outer points alternate: step 0 uses 1, 2, 3, 4.
        // Each step makes one triangle to the centre and two between the rings.
        int in0 = 1 + 2 * i, out0 = in0 + 1, in1 = in0 + 2, out1 = in0 + 3;
        idx.insert(idx.end(), {0, in0, in1, in0, out0, out1, in0, out1, in1});
    }
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const SDL_Vertex& p : v) {
        x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
    }
    // Rounding outwards plus one spare pixel keeps the edges inside: -100.5 to 100.5 gives left =
    // -101 and a width of 203. The shift moves the shape to the texture's origin, and the cached
    // offset undoes it when drawing.
    const int left = int(std::floor(x0)), top = int(std::floor(y0));
    const int w = int(std::ceil(x1)) - left + 1, h = int(std::ceil(y1)) - top + 1;
    for (SDL_Vertex& p : v)
        p.position.x -= float(left), p.position.y -= float(top);
    // The triangles are drawn once into a texture of their own; each frame adds that texture.
    SDL_Renderer* sdl = r.sdl();
    SDL_Rect clip;
    SDL_RenderGetClipRect(sdl, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(sdl);
    SDL_Texture* target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    Image img(w, h);
    bool ok = target && SDL_SetRenderTarget(sdl, target) == 0;
    if (ok) {
        SDL_RenderSetClipRect(sdl, nullptr);
        // Without blending, colour and alpha land in the texture unchanged. Blending would already
        // multiply the colour by alpha, and the additive draw would then do so a second time.
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
        ok = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) == 0;
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    }
    if (target) SDL_DestroyTexture(target);
    SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr); // the target switch dropped it
    if (!ok) {
        Log::WarnOnce(std::string("Light2D: cannot draw the light: ") + SDL_GetError());
        // The sprite stays invalid, so the next Draw() tries again even with the same key.
        return;
    }
    cache_.sprite = Sprite::FromImage(std::move(img));
    cache_.offset = {float(left), float(top)};
}

void Light2D::Draw(Renderer& r) {
    Camera* cam = Camera::main();
    if (!cam || intensity <= 0.f || range <= 0.f || spotAngle <= 0.f) return;
    // Whatever Rebuild() reads from the light must be part of this key, or a change would keep
    // showing the old picture. The position is left out, so moving a light costs no rebuild.
    CacheKey key{range * cam->pixelsPerWorldUnit(),
                 std::min(spotAngle, 360.f),
                 (direction + transform().rotation()) * kDeg,
                 color,
                 intensity,
                 edgeSoftness};
    if (!(key == cache_.key) || !cache_.sprite.valid()) Rebuild(r, key);
    if (!cache_.sprite.valid()) return;
    const Vec2 c = cam->WorldToScreenPoint(transform().position());
    const Sprite& s = cache_.sprite;
    // The cone stays inside the letterboxed game area like the rest of the world.
    const Rect* before = r.clip();
    Rect saved = before ? *before : Rect{};
    Rect area = r.gameArea();
    if (!before) r.SetClip(&area);
    r.DrawSprite(s, Rect{c.x + cache_.offset.x, c.y + cache_.offset.y, float(s.w), float(s.h)},
                 Color::White(), false, false, 0.f, BlendMode::Additive);
    r.SetClip(before ? &saved : nullptr);
}

} // namespace rw
