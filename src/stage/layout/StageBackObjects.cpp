/*
 * Aligns a background group once, at start, with an interface marker by converting the marker's
 * centre from canvas to screen to world coordinates.
 */
#include "stage/layout/StageBackObjects.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace rw {

void StageBackObjects::Start() {
    GameObject* marker = Scene::Current().FindWithTag(kMarkerTag);
    Camera* cam = Camera::main();
    if (!marker || !cam) return;
    auto* rect = marker->GetComponent<ui::RectTransform>();
    if (!rect) return;
    Rect c = rect->CanvasRect();
    Rect screen = ui::Canvas::CanvasToScreen({c.x + c.w / 2.f, c.y + c.h / 2.f, 0.f, 0.f});
    Vec2 world = cam->ScreenToWorldPoint({screen.x, screen.y});
    Vec2 p = transform().position();
    // Only the height is taken over; without a marker, rectangle or camera the group stays where
    // it was placed.
    transform().SetPosition({p.x, world.y});
}

} // namespace rw
