/*
 * Drives the inventory grid: it fills the cells from the manager's inventoryList, places the equip
 * markers and the select cursor, and handles selecting, sorting, locking and equipping. A
 * selection is only an index into that list, so whatever reorders the list must also redraw the
 * cells and markers. Lock and equip changes are stored at once, and isDataSave is raised with
 * them.
 */
#include "town/inventory/InventoryWindow.h"

#include "core/rules/InventoryRules.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/inventory/ItemContents.h"
#include "town/iteminfo/ItemInfoArea.h"
#include "town/iteminfo/ItemInfoModal.h"

#include <algorithm>

namespace rw {

using ui::RectTransform;

void InventoryWindow::InitializeInventoryItems() {
    HomeSceneManager& m = *manager;
    grid.columns = m.inventoryRowNum;
    grid.pitchX = m.itemContentsOneX;
    grid.pitchY = m.itemContentsOneY;
    grid.Initialize(contentsParent, m.inventoryMaxNum, "inventoryitem", "InventoryItemButton",
                    [this](int index) { OnInventoryItemButton(index); });
    // The three equip markers and the cursor come from the grid's first cell, as one set that is
    // moved over the whole grid. Without that cell the pointers keep their earlier values.
    if (EquipImages* eq = grid.firstCell) {
        equipRect1 = eq->equipImage1;
        equipRect2 = eq->equipImage2;
        equipRect3 = eq->equipImage3;
        inventorySelectCursorRect = eq->selectImage;
    }
}

void InventoryWindow::UpdateInventoryItems() {
    grid.Update(manager->inventoryList);
}

void InventoryWindow::UpdateEquip() {
    const auto& list = manager->inventoryList;
    RectTransform* markers[] = {equipRect1, equipRect2, equipRect3};
    // Slots count from 1 and markers from 0. Each marker goes to the list position of the first
    // item with that equipNo: if slot 2 is held by the item at index 7, markers[1] is placed on
    // cell 7. An empty slot hides its marker.
    for (int slot = 1; slot <= 3; ++slot) {
        auto it =
            std::find_if(list.begin(), list.end(), [slot](const ItemData& i) { return i.equipNo == slot; });
        if (it == list.end())
            ItemGrid::Hide(markers[slot - 1]);
        else
            grid.Place(markers[slot - 1], int(it - list.begin()),
                       {manager->equipOffsetX, manager->equipOffsetY});
    }
}

void InventoryWindow::UpdateRecoveryItemCount() {
    if (recoveryItemText1) recoveryItemText1->SetText(std::to_string(manager->recoveryItemCount1));
    if (recoveryItemText2) recoveryItemText2->SetText(std::to_string(manager->recoveryItemCount2));
}

// Null when the index is negative or past the end, as when an empty cell was pressed. The pointer
// leads into the list itself, so it must not be kept across a change that moves or removes items.
ItemData* InventoryWindow::Selected() {
    auto& list = manager->inventoryList;
    const int i = manager->inventorySelectIndex;
    return i >= 0 && i < int(list.size()) ? &list[size_t(i)] : nullptr;
}

void InventoryWindow::OnInventoryItemButton(int itemIndex) {
    HomeSceneManager& m = *manager;
    auto& list = m.inventoryList;
    if (ItemInfoArea* area = m.menu.itemInfoArea; area && itemIndex >= 0 && itemIndex < int(list.size())) {
        const ItemData& item = list[size_t(itemIndex)];
        const bool equipped = item.isEquipped();
        // An equipped item turns both flags off; a locked one that is not equipped turns off only
        // the second.
        area->SetActionsInteractable(!equipped, !equipped && item.lockType != 1);
        area->SetLockImage(item.lockType == 1);
    }
    // The index is stored even for a cell without an item, so later code goes through Selected()
    // to check it.
    m.inventorySelectIndex = itemIndex;
    ShowInventorySelectCursor(itemIndex);
    m.ShowItemInfoArea();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void InventoryWindow::ShowInventorySelectCursor(int index) {
    grid.Place(inventorySelectCursorRect, index, {manager->selectImageOffsetX, manager->selectImageOffsetY});
}

void InventoryWindow::HideInventorySelectCursor() {
    ItemGrid::Hide(inventorySelectCursorRect);
}

void InventoryWindow::OnSortButton(int buttonNo) {
    // An unknown button number returns before the sound. The two sorts play it even when the list
    // is too short to change.
    if (buttonNo == 0)
        SortItemType();
    else if (buttonNo == 1)
        SortItemRareLv();
    else
        return;
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void InventoryWindow::SortItemType() {
    auto& list = manager->inventoryList;
    // With fewer than two items nothing can move, so the selection and the info area stay as they
    // are.
    if (list.size() < 2) return;
    // std::sort does not keep the order of equal elements, so items of one type may change places
    // among themselves.
    std::sort(list.begin(), list.end(),
              [](const ItemData& a, const ItemData& b) { return a.itemType < b.itemType; });
    AfterSort();
}

void InventoryWindow::SortItemRareLv() {
    auto& list = manager->inventoryList;
    if (list.size() < 2) return;
    // Highest itemRareLv first, with no fixed order among equals.
    std::sort(list.begin(), list.end(),
              [](const ItemData& a, const ItemData& b) { return a.itemRareLv > b.itemRareLv; });
    AfterSort();
}

// The order lives in the list only: the store keeps the old order until a later change
// stores the list.
void InventoryWindow::AfterSort() {
    // The item under the selected index may now be another one, so the info area and cursor are
    // put away. The equip markers are placed by list position and have to follow their items.
    manager->HideItemInfoArea();
    UpdateInventoryItems();
    UpdateEquip();
    HideInventorySelectCursor();
}

void InventoryWindow::ItemLockChange() {
    HomeSceneManager& m = *manager;
    ItemData* item = Selected();
    ItemContents* cell = grid.Cell(m.inventorySelectIndex);
    if (!item || !cell) return;
    ItemInfoArea* area = m.menu.itemInfoArea;
    // Any lockType other than 1 counts as unlocked, and the change writes back only 1 or 0.
    const bool lock = item->lockType != 1;
    item->lockType = lock ? 1 : 0;
    if (cell->lockImage) cell->lockImage->gameObject()->SetActive(lock);
    if (area) {
        area->SetLockImage(lock);
        // Locking always turns selling and moving off. Unlocking turns them back on only for an
        // item that is not equipped, the same rule as on selection.
        if (lock)
            area->SetSellMoveInteractable(false);
        else if (!item->isEquipped())
            area->SetSellMoveInteractable(true);
    }
    SaveData::SetList(SaveKeys::MyInventory, m.inventoryList);
    m.isDataSave = true;
}

void InventoryWindow::ItemEquipDone(int typeNo) {
    HomeSceneManager& m = *manager;
    ItemData* item = Selected();
    // Also protects the cast below: past this point the index is known to be within the list and
    // not negative.
    if (!item) return;
    auto& list = m.inventoryList;
    if (m.menu.itemInfoArea) m.menu.itemInfoArea->SetActionsInteractable(false, false);
    InventoryRules::Equip(list, size_t(m.inventorySelectIndex), typeNo);
    SaveData::SetList(SaveKeys::MyInventory, list);
    m.isDataSave = true;
    // Has to follow Equip, because the markers are found by the equipNo values in the list.
    UpdateEquip();
    m.UpdatePlayerStatus();
    if (m.menu.itemInfoArea) m.menu.itemInfoArea->ShowState();
}

} // namespace rw
