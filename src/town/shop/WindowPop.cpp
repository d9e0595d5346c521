/*
 * Plays a window's opening jump through a component added on the first call.
 */
#include "town/shop/WindowPop.h"

#include "platform/GameObject.h"
#include "platform/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace rw {

void WindowPop::Pop(ui::RectTransform* rt) {
    if (!rt) return;
    auto* pop = rt->gameObject()->GetComponent<WindowPop>();
    if (!pop) {
        pop = rt->gameObject()->AddComponent<WindowPop>();
        // Read only once, before any jump has moved the window.
        pop->rest_ = rt->anchoredPosition;
    }
    // Stopped first, or the old jump would keep moving the window against the new one.
    if (pop->jump_) pop->jump_->Kill();
    rt->anchoredPosition = pop->rest_;
    pop->jump_ = tween::AnchorJump(rt, pop->rest_, 30.f, 1, 0.3f);
}

} // namespace rw
