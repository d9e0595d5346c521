/*
 * Works out where an element lies from its anchors, pivot and scale. Nothing is cached: size and
 * CanvasRect run ComputeFrame, which recurses up through the parents, so a change to an ancestor
 * counts at the next query. Rectangles stay unscaled on the way down, with scale and offset
 * carried beside them until Map applies both.
 */
#include "platform/ui/RectTransform.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include <cmath>

namespace rw::ui {

Rect RectTransform::Frame::Map(const Rect& r) const {
    // A negative scale swaps the edges, so min and abs keep the size positive: x 10, w 20 at scale
    // -1 gives x -30, w 20.
    float x0 = r.x * sx + ox, x1 = (r.x + r.w) * sx + ox;
    float y0 = r.y * sy + oy, y1 = (r.y + r.h) * sy + oy;
    return {std::fmin(x0, x1), std::fmin(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
}

RectTransform* RectTransform::parentRect() const {
    // Looks at the direct parent alone; on nullptr ComputeFrame uses the whole canvas area.
    GameObject* p = gameObject()->transform.parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (GameObject* g = gameObject(); g; g = g->transform.parent())
        if (auto* c = g->GetComponent<Canvas>()) return c;
    return nullptr;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    Frame parent;
    GameObject* go = gameObject();
    if (go->GetComponent<Canvas>()) {
        parent.local = {0, 0, Canvas::kWidth, Canvas::kHeight};
        return parent; // a canvas always covers the whole reference area
    }
    if (RectTransform* pr = parentRect())
        parent = pr->ComputeFrame();
    else
        parent.local = {0, 0, Canvas::kWidth, Canvas::kHeight};

    const Rect& P = parent.local;
    Vec2 amin{P.x + anchorMin.x * P.w, P.y + anchorMin.y * P.h};
    Vec2 amax{P.x + anchorMax.x * P.w, P.y + anchorMax.y * P.h};
    // With anchors 0 and 1 in a parent 400 wide, a sizeDelta of -20 gives 380; with equal anchors
    // sizeDelta is the size itself.
    float w = amax.x - amin.x + sizeDelta.x, h = amax.y - amin.y + sizeDelta.y;
    Vec2 pivotPos{amin.x + (amax.x - amin.x) * pivot.x + anchoredPosition.x,
                  amin.y + (amax.y - amin.y) * pivot.y + anchoredPosition.y};
    Frame f;
    f.local = {pivotPos.x - pivot.x * w, pivotPos.y - pivot.y * h, w, h};
    Vec2 s = go->transform.localScale;
    f.sx = s.x * parent.sx;
    f.sy = s.y * parent.sy;
    // This offset keeps the pivot still while scaling: pivot 100 at scale 2 gives -100, and 100 *
    // 2 - 100 is 100 again.
    f.ox = pivotPos.x * (1 - s.x) * parent.sx + parent.ox;
    f.oy = pivotPos.y * (1 - s.y) * parent.sy + parent.oy;
    return f;
}

Vec2 RectTransform::size() const {
    Frame f = ComputeFrame();
    return {f.local.w, f.local.h};
}

Rect RectTransform::CanvasRect() const {
    Frame f = ComputeFrame();
    return f.Map(f.local);
}

void RectTransform::Stretch(float left, float right, float top, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    // Uneven margins shift the centre: left 30 and right 10 move it right by 10.
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

} // namespace rw::ui
