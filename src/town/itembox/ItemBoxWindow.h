#pragma once
#include "platform/Component.h"
#include "town/inventory/ItemGrid.h"

namespace rw {
class HomeSceneManager;
namespace ui {
class RectTransform;
}

// The item box: a scrolling grid of up to 64 stored items built like the inventory grid. A
// chosen cell opens the shared item detail area, which sells the item or returns it to the
// inventory; items arrive only through the inventory's move action. The town controller's
// UpdateItemBoxItems and HideItemBoxSelectCursor work on this window's grid.
class ItemBoxWindow : public Component {
public:
    // Fills the item box's frame (the town builder made the frame, title and close button).
    static ItemBoxWindow* Build(GameObject* frame, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    GameObject* itemBoxPanel = nullptr;
    GameObject* contentsParent = nullptr;
    ItemGrid grid;
    ui::RectTransform* itemBoxSelectCursorRect = nullptr;

    void InitializeItemBoxItems();
    void OnItemBoxItemButton(int itemIndex);
    void ShowItemBoxSelectCursor(int index);
    void OnItemBoxCloseButton();
    void HideItemBoxWindow();
};

} // namespace rw
