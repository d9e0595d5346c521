/*
 * Wraps the shared UI builders for the stage screen: a fractional anchor is turned into one of
 * their named anchors, and the pivot is set on the finished RectTransform. The sprite path decides
 * between a built-in look and a loaded picture. Images and labels come out ignoring taps, so a
 * caller that wants to catch them has to turn raycastTarget on.
 */
#include "stage/scene/StageHudWidgets.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace rw::stagehud {

namespace {
// Snaps each axis to low (below 0.25), high (above 0.75) or middle. Rows run from bottom to top,
// so {0.5, 1} picks row 2, column 1, which is Top.
ui::Anchor ToAnchor(Vec2 a) {
    static const ui::Anchor grid[3][3] = {
        {ui::Anchor::BottomLeft, ui::Anchor::Bottom, ui::Anchor::BottomRight},
        {ui::Anchor::Left, ui::Anchor::Center, ui::Anchor::Right},
        {ui::Anchor::TopLeft, ui::Anchor::Top, ui::Anchor::TopRight}};
    auto idx = [](float v) { return v < 0.25f ? 0 : v > 0.75f ? 2 : 1; };
    return grid[idx(a.y)][idx(a.x)];
}

// The node must already have a RectTransform, as the result is used unchecked.
ui::RectTransform* Rect(GameObject* go, Vec2 pivot) {
    auto* rt = go->GetComponent<ui::RectTransform>();
    rt->pivot = pivot;
    return rt;
}
} // namespace

std::string StageText(const char* key) {
    return GameMasterManager::Instance()->GetLocalizeText(key);
}

ui::RectTransform* MakeRect(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                            Vec2 pivot) {
    return Rect(ui::MakeNode(parent, name, {pos, size, ToAnchor(anchor)}), pivot);
}

ui::RectTransform* MakeStretch(GameObject* parent, const std::string& name) {
    return ui::MakeNode(parent, name, {{0.f, 0.f}, {0.f, 0.f}, ui::Anchor::Stretch})
        ->GetComponent<ui::RectTransform>();
}

ui::Image* MakeImage(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                     Vec2 pos, Vec2 size, Vec2 pivot) {
    const ui::Place place{pos, size, ToAnchor(anchor)};
    // These two paths select panel looks and are not loaded as sprites. An empty path gives an
    // image with an empty Sprite, to be filled later.
    ui::Image* img =
        sprite == "UI/Window" ? ui::MakePanel(parent, name, place, ui::Look::Window)
        : sprite == "UI/Panel"
            ? ui::MakePanel(parent, name, place, ui::Look::Panel)
            : ui::MakeImage(parent, name, place, sprite.empty() ? Sprite{} : Resources::GetSprite(sprite));
    Rect(img->gameObject(), pivot);
    img->raycastTarget = false;
    return img;
}

ui::Text* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                    Vec2 anchor, Vec2 pos, Vec2 size, int align, Color color) {
    // 0 is left, 2 is right and every other value is centred.
    const ui::HAlign h = align == 0 ? ui::HAlign::Left : align == 2 ? ui::HAlign::Right : ui::HAlign::Center;
    ui::Text* t = ui::MakeText(parent, name, {pos, size, ToAnchor(anchor)}, text, fontSize, h);
    Rect(t->gameObject(), {0.5f, 0.5f});
    t->bold = true;
    t->color = color;
    t->raycastTarget = false;
    t->wrap = false;
    t->outlineWidth = 2.f;
    return t;
}

ui::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                       Vec2 pos, Vec2 size) {
    if (sprite == "UI/Button") {
        ui::Button* b = ui::MakeButton(parent, name, {pos, size, ToAnchor(anchor)}, "");
        Rect(b->gameObject(), {0.5f, 0.5f});
        return b;
    }
    ui::Image* img = MakeImage(parent, name, sprite, anchor, pos, size);
    // MakeImage switched taps off; without this line the button could not be pressed.
    img->raycastTarget = true;
    return img->gameObject()->AddComponent<ui::Button>();
}

} // namespace rw::stagehud
