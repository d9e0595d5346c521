/*
 * Recomputes the cells from scratch on Start and every LateUpdate, so a hidden or destroyed child
 * leaves no gap.
 */
#include "platform/ui/GridLayoutGroup.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include <algorithm>

namespace rw::ui {

void GridLayoutGroup::Layout() {
    const int cols = std::max(1, columns);
    int index = 0;
    for (GameObject* child : gameObject()->transform.children()) {
        if (!child->activeSelf() || child->isDestroyed()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        // With 3 columns, index 4 is column 1, row 1.
        int col = index % cols, row = index / cols;
        rt->anchorMin = rt->anchorMax = {0.f, 1.f};
        rt->sizeDelta = cellSize;
        // The pivot terms put the child's corner, not its pivot, on the cell's corner; y is
        // negative because it runs up.
        rt->anchoredPosition = {
            paddingLeft + col * (cellSize.x + spacing.x) + rt->pivot.x * cellSize.x,
            -(paddingTop + row * (cellSize.y + spacing.y) + (1 - rt->pivot.y) * cellSize.y)};
        ++index;
    }
    if (fitHeight) {
        if (auto* own = gameObject()->GetComponent<RectTransform>()) {
            // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
            int rows = (index + cols - 1) / cols;
            float h = paddingTop + paddingBottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
            own->sizeDelta.y = h; // content anchored by its top (equal y anchors)
        }
    }
}

} // namespace rw::ui
