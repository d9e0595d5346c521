#pragma once
#include "platform/Component.h"

namespace rw::ui {

class RectTransform;

// Vertical scroll view: the object's own rectangle is the viewport (children drawn clipped to
// it), `content` a child anchored to the viewport's top whose height is the scrollable extent.
// Dragging and the mouse wheel move the content, clamped to [0, content - viewport].
class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    float wheelStep = 60.f; // canvas units per wheel notch
    bool clipContent = true;

    float scrollPosition() const; // 0 = top, grows downwards
    float maxScroll() const;
    void SetScrollPosition(float y);
    void ScrollBy(float dy) { SetScrollPosition(scrollPosition() + dy); }
    void ScrollToTop() { SetScrollPosition(0); }
    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;

    void LateUpdate() override;
};

} // namespace rw::ui
