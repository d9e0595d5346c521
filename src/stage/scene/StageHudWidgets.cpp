#include "stage/scene/StageHudWidgets.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rw::stagehud {

ui::RectTransform* MakeRect(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                            Vec2 size, Vec2 pivot) {
    GameObject* go = s.Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

std::string L(const char* ja, const char* en) {
    return GameMasterManager::Instance()->GetLocalizeCode() == 0 ? ja : en;
}

ui::RectTransform* MakeStretch(Scene& s, const std::string& name, GameObject* parent) {
    GameObject* go = s.Create(name, parent);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->Stretch();
    return rt;
}

ui::Image* MakeImage(Scene& s, const std::string& name, GameObject* parent, const std::string& sprite,
                     Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot) {
    auto* rt = MakeRect(s, name, parent, anchor, pos, size, pivot);
    auto* img = rt->gameObject()->AddComponent<ui::Image>();
    if (!sprite.empty()) img->sprite = Resources::GetSprite(sprite);
    img->raycastTarget = false;
    return img;
}

ui::Text* MakeLabel(Scene& s, const std::string& name, GameObject* parent, const std::string& text,
                    float fontSize, Vec2 anchor, Vec2 pos, Vec2 size, int align, Color color) {
    auto* rt = MakeRect(s, name, parent, anchor, pos, size);
    auto* t = rt->gameObject()->AddComponent<ui::Text>();
    t->SetText(text);
    t->fontSize = fontSize;
    t->bold = true;
    t->color = color;
    t->raycastTarget = false;
    t->wrap = false;
    t->outlineWidth = 2.f;
    t->SetAlignment(align == 0   ? ui::HAlign::Left
                    : align == 2 ? ui::HAlign::Right
                                 : ui::HAlign::Center,
                    ui::VAlign::Middle);
    return t;
}

ui::Button* MakeButton(Scene& s, const std::string& name, GameObject* parent, const std::string& sprite,
                       Vec2 anchor, Vec2 pos, Vec2 size) {
    auto* img = MakeImage(s, name, parent, sprite, anchor, pos, size);
    img->raycastTarget = true;
    return img->gameObject()->AddComponent<ui::Button>();
}

} // namespace rw::stagehud
