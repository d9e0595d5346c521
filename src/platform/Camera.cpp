/*
 * Converts between world, viewport and window coordinates, with viewport space as the step between
 * the other two. Enabled cameras sit in a shared list whose last entry is the main one, so
 * disabling it hands the role back to the camera enabled before it.
 */
#include "platform/Camera.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include <algorithm>
#include <vector>

namespace rw {

namespace {
constexpr float kAspect = 1334.f / 750.f; // the game area is always letterboxed to this

std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> v;
    return v;
}

Rect CurrentArea() {
    if (App* app = App::current(); app && app->ok()) return app->renderer().gameArea();
    return {0, 0, 1334, 750};
}
} // namespace

Camera::~Camera() {
    // Leaves no dangling pointer in the list, even if the camera was never disabled.
    OnDisable();
}

Camera* Camera::main() {
    return enabledCameras().empty() ? nullptr : enabledCameras().back();
}

void Camera::OnEnable() {
    auto& v = enabledCameras();
    // Removing first avoids duplicates and moves a re-enabled camera to the end.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    v.push_back(this);
}

void Camera::OnDisable() {
    auto& v = enabledCameras();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

float Camera::viewWidth() const {
    return viewHeight() * kAspect;
}

float Camera::pixelsPerWorldUnit() const {
    // 750 pixels over 7.5 units gives 100.
    return CurrentArea().h / viewHeight();
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    Vec2 c = transform().position();
    return {(world.x - c.x) / viewWidth() + 0.5f, (world.y - c.y) / viewHeight() + 0.5f};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 v) const {
    Vec2 c = transform().position();
    return {c.x + (v.x - 0.5f) * viewWidth(), c.y + (v.y - 0.5f) * viewHeight()};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    Rect a = CurrentArea();
    Vec2 v = WorldToViewportPoint(world);
    // y is flipped: viewport 1 lands on the area's top edge, a.y.
    return {a.x + v.x * a.w, a.y + (1.f - v.y) * a.h};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Rect a = CurrentArea();
    Vec2 v{(screen.x - a.x) / a.w, 1.f - (screen.y - a.y) / a.h};
    return ViewportToWorldPoint(v);
}

} // namespace rw
