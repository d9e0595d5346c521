#pragma once
#include "core/save/ItemData.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Texture.h"
#include "platform/Tween.h"

#include <vector>

namespace rw {
class HomeSceneManager;
namespace ui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace ui

// The item detail area shared by the inventory and the item box: name in its rarity colour,
// stars, main statistic, skills and options, with the action buttons. It slides in the first
// time an item is chosen and is refilled in place after that.
class ItemInfoArea : public Component {
public:
    // Builds the area above the menu and the item box (root: the town's safe-area node).
    static ItemInfoArea* Build(GameObject* root, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    bool isShowItemInfo = false;
    ui::RectTransform* itemInfoRect = nullptr;
    ui::RectTransform* itemInfoControllers = nullptr;
    Vec2 itemInfoRectInitVec{}, itemInfoControllersInitVec{};
    std::vector<ui::Image*> itemInfoRareLvIcons;
    ui::Text* itemInfoTitle = nullptr;
    ui::Text* itemInfoStatusText = nullptr;
    ui::Text* itemInfoSellPriceText = nullptr;
    ui::Text* itemInfoCompareText = nullptr; // what equipping would change
    ui::Text* itemInfoStateText = nullptr;   // "Equipped" / "Locked": why buttons are grey
    ui::Image* itemInfoSkillIcon[3] = {};
    ui::Text* itemInfoSkillText[3] = {};
    ui::ScrollRect* itemInfoScroll = nullptr;
    ui::Button* itemInfoLockButton = nullptr;
    ui::Image* itemInfoLockImage = nullptr;
    ui::Button* itemInfoEquipButton = nullptr;
    ui::Button* itemInfoSellButton = nullptr;
    ui::Button* itemInfoMoveButton = nullptr;
    ui::Button* itemInfoReturnButton = nullptr;
    Sprite lockOnButtonSprite, lockOffButtonSprite;

    // The anchored positions the area rests at (captured at town start, restored on hide).
    void CaptureRestingPositions();
    void ChangeItemInfoButtons();
    void ShowItemInfoArea();
    void HideItemInfoArea();
    void UpdateItemInfoData();
    void UpdateRareLvIcon(int lv);

    // Per-item button states of the inventory (set when a cell is chosen).
    void SetActionsInteractable(bool equip, bool sellAndMove);
    void SetSellMoveInteractable(bool on);
    void SetLockImage(bool locked);
    // The state line and the comparison of the selected item, after its equip or lock changed.
    void ShowState();

    void OnItemInfoLockButton();
    void OnItemInfoEquipButton();
    void OnItemInfoCloseButton();

    // The item the area serves: the inventory's selected item for show type 1, else the item
    // box's; nullptr when the index is outside the list.
    static ItemData* SelectedItem(HomeSceneManager& m);

private:
    // Stacks the statistics text and the shown skill rows in the scroll content.
    void LayoutContent();
    TweenPtr slide_;
};

} // namespace rw
