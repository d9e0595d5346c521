/*
 * Converts a world point to canvas units through the main camera and places a text there, relative
 * to the text's parent rectangle.
 */
#include "stage/effects/FloatingTextPlacer.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rw {

Vec2 FloatingTextPlacer::WorldToCanvas(Vec2 worldPoint) {
    Camera* cam = Camera::main();
    // Without a main camera the result is the canvas origin.
    if (!cam) return {};
    return ui::Canvas::ScreenToCanvas(cam->WorldToScreenPoint(worldPoint));
}

void FloatingTextPlacer::Place(GameObject* textObj, GameObject* layer, Vec2 worldPoint,
                               const std::string& text) {
    if (!textObj) return;
    // Done before the position is worked out, because parentRect below must refer to the new
    // parent.
    if (layer) textObj->transform.SetParent(layer);
    if (auto* label = textObj->GetComponent<ui::Text>()) label->SetText(text);
    auto* rect = textObj->GetComponent<ui::RectTransform>();
    if (!rect) return;
    Vec2 c = WorldToCanvas(worldPoint);
    Rect parent{0, 0, ui::Canvas::kWidth, ui::Canvas::kHeight};
    if (auto* pr = rect->parentRect()) parent = pr->CanvasRect();
    // With both anchors at the parent's lower left corner, the position is an offset from there.
    // Canvas point (500, 300) in a layer at (100, 50) becomes (400, 250).
    rect->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect->anchoredPosition = {c.x - parent.x, c.y - parent.y};
}

} // namespace rw
