#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw::ui {

// Places the active children in rows of `columns` cells from the top-left corner, each child
// sized to cellSize. With fitHeight the object's own height follows the rows (scroll content).
class GridLayoutGroup : public Component {
public:
    Vec2 cellSize{100.f, 100.f};
    Vec2 spacing{0.f, 0.f};
    int columns = 1;
    float paddingLeft = 0, paddingTop = 0, paddingBottom = 0;
    bool fitHeight = false;

    void Layout();
    void Start() override { Layout(); }
    void LateUpdate() override { Layout(); }
};

} // namespace rw::ui
