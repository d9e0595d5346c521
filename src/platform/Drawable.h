#pragma once
#include "platform/Component.h"

namespace rw {

class Renderer;

// Anything drawn each frame. The app draws active, enabled drawables sorted by layer, then
// sort order, then creation order.
class Drawable : public Component {
public:
    enum Layer : int { kWorld = 0, kLight = 50, kUi = 100, kOverlay = 1000 };
    virtual int drawLayer() const = 0;
    virtual int sortOrder() const { return 0; }
    virtual void Draw(Renderer& r) = 0;
};

} // namespace rw
