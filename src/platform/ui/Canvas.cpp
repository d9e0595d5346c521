/*
 * Keeps the list of live canvases, converts between window pixels and canvas units, and draws each
 * canvas's tree. Awake registers a canvas and installs the input hooks; ActiveCanvases gives the
 * sorted list that raycasts walk from the top. DrawNode recurses with its DrawContext passed by
 * value, so a node's alpha and clip reach its subtree but not its siblings.
 */
#include "platform/ui/Canvas.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include <algorithm>

namespace rw::ui {

namespace {
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> r;
    return r;
}
long nextCreation = 0;

// Rects that merely touch do not intersect: spans 0..100 and 100..150 give width 0, hence false.
bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    out = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    return out.w > 0 && out.h > 0;
}
} // namespace

void Canvas::Awake() {
    creation_ = nextCreation++;
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    registry().push_back(this);
    EventSystem::Install();
    FocusNavigator::Install();
}

void Canvas::OnDestroy() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Canvas::~Canvas() {
    // Takes the pointer out of the registry even if OnDestroy was not called before; a second
    // removal finds nothing and does no harm. The qualified name makes the call non-virtual.
    Canvas::OnDestroy();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : registry())
        if (c->IsActiveAndEnabled() && !c->gameObject()->isDestroyed()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creation_ < b->creation_;
    });
    return out;
}

DrawContext Canvas::CurrentContext() {
    DrawContext ctx;
    if (App* app = App::current()) {
        ctx.area = app->renderer().gameArea();
        ctx.scale = app->renderer().canvasScale();
    } else {
        ctx.area = {0, 0, kWidth, kHeight};
    }
    // ScreenToCanvas divides by the scale, so it must not be zero.
    if (ctx.scale <= 0) ctx.scale = 1;
    return ctx;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) {
    DrawContext ctx = CurrentContext();
    // Window y grows downwards and canvas y upwards. With the area at (0, 50) and scale 2, pixel
    // (200, 150) becomes x = 100, y = 750 - 50 = 700.
    return {(screen.x - ctx.area.x) / ctx.scale, kHeight - (screen.y - ctx.area.y) / ctx.scale};
}

Rect Canvas::CanvasToScreen(const Rect& canvasRect) {
    return CurrentContext().ToPixels(canvasRect);
}

void Canvas::Draw(Renderer& r) {
    DrawContext ctx;
    ctx.area = r.gameArea();
    ctx.scale = r.canvasScale() > 0 ? r.canvasScale() : 1.f;
    DrawNode(gameObject(), r, ctx, true);
    // A ScrollRect on the root would leave its clip set, which would cut the focus highlight.
    r.SetClip(nullptr);
    FocusNavigator::DrawHighlight(this, r, ctx);
}

void Canvas::DrawNode(GameObject* go, Renderer& r, DrawContext ctx, bool root) {
    if (!go->activeSelf() || go->isDestroyed()) return;
    if (!root && go->GetComponent<Canvas>()) return; // a nested canvas draws itself
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) ctx.alpha *= g->alpha;
    if (ctx.alpha <= 0.f) return;
    // The node's own graphics come before its ScrollRect narrows the clip, so only the children
    // are cut to the view.
    for (auto& c : go->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) g->DrawGraphic(r, ctx);
    if (auto* sr = go->GetComponent<ScrollRect>(); sr && sr->enabled() && sr->clipContent) {
        if (auto* rt = go->GetComponent<RectTransform>()) {
            Rect view = ctx.ToPixels(rt->CanvasRect());
            Rect clip = view;
            // Nested views clip to their overlap; when that is empty no child could show.
            if (ctx.clipped && !Intersect(view, ctx.clip, clip)) return;
            ctx.clipped = true;
            ctx.clip = clip;
        }
    }
    if (ctx.clipped) r.SetClip(&ctx.clip);
    for (GameObject* child : go->transform.children()) {
        DrawNode(child, r, ctx, false);
        // The child may have left a narrower clip in the renderer, so this level's is put back
        // before the next sibling.
        if (ctx.clipped)
            r.SetClip(&ctx.clip);
        else
            r.SetClip(nullptr);
    }
}

} // namespace rw::ui
