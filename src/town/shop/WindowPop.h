#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Tween.h"

namespace rw {
namespace ui {
class RectTransform;
}

// The one-jump "pop" of a window opening. It remembers where the window rests, so a window
// reopened during its pop starts again from there instead of landing where the jump was.
class WindowPop : public Component {
public:
    static void Pop(ui::RectTransform* rt);

private:
    Vec2 rest_{};
    TweenPtr jump_;
};

} // namespace rw
