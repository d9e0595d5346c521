/*
 * Builds UI widgets as GameObjects from a Place, a name and the shared Skin. Widgets start as a
 * node created in the parent's scene and placed by SetPlace; the builder then adds its components
 * and, for panels, buttons and gauges, lets Dress choose between skin sprite and flat colour. The
 * skin is read at the moment of the call, so it has to be filled before the first widget is made.
 * SetTabOn and SetChosen read it again and rewrite the look of an existing button. Children are
 * found again by name, "Label" and "ChosenMark", so those names are part of the contract.
 */
#include "platform/ui/UiBuilder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include <algorithm>

namespace rw::ui {

namespace {

// Flat colours used while the skin has no sprite for a role.
constexpr Color kWindow = Color::Rgba8(28, 34, 58, 240);
constexpr Color kPanel = Color::Rgba8(48, 58, 92, 235);
constexpr Color kDim = Color::Rgba8(0, 0, 0, 150);
constexpr Color kButton = Color::Rgba8(62, 110, 178);
constexpr Color kTabOn = Color::Rgba8(88, 146, 214);
constexpr Color kTabOff = Color::Rgba8(56, 66, 98);
constexpr Color kGaugeFrame = Color::Rgba8(16, 16, 24, 230);
constexpr Color kGaugeHp = Color::Rgba8(86, 204, 96);
constexpr Color kGaugeSp = Color::Rgba8(72, 146, 236);
constexpr Color kGaugeBoss = Color::Rgba8(226, 64, 60);
constexpr Color kGaugeCooldown = Color::Rgba8(0, 0, 0, 160);

// Fractions of the parent's rectangle with y up, so Top is y = 1. SetPlace handles Stretch itself
// and does not ask for its point.
Vec2 AnchorPoint(Anchor a) {
    switch (a) {
    case Anchor::TopLeft:
        return {0, 1};
    case Anchor::Top:
        return {0.5f, 1};
    case Anchor::TopRight:
        return {1, 1};
    case Anchor::Left:
        return {0, 0.5f};
    case Anchor::Center:
        return {0.5f, 0.5f};
    case Anchor::Right:
        return {1, 0.5f};
    case Anchor::BottomLeft:
        return {0, 0};
    case Anchor::Bottom:
        return {0.5f, 0};
    case Anchor::BottomRight:
        return {1, 0};
    case Anchor::Stretch:
        return {0.5f, 0.5f};
    }
    // Reached only by a value outside the enum, which is then treated as centred.
    return {0.5f, 0.5f};
}

// The skin sprite when there is one (tinted white), otherwise the flat fallback colour.
void Dress(Image* img, const Sprite& s, Color fallback) {
    const Skin& skin = Skin::Current();
    if (s.valid()) {
        img->sprite = s;
        img->color = Color::White();
    } else {
        img->sprite = skin.white; // may be unset too: the image then fills its rectangle
        img->color = fallback;
    }
    img->borderScale = skin.borderScale;
}

// The parent's scene wins over the current one, so a child stays with its parent even while
// another scene is current. Without a parent, or with one in no scene, the current scene is used.
GameObject* Create(GameObject* parent, const std::string& name) {
    Scene& scene = parent && parent->scene() ? *parent->scene() : Scene::Current();
    return scene.Create(name, parent);
}

} // namespace

// One instance, constructed at the first call. Skin::Set assigns into this same object, so a
// reference taken earlier sees the new values.
Skin& Skin::Current() {
    static Skin s;
    return s;
}

// Out of range amounts are clamped: 1.3 gives 1 and -0.2 gives 0. On a default Gauge without a
// fill the call does nothing.
void Gauge::Set(float amount) const {
    if (fill) fill->fillAmount = std::clamp(amount, 0.f, 1.f);
}

RectTransform* SetPlace(GameObject* go, const Place& p) {
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) rt = go->AddComponent<RectTransform>();
    if (p.anchor == Anchor::Stretch) {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 0.5f};
    } else {
        Vec2 a = AnchorPoint(p.anchor);
        // With both anchors on one point the parent's size adds nothing, so sizeDelta is the plain
        // size. The pivot shares the point, so TopRight with pos {-10, -10} puts the top-right
        // corner 10 units in from the parent's.
        rt->anchorMin = rt->anchorMax = rt->pivot = a;
    }
    rt->anchoredPosition = p.pos;
    rt->sizeDelta = p.size;
    return rt;
}

Canvas* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject* go = scene.Create(name);
    go->AddComponent<RectTransform>();
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

GameObject* MakeNode(GameObject* parent, const std::string& name, const Place& p) {
    GameObject* go = Create(parent, name);
    SetPlace(go, p);
    return go;
}

