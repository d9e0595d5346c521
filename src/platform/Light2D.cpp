#include "platform/Light2D.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace rw {

void Light2D::Draw(Renderer& r) {
    Camera* cam = Camera::main();
    if (!cam || intensity <= 0.f || range <= 0.f || spotAngle <= 0.f) return;
    const Vec2 c = cam->WorldToScreenPoint(transform().position());
    const float radius = range * cam->pixelsPerWorldUnit();
    const float kDeg = 3.14159265358979f / 180.f;
    const float angle = std::min(spotAngle, 360.f);
    const float half = angle * 0.5f * kDeg;
    const float mid = (direction + transform().rotation()) * kDeg;
    const bool round = angle >= 360.f;
    const int steps = std::max(8, int(angle / 6.f));

    auto rgba = [&](float a) {
        auto b = [](float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
        return SDL_Color{b(color.r), b(color.g), b(color.b), b(a * color.a)};
    };
    // Vertices: centre, an inner ring at 40 % of the range, the outer ring (transparent).
    std::vector<SDL_Vertex> v;
    v.push_back({{c.x, c.y}, rgba(intensity), {0, 0}});
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / steps;
        float a = mid - half + 2 * half * t;
        float edge = round ? 1.f : std::min(t, 1 - t) * 2.f; // 0 at the sides, 1 in the middle
        float w = edgeSoftness <= 0 ? 1.f : std::clamp(edge / edgeSoftness, 0.f, 1.f);
        w = w * w * (3 - 2 * w);
        float dx = std::cos(a), dy = -std::sin(a); // window y grows down
        v.push_back(
            {{c.x + dx * radius * 0.4f, c.y + dy * radius * 0.4f}, rgba(intensity * 0.5f * w), {0, 0}});
        v.push_back({{c.x + dx * radius, c.y + dy * radius}, rgba(0.f), {0, 0}});
    }
    std::vector<int> idx;
    for (int i = 0; i < steps; ++i) {
        int in0 = 1 + 2 * i, out0 = in0 + 1, in1 = in0 + 2, out1 = in0 + 3;
        idx.insert(idx.end(), {0, in0, in1, in0, out0, out1, in0, out1, in1});
    }
    // The cone stays inside the letterboxed game area like the rest of the world.
    const Rect* before = r.clip();
    Rect saved = before ? *before : Rect{};
    Rect area = r.gameArea();
    if (!before) r.SetClip(&area);
    SDL_SetRenderDrawBlendMode(r.sdl(), SDL_BLENDMODE_ADD);
    SDL_RenderGeometry(r.sdl(), nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
    SDL_SetRenderDrawBlendMode(r.sdl(), SDL_BLENDMODE_BLEND);
    r.SetClip(before ? &saved : nullptr);
}

} // namespace rw
