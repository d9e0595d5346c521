#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw {

namespace ui {
class RectTransform;
}

// Shrinks the UI rectangle it sits on to the device's safe area, once, when created: the
// controls laid out inside stay clear of notches, rounded corners and gesture bars.
class SafeAreaBounds : public Component {
public:
    struct Anchors {
        Vec2 min, max;
    };
    // safeArea in screen pixels with the origin at the bottom-left, screen = W x H pixels.
    static Anchors ComputeAnchors(const Rect& safeArea, Vec2 screen);

    void Awake() override;
    void ApplySafeArea();

    ui::RectTransform* target = nullptr;
};

} // namespace rw