Image* MakePanel(GameObject* parent, const std::string& name, const Place& p, Look look) {
    GameObject* go = MakeNode(parent, name, p);
    auto* img = go->AddComponent<Image>();
    const Skin& skin = Skin::Current();
    switch (look) {
    case Look::Window:
        Dress(img, skin.window, kWindow);
        break;
    case Look::Panel:
        Dress(img, skin.panel, kPanel);
        break;
    case Look::Dim:
        // There is no skin sprite for this look, so an empty one is passed to get the flat colour.
        Dress(img, Sprite{}, kDim);
        // A stretched backdrop reaches past its parent to the screen's edges, so it also dims the
        // bands outside a safe area; its children stay centred on the parent.
        if (p.anchor == Anchor::Stretch) {
            auto* rt = go->GetComponent<RectTransform>();
            // With size {0, 0} on a 1334 x 750 parent this gives 4002 x 2250, one extra canvas on
            // each side. The pivot is central, so it grows evenly.
            rt->sizeDelta = {rt->sizeDelta.x + 2.f * Canvas::kWidth, rt->sizeDelta.y + 2.f * Canvas::kHeight};
        }
        break;
    }
    return img;
}

Image* MakeImage(GameObject* parent, const std::string& name, const Place& p, const Sprite& sprite,
                 Color tint) {
    GameObject* go = MakeNode(parent, name, p);
    auto* img = go->AddComponent<Image>();
    // Sprite and tint are taken as given, without the fallback colour Dress would choose.
    img->sprite = sprite;
    img->color = tint;
    img->borderScale = Skin::Current().borderScale;
    return img;
}

Text* MakeText(GameObject* parent, const std::string& name, const Place& p, const std::string& text,
               float fontSize, HAlign align) {
    GameObject* go = MakeNode(parent, name, p);
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->alignment = align;
    t->verticalAlignment = VAlign::Middle;
    t->color = Skin::Current().textColor;
    return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, const Place& p, const std::string& label,
                   std::function<void()> onClick, float fontSize) {
    GameObject* go = MakeNode(parent, name, p);
    auto* img = go->AddComponent<Image>();
    const Skin& skin = Skin::Current();
    Dress(img, skin.button, kButton);
    auto* b = go->AddComponent<Button>();
    // The state sprites are taken only together with a normal one. Without it the button keeps the
    // flat colour from Dress.
    if (skin.button.valid()) {
        b->normalSprite = skin.button;
        b->pressedSprite = skin.buttonPressed;
        b->disabledSprite = skin.buttonDisabled;
    }
    // An empty std::function throws when called, so it is not registered.
    if (onClick) b->onClick.AddListener(std::move(onClick));
    // LabelOf finds this child by its name. The size leaves 6 units at the left and right and 3
    // above and below: a 180 x 56 button gets a 168 x 50 label.
    Text* t =
        MakeText(go, "Label", Place{{0, 0}, {-12, -6}, Anchor::Stretch}, label, fontSize, HAlign::Center);
    t->color = skin.buttonTextColor;
    t->shadowOffset = 1.5f;
    // Comes last, when sprites, label and label colour are all in place.
    b->RefreshLook(true);
    return b;
}

Button* MakeTab(GameObject* parent, const std::string& name, const Place& p, const std::string& label,
                bool on, std::function<void()> onClick, float fontSize) {
    Button* b = MakeButton(parent, name, p, label, std::move(onClick), fontSize);
    // SetTabOn replaces the normal and disabled sprites but not the pressed one, so the button's
    // picture is cleared here.
    b->pressedSprite = {};
    b->disabledSprite = {};
    SetTabOn(b, on);
    return b;
}

// Changes this one tab only; the caller has to switch the others off. A null tab is ignored.
void SetTabOn(Button* tab, bool on, bool pressable) {
    if (!tab) return;
    const Skin& skin = Skin::Current();
    auto* img = tab->gameObject()->GetComponent<Image>();
    const Sprite& s = on ? skin.tabOn : skin.tabOff;
    Dress(img, s, on ? kTabOn : kTabOff);
    tab->normalSprite = s;
    // The tab that is on is normally a disabled button. Giving the disabled state the same sprite
    // and white tints keeps it from turning grey.
    tab->disabledSprite = s;
    tab->disabledTint = Color::White();
    tab->disabledLabelTint = Color::White();
    tab->SetInteractable(!on || pressable);
    // Both tab sprites are dark: the label takes the light text colour to stay readable.
    if (Text* label = LabelOf(tab)) label->color = skin.textColor;
    tab->RefreshLook(true);
}

