#include "town/itembox/ItemBoxWindow.h"

#include "platform/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/inventory/ItemContents.h"
#include "town/shop/TownWindowParts.h"

#include <algorithm>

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
    ScrollRect* scroll =
        MakeScrollView(body, "ItemBoxScrollView", Place{{16, -12}, {412, 476}, Anchor::TopLeft});
    GridLayoutGroup* layout = AddGrid(scroll, {88, 100}, {12, 10}, m.inventoryRowNum);
    layout->paddingLeft = 6;
    layout->paddingTop = 10;
    layout->paddingBottom = 10;
    w->contentsParent = scroll->content->gameObject();

    GameObject* side = MakeNode(body, "ItemBoxSummary", Place{{-24, -16}, {520, 470}, Anchor::TopRight});
    MakeText(side, "ItemBoxCountCaption", Place{{0, 0}, {300, 44}, Anchor::TopLeft}, Word("ShopWord004"),
             28.f, HAlign::Left);
    w->grid.countLabel = MakeText(side, "ItemBoxCountText", Place{{0, 0}, {200, 44}, Anchor::TopRight},
                                  "0 / 64", 30.f, HAlign::Right);
    Text* hint = MakeText(side, "ItemBoxHint", Place{{0, -70}, {520, 140}, Anchor::Top}, Word("ShopWord005"),
                          24.f, HAlign::Left);
    hint->verticalAlignment = VAlign::Top;
    hint->color = Color::Rgba8(190, 200, 225);
    m.shops.itemBoxGrid = &w->grid;
    return w;
}

void ItemBoxWindow::InitializeItemBoxItems() {
    HomeSceneManager& m = *manager;
    grid.columns = m.inventoryRowNum;
    grid.pitchX = m.itemContentsOneX;
    grid.pitchY = m.itemContentsOneY;
    // An old save may hold more than the box's maximum: every entry gets a cell.
    grid.capacity = m.itemBoxMaxNum;
    grid.Initialize(contentsParent, std::max(m.itemBoxMaxNum, int(m.itemBoxList.size())), "itemboxitem",
                    "ItemBoxItemButton", [this](int index) { OnItemBoxItemButton(index); });
    // Only the cursor of the first cell: the box never shows equip markers.
    itemBoxSelectCursorRect = grid.firstCell ? grid.firstCell->selectImage : nullptr;
}

void ItemBoxWindow::OnItemBoxItemButton(int itemIndex) {
    HomeSceneManager& m = *manager;
    m.itemBoxSelectIndex = itemIndex;
    ShowItemBoxSelectCursor(itemIndex);
    m.ShowItemInfoArea();
    town::PlaySe(SeNo::Tap1);
}

void ItemBoxWindow::ShowItemBoxSelectCursor(int index) {
    grid.Place(itemBoxSelectCursorRect, index, {manager->selectImageOffsetX, manager->selectImageOffsetY});
}

void ItemBoxWindow::OnItemBoxCloseButton() {
    HideItemBoxWindow();
    town::PlaySe(SeNo::Tap1);
}

void ItemBoxWindow::HideItemBoxWindow() {
    HomeSceneManager& m = *manager;
    if (!m.isShowWindow) return;
    m.isShowWindow = m.isTalkAfter = false;
    m.HideItemInfoArea();
    m.HideItemBoxSelectCursor();
    town::Show(itemBoxPanel, false);
}

} // namespace rw
