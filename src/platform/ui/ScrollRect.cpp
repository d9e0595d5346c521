/*
 * Scrolls a content rectangle vertically behind a viewport, keeping the offset in the content's
 * own anchoredPosition.y. Drags go through SetScrollPosition, which clamps, and also build up a
 * velocity that LateUpdate spends once the drag is released.
 */
#include "platform/ui/ScrollRect.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include <algorithm>
#include <cmath>

namespace rw::ui {

float ScrollRect::scrollPosition() const {
    return content ? content->anchoredPosition.y : 0.f;
}

float ScrollRect::maxScroll() const {
    auto* view = gameObject()->GetComponent<RectTransform>();
    if (!content || !view) return 0.f;
    return std::max(0.f, content->size().y - view->size().y);
}

void ScrollRect::SetScrollPosition(float y) {
    if (!content) return;
    content->anchoredPosition.y = std::clamp(y, 0.f, maxScroll());
}

// With 500 units of content in a 300 unit viewport, position 50 gives 1 - 50 / 200 = 0.75; content
// that fits counts as at the top.
float ScrollRect::verticalNormalizedPosition() const {
    float m = maxScroll();
    return m <= 0 ? 1.f : 1.f - scrollPosition() / m;
}

void ScrollRect::OnDrag(float dy, float seconds) {
    dragging_ = true;
    ScrollBy(dy);
    // Averaged to smooth uneven reports: from rest, 10 units in 0.02 s gives 250, the same again
    // 375.
    if (seconds > 0) velocity_ = 0.5f * velocity_ + 0.5f * dy / seconds;
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime;
    if (!dragging_ && velocity_ != 0.f && decelerationRate > 0.f && dt > 0.f) {
        float before = scrollPosition();
        ScrollBy(velocity_ * dt);
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_) < 5.f || scrollPosition() == before) velocity_ = 0; // stopped or at an end
    } else if (decelerationRate <= 0.f) {
        velocity_ = 0;
    }
    // The content can shrink (items removed): keep it inside the range.
    SetScrollPosition(scrollPosition());
}

} // namespace rw::ui
