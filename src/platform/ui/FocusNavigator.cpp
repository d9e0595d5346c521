#include "platform/ui/FocusNavigator.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/Overlay.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonBase.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/FocusPolicy.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace rw::ui {

namespace {

using Dir = FocusNavigator::Dir;

// Unused: nothing pressed yet (keys act, no highlight). Keys: highlight shown. Pointer: the
// mouse or a finger moved; the next key only brings the highlight back.
enum class Mode { Unused, Keys, Pointer };

struct State {
    Weak<ButtonBase> focused;
    // The focused button when its own press turned it off (a tab or a choice now chosen): it
    // keeps the focus while it is shown, so the next move starts from where the player is.
    Weak<ButtonBase> pressedOff;
    std::vector<Weak<ButtonBase>> history; // focus of the windows below, most recent last
    Mode mode = Mode::Unused;
    int heldDir = -1;     // direction held for repeats
    double heldSince = 0; // unscaled time of the last move by it
    bool repeating = false;
    int settle = 0; // frames the automatic first choice is looked at again (layout settling)
};
State& st() {
    static State s;
    return s;
}

constexpr size_t kHistory = 16;
constexpr double kRepeatDelay = 0.45, kRepeatEvery = 0.12;
constexpr float kScrollStep = 80.f;
constexpr int kSettleFrames = 3;

struct Binding {
    std::vector<const char*> keys, pads;
};
const Binding kDirs[4] = {{{"Up", "W"}, {"dpup", "stickup"}},
                          {{"Down", "S"}, {"dpdown", "stickdown"}},
                          {{"Left", "A"}, {"dpleft", "stickleft"}},
                          {{"Right", "D"}, {"dpright", "stickright"}}};
const Binding kConfirm{{"Return", "Keypad Enter", "Space"}, {"a"}};
const Binding kBack{{"Escape", "Backspace"}, {"b"}};

bool Pressed(const Binding& b) {
    for (const char* k : b.keys)
        if (Input::GetKeyDown(k)) return true;
    for (const char* p : b.pads)
        if (Input::GetButtonDown(p)) return true;
    return false;
}
bool Held(const Binding& b) {
    for (const char* k : b.keys)
        if (Input::GetKey(k)) return true;
    for (const char* p : b.pads)
        if (Input::GetButton(p)) return true;
    return false;
}
void Consume(const Binding& b) {
    for (const char* k : b.keys)
        Input::ConsumeKey(k);
    for (const char* p : b.pads)
        Input::ConsumeButton(p);
}

Rect RectOf(const ButtonBase* b) {
    auto* rt = b->gameObject()->GetComponent<RectTransform>();
    return rt ? rt->CanvasRect() : Rect{};
}
Vec2 Center(const Rect& r) {
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

ScrollRect* ScrollAbove(const GameObject* go) {
    for (GameObject* o = go->transform.parent(); o; o = o->transform.parent()) {
        if (auto* sr = o->GetComponent<ScrollRect>(); sr && sr->enabled() && sr->clipContent) return sr;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

bool IsBelow(const GameObject* go, const GameObject* root) {
    for (const GameObject* o = go; o; o = o->transform.parent())
        if (o == root) return true;
    return false;
}

ButtonBase* ButtonAt(Vec2 p) {
    Graphic* g = EventSystem::Raycast(p);
    for (GameObject* o = g ? g->gameObject() : nullptr; o; o = o->transform.parent()) {
        for (auto& c : o->components())
            if (auto* b = dynamic_cast<ButtonBase*>(c.get()); b && b->enabled()) return b;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// A pointer could press it now: no window covers it. A button scrolled out of its list counts
// when the list itself can be reached.
bool Reachable(ButtonBase* b, bool needInteractable = true) {
    if (!b || b->isDestroyed() || !b->IsActiveAndEnabled()) return false;
    if (needInteractable && !b->interactable()) return false;
    Rect r = RectOf(b);
    if (r.w <= 0 || r.h <= 0) return false;
    if (ScrollRect* sr = ScrollAbove(b->gameObject())) {
        Rect view = sr->gameObject()->GetComponent<RectTransform>()->CanvasRect();
        if (!view.Contains(Center(r))) {
            Graphic* g = EventSystem::Raycast(Center(view));
            return g && IsBelow(g->gameObject(), sr->gameObject());
        }
    }
    // Its middle, or one of four inner points (an icon may sit over the middle).
    const Vec2 pts[5] = {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    for (Vec2 f : pts)
        if (ButtonAt({r.x + r.w * f.x, r.y + r.h * f.y}) == b) return true;
    return false;
}

std::vector<ButtonBase*> Candidates() {
    std::vector<ButtonBase*> out;
    for (auto& o : Scene::Current().objects()) {
        if (o->isDestroyed() || !o->activeInHierarchy()) continue;
        if (auto* b = o->GetComponent<ButtonBase>(); b && Reachable(b)) out.push_back(b);
    }
    return out;
}

template <class T> T* HintOf(const ButtonBase* b) {
    return b->gameObject()->GetComponent<T>();
}

// The window's preferred button, otherwise the top-left one.
ButtonBase* FirstOf(const std::vector<ButtonBase*>& cands) {
    for (ButtonBase* b : cands)
        if (auto* h = HintOf<FocusHint>(b); h && h->preferred) return b;
    ButtonBase* best = nullptr;
    Vec2 bp{};
    for (ButtonBase* b : cands) {
        Vec2 c = Center(RectOf(b));
        if (!best || c.y > bp.y + 1.f || (std::fabs(c.y - bp.y) <= 1.f && c.x < bp.x)) best = b, bp = c;
    }
    return best;
}

// Nearest button that way: distance along the direction plus a penalty for leaving the row
// (or column), so a button in line wins over a closer one off to the side. One out of line
// counts only when it lies wholly past the focused one's edge: Right at a row's end stays
// there rather than climbing to the wide row above.
ButtonBase* Neighbour(ButtonBase* from, Dir d, const std::vector<ButtonBase*>& cands) {
    Rect a = RectOf(from);
    Vec2 ca = Center(a);
    const bool vertical = d == Dir::Up || d == Dir::Down;
    const float sign = (d == Dir::Up || d == Dir::Right) ? 1.f : -1.f;
    ButtonBase* best = nullptr;
    float bestScore = 0;
    for (ButtonBase* b : cands) {
        if (b == from) continue;
        Rect r = RectOf(b);
        Vec2 c = Center(r);
        float along = (vertical ? c.y - ca.y : c.x - ca.x) * sign;
        if (along <= 1.f) continue;
        // Space between the focused edge and the candidate's near edge, negative on overlap.
        float beyond = vertical ? (sign > 0 ? r.y - (a.y + a.h) : a.y - (r.y + r.h))
                                : (sign > 0 ? r.x - (a.x + a.w) : a.x - (r.x + r.w));
        float lo = vertical ? std::max(a.x, r.x) : std::max(a.y, r.y);
        float hi = vertical ? std::min(a.x + a.w, r.x + r.w) : std::min(a.y + a.h, r.y + r.h);
        float gap = std::max(0.f, lo - hi); // 0 when the two overlap across the direction
        float off = std::fabs(vertical ? c.x - ca.x : c.y - ca.y);
        if (gap > 0.f && beyond < -1.f) continue;
        float score = along + gap * 4.f + off * 0.25f;
        if (!best || score < bestScore) best = b, bestScore = score;
    }
    return best;
}

void ScrollIntoView(ButtonBase* b) {
    ScrollRect* sr = ScrollAbove(b->gameObject());
    if (!sr) return;
    Rect view = sr->gameObject()->GetComponent<RectTransform>()->CanvasRect();
    Rect r = RectOf(b);
    if (r.y + r.h > view.y + view.h)
        sr->ScrollBy(-(r.y + r.h - (view.y + view.h)));
    else if (r.y < view.y)
        sr->ScrollBy(view.y - r.y);
}

// The list to scroll when Up/Down finds no button: the one holding the focus, otherwise a
// reachable one (a story or help text with only a close button below it).
ScrollRect* ScrollFor(ButtonBase* focus) {
    if (focus)
        if (ScrollRect* sr = ScrollAbove(focus->gameObject())) return sr;
    for (ScrollRect* sr : Scene::Current().FindObjectsOfType<ScrollRect>()) {
        if (!sr->enabled() || sr->maxScroll() <= 0) continue;
        auto* rt = sr->gameObject()->GetComponent<RectTransform>();
        Graphic* g = rt ? EventSystem::Raycast(Center(rt->CanvasRect())) : nullptr;
        if (g && IsBelow(g->gameObject(), sr->gameObject())) return sr;
    }
    return nullptr;
}

// The focused button may stay focused: reachable, or turned off by its own press and still shown.
bool Holds(ButtonBase* f) {
    return Reachable(f) || (f && f == st().pressedOff.get() && Reachable(f, false));
}

void SetFocus(ButtonBase* b) {
    st().settle = 0;
    st().pressedOff = {};
    st().focused = b ? b->weakAs(b) : Weak<ButtonBase>{};
    if (b) ScrollIntoView(b);
}

// The preferred button that has just become reachable, if any.
ButtonBase* PreferredArrived() {
    ButtonBase* arrived = nullptr;
    for (FocusHint* h : FocusHint::All()) {
        if (!h->preferred) continue;
        auto* b = h->gameObject()->GetComponent<ButtonBase>();
        const bool now = b && h->gameObject()->activeInHierarchy() && Reachable(b);
        if (now && !h->reachable) arrived = b;
        h->reachable = now;
    }
    return arrived;
}

// Keeps the focus on a reachable button: a window that opened over it keeps it in the
// history; when the window closes the newest reachable entry of the history comes back.
ButtonBase* Validate() {
    State& s = st();
    ButtonBase* arrived = PreferredArrived();
    ButtonBase* f = s.focused.get();
    const bool reachable = f && Holds(f);
    if (s.settle > 0 && reachable && !arrived) {
        // A window laid out after its first frame: its first button may have moved.
        const int left = s.settle - 1;
        if (ButtonBase* first = FirstOf(Candidates()); first && first != f) SetFocus(first);
        s.settle = left;
        return s.focused.get();
    }
    if (reachable) {
        // Within the same window a preferred button that appears later wins; a closed
        // window's focus comes back from the history instead.
        if (arrived && arrived != f) SetFocus(arrived);
        return s.focused.get();
    }
    if (f && (s.history.empty() || s.history.back().get() != f)) {
        s.history.push_back(s.focused);
        if (s.history.size() > kHistory) s.history.erase(s.history.begin());
    }
    for (size_t i = s.history.size(); i-- > 0;) {
        ButtonBase* h = s.history[i].get();
        if (h && h != f && Reachable(h)) {
            s.history.resize(i);
            SetFocus(h);
            return h;
        }
    }
    ButtonBase* first = FirstOf(Candidates());
    SetFocus(first);
    s.settle = kSettleFrames;
    return first;
}

void Press(ButtonBase* b) {
    if (!b->interactable()) return; // a chosen tab: nothing to do
    b->PointerDown();
    b->PointerUp();
    b->Click();
    if (!b->isDestroyed() && !b->interactable() && st().focused.get() == b) st().pressedOff = b->weakAs(b);
}

int PressedDir() {
    for (int d = 0; d < 4; ++d)
        if (Pressed(kDirs[d])) return d;
    return -1;
}

// A held direction repeats after a pause, as a held key does in a text field.
int RepeatedDir() {
    State& s = st();
    if (s.heldDir < 0 || !Held(kDirs[s.heldDir])) {
        s.heldDir = -1;
        return -1;
    }
    double wait = s.repeating ? kRepeatEvery : kRepeatDelay;
    if (Time::unscaledTime - s.heldSince < wait) return -1;
    s.heldSince = Time::unscaledTime;
    s.repeating = true;
    return s.heldDir;
}

void Move(ButtonBase* focus, Dir d, FocusPolicy* screen) {
    ButtonBase* next = focus ? Neighbour(focus, d, Candidates()) : nullptr;
    if (next) {
        SetFocus(next);
        return;
    }
    const bool vertical = d == Dir::Up || d == Dir::Down;
    ScrollRect* sr = vertical ? ScrollFor(focus) : nullptr;
    bool canScroll =
        sr && (d == Dir::Up ? sr->scrollPosition() > 0.5f : sr->scrollPosition() < sr->maxScroll() - 0.5f);
    if (canScroll) {
        sr->ScrollBy(d == Dir::Up ? -kScrollStep : kScrollStep);
        return;
    }
    if (d == Dir::Up && screen) screen->engaged = false; // off the top row
}

} // namespace

void FocusNavigator::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    App::AddPhaseHook(App::Phase::Input, [] { ProcessInput(); });
    App::AddDumpProvider([](nlohmann::ordered_json& out) {
        // Only screens with UI have a focus; the field must not depend on which scene of the
        // process first made a canvas.
        if (Canvas::ActiveCanvases().empty()) return;
        GameObject* f = Focused();
        out["focus"] = f ? f->name : "";
    });
}

void FocusNavigator::Reset() {
    st() = State{};
}

GameObject* FocusNavigator::Focused() {
    auto* policy = Scene::Current().FindObjectOfType<FocusPolicy>();
    if (policy && policy->IdleNow()) return nullptr;
    ButtonBase* f = st().focused.get();
    return f && Holds(f) ? f->gameObject() : nullptr;
}

bool FocusNavigator::HighlightVisible() {
    return st().mode == Mode::Keys && Focused();
}

void FocusNavigator::ProcessInput() {
    State& s = st();
    for (const PointerEvent& e : Input::PointerEvents())
        if (e.phase == PointerPhase::Move || e.phase == PointerPhase::Down) s.mode = Mode::Pointer;
    if (Overlay::InputBlocked()) return;  // a fade is running
    if (KeyBindings::Capturing()) return; // the next key is the one being chosen

    int dir = PressedDir();
    if (dir >= 0) {
        s.heldDir = dir;
        s.heldSince = Time::unscaledTime;
        s.repeating = false;
    } else {
        dir = RepeatedDir();
    }
    const bool confirm = Pressed(kConfirm), back = Pressed(kBack);

    auto* policy = Scene::Current().FindObjectOfType<FocusPolicy>();
    if (policy && policy->idle && !policy->idle()) {
        // A window is open: the navigator rules whether or not the bar was engaged.
    } else if (policy && policy->idle) {
        if (!policy->engaged) {
            if (!(policy->engageOnDown && dir == int(Dir::Down))) return; // the screen's own keys
            policy->engaged = true;
            Consume(kDirs[dir]);
            s.mode = Mode::Keys;
            Validate();
            return;
        }
        if (back) { // hand the keys back to the screen
            policy->engaged = false;
            Consume(kBack);
            return;
        }
    }
    if (dir < 0 && !confirm && !back) {
        if (s.mode != Mode::Pointer) Validate();
        return;
    }
    const bool wasPointer = s.mode == Mode::Pointer;
    s.mode = Mode::Keys;
    ButtonBase* focus = Validate();
    if (wasPointer && !back) {
        // The first key after the pointer only shows where the focus is.
        if (dir >= 0) Consume(kDirs[dir]);
        if (confirm) Consume(kConfirm);
        return;
    }
    if (dir >= 0) {
        Consume(kDirs[dir]);
        // Off the top row of an idle screen's buttons, the keys go back to the screen.
        Move(focus, Dir(dir), policy && policy->idle && policy->idle() ? policy : nullptr);
    } else if (confirm) {
        if (!focus) return;
        Consume(kConfirm);
        Press(focus);
    } else if (back) {
        for (ButtonBase* b : Candidates())
            if (auto* h = HintOf<FocusHint>(b); h && h->back) {
                Consume(kBack);
                Press(b);
                return;
            }
        // No way back in this window: the screen's own Back handling sees the key.
    }
}

void FocusNavigator::DrawHighlight(const Canvas* canvas, Renderer& r, const DrawContext& ctx) {
    if (st().mode != Mode::Keys) return;
    GameObject* f = Focused();
    if (!f) return;
    auto* rt = f->GetComponent<RectTransform>();
    if (!rt || rt->canvas() != canvas) return;
    Rect px = ctx.ToPixels(rt->CanvasRect());
    const float u = std::max(1.f, ctx.scale);
    // A dark outer and a bright inner ring read on light and dark windows alike; the corner
    // marks make the shape differ from any plain frame, not only its colour.
    auto ring = [&](float out, float width, Color c) {
        Rect o{px.x - out * u, px.y - out * u, px.w + 2 * out * u, px.h + 2 * out * u};
        float w = width * u;
        r.FillRect({o.x, o.y, o.w, w}, c);
        r.FillRect({o.x, o.y + o.h - w, o.w, w}, c);
        r.FillRect({o.x, o.y + w, w, o.h - 2 * w}, c);
        r.FillRect({o.x + o.w - w, o.y + w, w, o.h - 2 * w}, c);
    };
    ring(8.f, 4.f, Color::Rgba8(20, 16, 40));
    ring(4.f, 4.f, Color::Rgba8(255, 232, 80));
    const float len = std::min(18.f * u, std::min(px.w, px.h) * 0.5f), w = 4.f * u, out = 12.f * u;
    const Color mark = Color::Rgba8(255, 255, 255);
    const float x0 = px.x - out, y0 = px.y - out, x1 = px.x + px.w + out, y1 = px.y + px.h + out;
    for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy) {
            float x = cx ? x1 - len : x0, y = cy ? y1 - w : y0;
            r.FillRect({x, y, len, w}, mark);
            r.FillRect({cx ? x1 - w : x0, cy ? y1 - len : y0, w, len}, mark);
        }
}

namespace {
std::vector<FocusHint*>& hints() {
    static std::vector<FocusHint*> h;
    return h;
}
} // namespace

void FocusHint::Awake() {
    hints().push_back(this);
}
void FocusHint::OnDestroy() {
    auto& h = hints();
    h.erase(std::remove(h.begin(), h.end(), this), h.end());
}
FocusHint::~FocusHint() {
    FocusHint::OnDestroy();
}
const std::vector<FocusHint*>& FocusHint::All() {
    return hints();
}

// Buttons built by the UI builders carry the hint on their own object.
namespace {
FocusHint* HintFor(Button* b) {
    if (!b) return nullptr;
    auto* h = b->gameObject()->GetComponent<FocusHint>();
    return h ? h : b->gameObject()->AddComponent<FocusHint>();
}
} // namespace

void FocusFirst(Button* b) {
    if (auto* h = HintFor(b)) h->preferred = true;
}
void FocusBack(Button* b) {
    if (auto* h = HintFor(b)) h->back = true;
}
void FocusSafeChoice(Button* b) {
    if (auto* h = HintFor(b)) h->preferred = h->back = true;
}

} // namespace rw::ui
