#pragma once
#include "platform/Component.h"
#include "town/inventory/ItemGrid.h"

namespace rw {
class HomeSceneManager;
namespace ui {
class RectTransform;
class Text;
} // namespace ui

// The inventory tab of the town menu: the grid of carried items with the equip markers and
// the selection cursor, the item count, the recovery item counters, sorting, and the lock and
// equip operations the item detail area calls.
class InventoryWindow : public Component {
public:
    // Builds the window's widgets inside the menu's inventory main window.
    static InventoryWindow* Build(GameObject* mainWindow, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    GameObject* contentsParent = nullptr;
    ItemGrid grid;
    ui::RectTransform* equipRect1 = nullptr;
    ui::RectTransform* equipRect2 = nullptr;
    ui::RectTransform* equipRect3 = nullptr;
    ui::RectTransform* inventorySelectCursorRect = nullptr;
    ui::Text* recoveryItemText1 = nullptr;
    ui::Text* recoveryItemText2 = nullptr;

    void InitializeInventoryItems();
    void UpdateInventoryItems();
    void UpdateEquip();
    void UpdateRecoveryItemCount();
    void OnInventoryItemButton(int itemIndex);
    void ShowInventorySelectCursor(int index);
    void HideInventorySelectCursor();
    void OnSortButton(int buttonNo);
    void SortItemType();
    void SortItemRareLv();
    void ItemLockChange();
    void ItemEquipDone(int typeNo);

private:
    // The selected item of the inventory, nullptr when the index is outside the list.
    ItemData* Selected();
    void AfterSort();
};

} // namespace rw
