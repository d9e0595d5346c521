/*
 * Turns pointer events into presses, clicks and list scrolling. For each pointer id, a
 * PointerState keeps the button and list found on Down until Up erases it. Raycast finds the
 * topmost graphic, and HandlerAbove climbs from there to the component that reacts.
 */
#include "platform/ui/EventSystem.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Overlay.h"
#include "platform/Time.h"
#include "platform/ui/ButtonBase.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include <cmath>
#include <map>

namespace rw::ui {

namespace {

struct PointerState {
    // Weak, because the button or list may be destroyed while the pointer is down; each use checks
    // get() for null.
    Weak<ButtonBase> pressed;
    Weak<ScrollRect> scroll;
    Vec2 start{}, last{};
    bool dragging = false;
};

std::map<int, PointerState>& pointers() {
    static std::map<int, PointerState> p;
    return p;
}

// Searches in the reverse of Canvas::DrawNode's order, last child first and children before the
// node itself, so what was drawn last is hit first.
Graphic* RaycastNode(GameObject* go, Vec2 p, bool root) {
    if (!go->activeSelf() || go->isDestroyed()) return nullptr;
    if (!root && go->GetComponent<Canvas>()) return nullptr;
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return nullptr;
    // Outside a clipping view the children are skipped, but the node's own graphics are still
    // tested, as they are not clipped by it.
    bool inside = true;
    if (auto* sr = go->GetComponent<ScrollRect>(); sr && sr->enabled() && sr->clipContent)
        if (auto* rt = go->GetComponent<RectTransform>()) inside = rt->CanvasRect().Contains(p);
    if (inside) {
        const auto& kids = go->transform.children();
        for (size_t i = kids.size(); i-- > 0;)
            if (Graphic* g = RaycastNode(kids[i], p, false)) return g;
    }
    const auto& comps = go->components();
    for (size_t i = comps.size(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(comps[i].get());
        if (!g || !g->enabled() || !g->raycastTarget) continue;
        if (RectTransform* rt = g->rectTransform(); rt && rt->CanvasRect().Contains(p)) return g;
    }
    return nullptr;
}

template <class T> T* HandlerAbove(Graphic* g) {
    for (GameObject* o = g ? g->gameObject() : nullptr; o; o = o->transform.parent()) {
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Keeps a second finger from pressing a button the first still holds, which could click it twice.
bool HeldByAnother(ButtonBase* b, int id) {
    for (auto& [pid, st] : pointers())
        if (pid != id && st.pressed.get() == b) return true;
    return false;
}

} // namespace

void EventSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    App::AddPhaseHook(App::Phase::Input, [] { ProcessInput(); });
}

void EventSystem::Reset() {
    pointers().clear();
}

Graphic* EventSystem::Raycast(Vec2 p) {
    auto canvases = Canvas::ActiveCanvases();
    for (size_t i = canvases.size(); i-- > 0;)
        if (Graphic* g = RaycastNode(canvases[i]->gameObject(), p, true)) return g;
    return nullptr;
}

void EventSystem::ProcessInput() {
    for (const PointerEvent& e : Input::PointerEvents()) {
        Vec2 p = Canvas::ScreenToCanvas(e.screen);
        // Drops a Move or Up whose Down is not on record, as after a Reset in mid-press.
        if (e.phase != PointerPhase::Down && e.phase != PointerPhase::Wheel && !pointers().count(e.id))
            continue;
        PointerState& st = pointers()[e.id];
        switch (e.phase) {
        case PointerPhase::Down: {
            st = PointerState{};
            st.start = st.last = p;
            // The entry stays, but without button or list, so the rest of this gesture does
            // nothing even if the block ends meanwhile.
            if (Overlay::InputBlocked()) break;
            Graphic* hit = Raycast(p);
            if (auto* b = HandlerAbove<ButtonBase>(hit); b && b->interactable() && !HeldByAnother(b, e.id)) {
                st.pressed = b->weakAs(b);
                b->PointerDown();
            }
            if (auto* sr = HandlerAbove<ScrollRect>(hit)) {
                sr->StopGliding(); // a touch catches a gliding list
                st.scroll = sr->weakAs(sr);
            }
            break;
        }
        case PointerPhase::Move: {
            ScrollRect* sr = st.scroll.get();
            // Only vertical travel counts. From y 300, a move to 310 leaves the press alone; one
            // to 313 starts the drag, and OnDrag gets 3, the step since the last event, not 13.
            if (sr && !st.dragging && std::fabs(p.y - st.start.y) > kDragThreshold) {
                st.dragging = true;
                if (ButtonBase* b = st.pressed.get()) b->PointerUp(); // a drag is no tap
                st.pressed = {};
            }
            if (sr && st.dragging) sr->OnDrag(p.y - st.last.y, Time::unscaledDeltaTime);
            st.last = p;
            break;
        }
        case PointerPhase::Up: {
            ButtonBase* b = st.pressed.get();
            if (ScrollRect* sr = st.scroll.get(); sr && st.dragging) sr->OnRelease();
            // st refers into the map and dangles after the erase, so the button and list are read
            // first.
            pointers().erase(e.id);
            if (!b) break;
            b->PointerUp();
            // A new raycast at the release point decides the click; interactable() is asked again
            // because an onPointerUp handler may have switched the button off.
            if (HandlerAbove<ButtonBase>(Raycast(p)) == b && b->interactable()) b->Click();
            break;
        }
        case PointerPhase::Wheel: {
            // Scrolls the list under the pointer now, not one caught on Down. A positive wheel
            // value lowers the scroll position, towards the start.
            if (auto* sr = HandlerAbove<ScrollRect>(Raycast(p))) sr->ScrollBy(-e.wheel * sr->wheelStep);
            break;
        }
        }
    }
}

} // namespace rw::ui
