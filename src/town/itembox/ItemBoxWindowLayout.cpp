// The item box's layout: the grid where the inventory's is, the count and the hint beside it.
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/itembox/ItemBoxWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;

ItemBoxWindow* ItemBoxWindow::Build(GameObject* frame, HomeSceneManager& m) {
    auto* w = frame->AddComponent<ItemBoxWindow>();
    w->manager = &m;
    w->itemBoxPanel = m.shops.itemBoxPanel;

    // The grid on the left, where the inventory's is: the item detail area slides in over the
    // right half, as it does in the menu.
    GameObject* body =
        MakePanel(frame, "ItemBoxMainWindow", Place{{0, 30}, {1120, 500}, Anchor::Bottom}, Look::Panel)
            ->gameObject();
    w->contentsParent = town::MakeItemGridView(body, "ItemBoxScrollView", 476, m.inventoryRowNum);

    GameObject* side = MakeNode(body, "ItemBoxSummary", Place{{-24, -16}, {520, 470}, Anchor::TopRight});
    MakeText(side, "ItemBoxCountCaption", Place{{0, 0}, {300, 44}, Anchor::TopLeft}, Word("ShopWord004"),
             28.f, HAlign::Left);
    w->grid.countLabel = MakeText(side, "ItemBoxCountText", Place{{0, 0}, {200, 44}, Anchor::TopRight},
                                  "0 / 64", 30.f, HAlign::Right);
    Text* hint = MakeText(side, "ItemBoxHint", Place{{0, -70}, {520, 140}, Anchor::Top}, Word("ShopWord005"),
                          24.f, HAlign::Left);
    hint->verticalAlignment = VAlign::Top;
    hint->color = town::kCaptionColor;
    m.shops.itemBoxGrid = &w->grid;
    return w;
}

} // namespace rw
