#include "platform/ui/ScrollRect.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include <algorithm>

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

float ScrollRect::verticalNormalizedPosition() const {
    float m = maxScroll();
    return m <= 0 ? 1.f : 1.f - scrollPosition() / m;
}

// The content can shrink (items removed): keep it inside the range.
void ScrollRect::LateUpdate() {
    SetScrollPosition(scrollPosition());
}

} // namespace rw::ui
