/*
 * Converts the device's safe area from pixels to anchor fractions and sets them on the
 * RectTransform beside it, once on Awake or whenever ApplySafeArea is called.
 */
#include "shell/SafeAreaBounds.h"

#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace rw {

SafeAreaBounds::Anchors SafeAreaBounds::ComputeAnchors(const Rect& safeArea, Vec2 screen) {
    // Without a usable screen size, the full parent is used instead of dividing by zero.
    if (screen.x <= 0.f || screen.y <= 0.f) return {{0.f, 0.f}, {1.f, 1.f}};
    return {{safeArea.x / screen.x, safeArea.y / screen.y},
            {(safeArea.x + safeArea.w) / screen.x, (safeArea.y + safeArea.h) / screen.y}};
}

void SafeAreaBounds::Awake() {
    target = gameObject()->GetComponent<ui::RectTransform>();
    ApplySafeArea();
}

void SafeAreaBounds::ApplySafeArea() {
    if (!target) return;
    Vec2 screen = Device::ScreenSize();
    // The device reports the area with y growing downwards; anchors count from the bottom.
    Rect area = Device::SafeArea();
    // With a height of 1000, an area at y 60 and 920 high ends at 980, so it starts 20 above the
    // bottom.
    Rect fromBottom{area.x, screen.y - (area.y + area.h), area.w, area.h};
    Anchors a = ComputeAnchors(fromBottom, screen);
    target->SetAnchors(a.min, a.max);
}

} // namespace rw
