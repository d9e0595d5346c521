/*
 * Gives the town's windows short calls for texts and sounds, null-tolerant showing and hiding, and
 * builders for their common parts. The text and sound calls pass straight on to GameMasterManager,
 * whose instance must exist before PlaySe is used.
 */
#include "town/shop/TownWindowParts.h"

#include "core/state/GameMasterManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/iteminfo/SolidWindow.h"

namespace rw::town {

using namespace ui;

std::string Word(const std::string& key) {
    return GameMasterManager::GetLocalizeText(key);
}

std::string Name(const std::string& key) {
    return GameMasterManager::GetLocalizeName(key);
}

void PlaySe(int no) {
    GameMasterManager::Instance()->RequestSE(no);
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Switches the whole object that carries the component, so its other components and children go
// with it.
void Show(Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

GameObject* MakeSubWindow(GameObject* root, const std::string& name, Vec2 size, GameObject** panelOut) {
    GameObject* panel =
        MakePanel(root, name, Place{{0, 0}, {0, 0}, Anchor::Stretch}, Look::Dim)->gameObject();
    GameObject* frame = MakeSolidWindow(panel, name + "Frame", Place{{0, 0}, size, Anchor::Center});
    panel->SetActive(false);
    *panelOut = panel;
    return frame;
}

GameObject* MakeItemGridView(GameObject* parent, const std::string& name, float height, int columns) {
    ScrollRect* scroll = MakeScrollView(parent, name, Place{{16, -12}, {412, height}, Anchor::TopLeft});
    // Columns are 88 + 12 = 100 apart and rows 100 + 10 = 110; changing either pair shifts the
    // cells away from the markers that move by that pitch.
    GridLayoutGroup* layout = AddGrid(scroll, {88, 100}, {12, 10}, columns);
    layout->paddingLeft = 6;
    layout->paddingTop = 10;
    layout->paddingBottom = 10;
    return scroll->content->gameObject();
}

Text* MakeCoinAmount(GameObject* parent, const std::string& name, Vec2 pos, float width,
                     const std::string& text, float fontSize) {
    ui::Image* icon = MakeImage(parent, name + "Icon", Place{pos, {32, 32}, Anchor::TopLeft},
                                Resources::GetSprite("UI/Coin"));
    icon->raycastTarget = false;
    // The label's middle lines up with the icon's.
    const float h = fontSize + 16.f;
    // The 40 is the icon's 32 plus a gap of 8, taken off the width so both parts fit in it. At
    // font size 30, h is 46 and the label starts 7 higher, putting both middles 16 below pos.y.
    return MakeText(parent, name,
                    Place{{pos.x + 40.f, pos.y + (h - 32.f) / 2.f}, {width - 40.f, h}, Anchor::TopLeft}, text,
                    fontSize, HAlign::Left);
}

} // namespace rw::town
