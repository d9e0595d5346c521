// The item tab's layout: the scrolled grid of cells on the left and the summary (counts,
// recovery items, sort and sell-all buttons, the hint) on the right.
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/inventory/InventoryWindow.h"
#include "town/iteminfo/ItemInfoModal.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;

InventoryWindow* InventoryWindow::Build(GameObject* mainWindow, HomeSceneManager& m) {
    auto* w = mainWindow->AddComponent<InventoryWindow>();
    w->manager = &m;

    // Four columns at the grid pitch; a little under four rows show, so the cut row hints at
    // scrolling.
    w->contentsParent = town::MakeItemGridView(mainWindow, "InventoryScrollView", 420, m.inventoryRowNum);

    // The summary on the right; the item detail area slides over it.
    GameObject* side =
        MakeNode(mainWindow, "InventorySummary", Place{{-24, -16}, {520, 470}, Anchor::TopRight});
    MakeText(side, "InventoryCountCaption", Place{{0, 0}, {300, 44}, Anchor::TopLeft}, Word("MenuWord033"),
             28.f, HAlign::Left);
    w->grid.countLabel = MakeText(side, "InventoryCountText", Place{{0, 0}, {200, 44}, Anchor::TopRight},
                                  "0 / 32", 30.f, HAlign::Right);
    MakeText(side, "RecoveryItemCaption1", Place{{0, -64}, {380, 40}, Anchor::TopLeft}, Word("MenuWord029"),
             26.f, HAlign::Left);
    w->recoveryItemText1 = MakeText(side, "RecoveryItemText1", Place{{0, -64}, {120, 40}, Anchor::TopRight},
                                    "0", 28.f, HAlign::Right);
    MakeText(side, "RecoveryItemCaption2", Place{{0, -112}, {380, 40}, Anchor::TopLeft}, Word("MenuWord030"),
             26.f, HAlign::Left);
    w->recoveryItemText2 = MakeText(side, "RecoveryItemText2", Place{{0, -112}, {120, 40}, Anchor::TopRight},
                                    "0", 28.f, HAlign::Right);

    MakeButton(
        side, "SortButton1", Place{{0, -190}, {250, 64}, Anchor::TopLeft}, Word("MenuWord019"),
        [w] { w->OnSortButton(0); }, 24.f);
    MakeButton(
        side, "SortButton2", Place{{0, -190}, {250, 64}, Anchor::TopRight}, Word("MenuWord020"),
        [w] { w->OnSortButton(1); }, 24.f);
    MakeButton(
        side, "AllSellButton", Place{{0, -280}, {250, 64}, Anchor::TopRight}, Word("MenuWord021"),
        [&m] {
            if (m.menu.itemInfoModal) m.menu.itemInfoModal->OnAllSellButton();
        },
        24.f);
    Text* hint = MakeText(side, "InventoryHint", Place{{0, 0}, {520, 100}, Anchor::Bottom},
                          Word("MenuWord034"), 22.f, HAlign::Left);
    hint->color = town::kCaptionColor;
    return w;
}

} // namespace rw
