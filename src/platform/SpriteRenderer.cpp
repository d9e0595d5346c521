#include "platform/SpriteRenderer.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include <algorithm>
#include <cmath>

namespace rw {

namespace {
// World size of the sprite and its pivot measured from the lower-left corner (y up), with
// flips (and negative scales, which mirror the same way) applied.
struct Footprint {
    float w, h, px, py;
    bool fx, fy;
};
Footprint Measure(const Sprite& s, Vec2 scale, bool flipX, bool flipY) {
    Footprint f;
    f.w = s.w / s.pixelsPerUnit * std::fabs(scale.x);
    f.h = s.h / s.pixelsPerUnit * std::fabs(scale.y);
    f.fx = flipX != (scale.x < 0);
    f.fy = flipY != (scale.y < 0);
    f.px = (f.fx ? 1.f - s.pivotX : s.pivotX) * f.w;
    f.py = (f.fy ? 1.f - s.pivotY : s.pivotY) * f.h;
    return f;
}
} // namespace

void SpriteRenderer::Draw(Renderer& r) {
    Camera* cam = Camera::main();
    if (!cam || !sprite.valid() || color.a <= 0.f) return;
    const Transform& t = transform();
    Footprint f = Measure(sprite, t.lossyScale(), flipX, flipY);
    float k = cam->pixelsPerWorldUnit();
    if (f.w <= 0.f || f.h <= 0.f) return;
    // On screen y runs down: the pivot sits (h - py) below the top edge.
    Vec2 pivot{f.px * k, (f.h - f.py) * k};
    Vec2 at = cam->WorldToScreenPoint(t.position());
    Rect dst{at.x - pivot.x, at.y - pivot.y, f.w * k, f.h * k};
    float angle = -t.rotation(); // transform turns counter-clockwise, the screen clockwise
    r.DrawSprite(sprite, dst, color, f.fx, f.fy, angle, additive ? BlendMode::Additive : BlendMode::Alpha,
                 &pivot);
}

Rect SpriteRenderer::bounds() const {
    const Transform& t = transform();
    if (!sprite.valid()) return {t.position().x, t.position().y, 0, 0};
    Footprint f = Measure(sprite, t.lossyScale(), flipX, flipY);
    float w = f.w, h = f.h, px = f.px, py = f.py;
    Vec2 p = t.position();
    Rect local{p.x - px, p.y - py, w, h};
    float deg = t.rotation();
    if (deg == 0.f) return local;
    // Axis-aligned box of the rotated rectangle.
    float rad = deg * 3.14159265358979f / 180.f, c = std::cos(rad), s = std::sin(rad);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 k : {Vec2{local.x, local.y}, Vec2{local.x + w, local.y}, Vec2{local.x, local.y + h},
                   Vec2{local.x + w, local.y + h}}) {
        Vec2 d = k - p;
        Vec2 q{p.x + d.x * c - d.y * s, p.y + d.x * s + d.y * c};
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        maxX = std::max(maxX, q.x);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace rw
