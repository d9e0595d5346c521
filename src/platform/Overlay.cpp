/*
 * Draws a tint or stretched sprite, and lists overlays from Awake() to their destruction so that
 * InputBlocked() can search them without a scene.
 */
#include "platform/Overlay.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include <algorithm>
#include <vector>

namespace rw {

namespace {
std::vector<Overlay*>& registry() {
    static std::vector<Overlay*> r;
    return r;
}
} // namespace

void Overlay::Awake() {
    registry().push_back(this);
}

void Overlay::OnDestroy() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Overlay::~Overlay() {
    // Repeats the removal for an overlay destroyed without OnDestroy(); erasing an absent pointer
    // does nothing, so the registry never keeps a dead one.
    Overlay::OnDestroy();
}

bool Overlay::InputBlocked() {
    for (Overlay* o : registry())
        if (o->blocksInput && o->color.a > 0.f && o->IsActiveAndEnabled() && !o->gameObject()->isDestroyed())
            return true;
    return false;
}

void Overlay::Draw(Renderer& r) {
    if (color.a <= 0.f) return;
    Rect dst = coverWindow ? Rect{0, 0, float(r.width()), float(r.height())} : r.gameArea();
    if (sprite.valid())
        r.DrawSprite(sprite, dst, color);
    else
        r.FillRect(dst, color);
}

} // namespace rw
