#include "platform/SpriteRenderer.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include <algorithm>
#include <cmath>

namespace rw {

void SpriteRenderer::Draw(Renderer& r) {
    Camera* cam = Camera::main();
    if (!cam || !sprite.valid() || color.a <= 0.f) return;
    const Transform& t = transform();
    Vec2 scale = t.lossyScale();
    float ppw = cam->pixelsPerWorldUnit();
    // Size on screen; a negative scale mirrors like a flip.
    float w = sprite.w / sprite.pixelsPerUnit * std::fabs(scale.x) * ppw;
    float h = sprite.h / sprite.pixelsPerUnit * std::fabs(scale.y) * ppw;
    if (w <= 0.f || h <= 0.f) return;
    bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    // The pivot stays under the transform's position; a flip mirrors it too.
    float px = (fx ? 1.f - sprite.pivotX : sprite.pivotX) * w;
    float py = (fy ? sprite.pivotY : 1.f - sprite.pivotY) * h;
    Vec2 at = cam->WorldToScreenPoint(t.position());
    Rect dst{at.x - px, at.y - py, w, h};
    Vec2 pivot{px, py};
    float angle = -t.rotation(); // transform turns counter-clockwise, the screen clockwise
    r.DrawSprite(sprite, dst, color, fx, fy, angle, additive ? BlendMode::Additive : BlendMode::Alpha,
                 &pivot);
}

Rect SpriteRenderer::bounds() const {
    if (!sprite.valid()) return {transform().position().x, transform().position().y, 0, 0};
    const Transform& t = transform();
    Vec2 scale = t.lossyScale();
    float w = sprite.w / sprite.pixelsPerUnit * std::fabs(scale.x);
    float h = sprite.h / sprite.pixelsPerUnit * std::fabs(scale.y);
    bool fx = flipX != (scale.x < 0), fy = flipY != (scale.y < 0);
    float px = (fx ? 1.f - sprite.pivotX : sprite.pivotX) * w;
    float py = (fy ? 1.f - sprite.pivotY : sprite.pivotY) * h;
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