void SetChosen(Button* choice, bool chosen, bool pressable) {
    if (!choice) return;
    const Skin& skin = Skin::Current();
    // Full strength and a bright bar under the label; the grey of a disabled button would
    // read as the opposite.
    choice->normalSprite = skin.button;
    // An unchosen button gets its ordinary disabled look back, so it still turns grey if a caller
    // disables it later.
    choice->disabledSprite = chosen ? skin.button : skin.buttonDisabled;
    choice->disabledTint = chosen ? Color::White() : Button::kDisabledTint;
    choice->disabledLabelTint = chosen ? Color::White() : Button::kDisabledLabelTint;
    // Looked up by name, so repeated calls reuse one bar. It is made the first time the button is
    // chosen and afterwards only shown or hidden.
    GameObject* mark = choice->gameObject()->transform.Find("ChosenMark");
    if (!mark && chosen)
        mark = MakeImage(choice->gameObject(), "ChosenMark", Place{{0, 7}, {0, 6}, Anchor::Bottom},
                         skin.white, Color::Rgba8(255, 255, 240))
                   ->gameObject();
    if (mark) {
        auto* rt = mark->GetComponent<RectTransform>();
        // Follows the button's width at every call: 180 gives a bar of 108. sizeDelta is the real
        // width only while the button is not stretched.
        rt->sizeDelta.x = choice->gameObject()->GetComponent<RectTransform>()->sizeDelta.x * 0.6f;
        mark->GetComponent<Image>()->raycastTarget = false;
        mark->SetActive(chosen);
    }
    choice->SetInteractable(!chosen || pressable);
    choice->RefreshLook(true);
}

Text* LabelOf(Button* button) {
    if (!button) return nullptr;
    GameObject* l = button->gameObject()->transform.Find("Label");
    return l ? l->GetComponent<Text>() : nullptr;
}

Gauge MakeGauge(GameObject* parent, const std::string& name, const Place& p, GaugeLook look) {
    const Skin& skin = Skin::Current();
    Gauge g;
    GameObject* go = MakeNode(parent, name, p);
    g.frame = go->AddComponent<Image>();
    Dress(g.frame, skin.gaugeFrame, kGaugeFrame);
    // Hp is the starting choice; the other looks replace sprite and colour together.
    const Sprite* fs = &skin.gaugeHp;
    Color fc = kGaugeHp;
    if (look == GaugeLook::Sp) fs = &skin.gaugeSp, fc = kGaugeSp;
    if (look == GaugeLook::Boss) fs = &skin.gaugeBoss, fc = kGaugeBoss;
    if (look == GaugeLook::Cooldown) fs = &skin.gaugeCooldown, fc = kGaugeCooldown;
    // The inset is shared by two sides: 6 leaves a 3 unit border, so a 250 x 26 gauge has a 244 x
    // 20 fill. A cool-down covers the whole rectangle.
    const float inset = look == GaugeLook::Cooldown ? 0.f : 6.f;
    GameObject* fillGo = MakeNode(go, "Fill", Place{{0, 0}, {-inset, -inset}, Anchor::Stretch});
    g.fill = fillGo->AddComponent<Image>();
    Dress(g.fill, *fs, fc);
    g.fill->raycastTarget = false;
    g.fill->SetFill(look == GaugeLook::Cooldown ? FillMethod::Radial360 : FillMethod::Horizontal,
                    look == GaugeLook::Cooldown ? FillOrigin::Top : FillOrigin::Left, 1.f);
    return g;
}

ScrollRect* MakeScrollView(GameObject* parent, const std::string& name, const Place& p) {
    GameObject* go = MakeNode(parent, name, p);
    auto* back = go->AddComponent<Image>(); // catches drags between the items
    back->color = Color::Clear();
    auto* sr = go->AddComponent<ScrollRect>();
    GameObject* content = Create(go, "Content");
    auto* rt = content->AddComponent<RectTransform>();
    // Anchored along the whole top edge with the pivot at the top, which no Anchor value gives.
    // The width follows the view, and added height extends downwards.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, p.size.y};
    sr->content = rt;
    return sr;
}

GridLayoutGroup* AddGrid(ScrollRect* scroll, Vec2 cellSize, Vec2 spacing, int columns) {
    if (!scroll || !scroll->content) return nullptr;
    GameObject* content = scroll->content->gameObject();
    auto* grid = content->GetComponent<GridLayoutGroup>();
    // A second call changes the settings of the existing grid instead of adding another.
    if (!grid) grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    grid->columns = columns;
    grid->fitHeight = true;
    return grid;
}

} // namespace rw::ui
