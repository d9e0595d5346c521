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
    // After a flick the content glides on, slowing to this share of its speed per second
    // (real time, so lists in a paused game still glide). 0 = no gliding.
    float decelerationRate = 0.135f;

    float scrollPosition() const; // 0 = top, grows downwards
    float maxScroll() const;
    void SetScrollPosition(float y);
    void ScrollBy(float dy) { SetScrollPosition(scrollPosition() + dy); }
    void ScrollToTop() { SetScrollPosition(0); }
    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;

    // The event system reports drags (canvas units over real seconds) and releases.
    void OnDrag(float dy, float seconds);
    void OnRelease() { dragging_ = false; }
    void StopGliding() { velocity_ = 0; }
    float velocity() const { return velocity_; }

    void LateUpdate() override;

private:
    float velocity_ = 0;
    bool dragging_ = false;
};

} // namespace rw::ui
