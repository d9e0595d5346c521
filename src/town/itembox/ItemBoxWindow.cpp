/*
 * Connects the item box's grid to the town manager, which holds the stored items, the selected
 * index and the flag for an open window. A tap on a cell records the index, moves the cursor and
 * opens the shared detail area; closing undoes this through the manager.
 */
#include "town/itembox/ItemBoxWindow.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/inventory/ItemContents.h"
#include "town/shop/TownWindowParts.h"

#include <algorithm>

namespace rw {

void ItemBoxWindow::InitializeItemBoxItems() {
    HomeSceneManager& m = *manager;
    grid.columns = m.inventoryRowNum;
    grid.pitchX = m.itemContentsOneX;
    grid.pitchY = m.itemContentsOneY;
    // An old save may hold more than the box's maximum: every entry gets a cell.
    grid.capacity = m.itemBoxMaxNum;
    // With a maximum of 64 and 70 stored items, 70 cells are made and the label reads "70 / 64".
    grid.Initialize(contentsParent, std::max(m.itemBoxMaxNum, int(m.itemBoxList.size())), "itemboxitem",
                    "ItemBoxItemButton", [this](int index) { OnItemBoxItemButton(index); });
    // Only the cursor of the first cell: the box never shows equip markers.
    itemBoxSelectCursorRect = grid.firstCell ? grid.firstCell->selectImage : nullptr;
}

void ItemBoxWindow::OnItemBoxItemButton(int itemIndex) {
    HomeSceneManager& m = *manager;
    // Stored before the detail area opens, because the area finds its item through this index.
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
    // A repeated call stops here, so it cannot clear the manager's flags a second time.
    if (!m.isShowWindow) return;
    m.isShowWindow = m.isTalkAfter = false;
    m.HideItemInfoArea();
    m.HideItemBoxSelectCursor();
    town::Show(itemBoxPanel, false);
}

} // namespace rw
