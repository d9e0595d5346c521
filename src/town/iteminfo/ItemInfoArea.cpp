/*
 * Shows the details of the item selected in the inventory or the item box and passes its buttons'
 * actions on to the inventory window. The manager's itemInfoShowType decides which list and which
 * index are read, so both must be set before a refresh. ShowItemInfoArea starts the slide and
 * calls UpdateItemInfoData, which fills the texts and ends in ShowState; that adds the worn and
 * locked lines and the gear comparison, then has LayoutContent stack the visible blocks.
 * CaptureRestingPositions has to run before the first slide, since HideItemInfoArea puts back the
 * positions it saved.
 */
#include "town/iteminfo/ItemInfoArea.h"

#include "core/master/MasterData.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/inventory/InventoryWindow.h"
#include "town/iteminfo/GearComparison.h"
#include "town/iteminfo/ItemInfoAreaLayout.h"
#include "town/iteminfo/ItemInfoModal.h"
#include "town/iteminfo/ItemInfoText.h"
#include "town/shop/TownWindowParts.h"

#include <cstdio>

namespace rw {

using namespace ui;
using town::Show;
using town::Word;

namespace {

using L = ItemInfoAreaLayout;

// Changes only y, so the button keeps its horizontal place in the column.
void PutInSlot(Button* b, int slot) {
    if (b) b->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y = L::SlotY(slot);
}

} // namespace

void ItemInfoArea::CaptureRestingPositions() {
    if (itemInfoRect) itemInfoRectInitVec = itemInfoRect->anchoredPosition;
    if (itemInfoControllers) itemInfoControllersInitVec = itemInfoControllers->anchoredPosition;
}

// The pointer leads into the manager's own vector: it allows changes in place, but must not be
// kept across anything that adds, removes or reorders items. A show type other than 1 means the
// item box.
ItemData* ItemInfoArea::SelectedItem(HomeSceneManager& m) {
    auto& list = m.itemInfoShowType == 1 ? m.inventoryList : m.itemBoxList;
    const int i = m.itemInfoShowType == 1 ? m.inventorySelectIndex : m.itemBoxSelectIndex;
    return i >= 0 && i < int(list.size()) ? &list[size_t(i)] : nullptr;
}

void ItemInfoArea::ChangeItemInfoButtons() {
    const bool inventory = manager->itemInfoShowType == 1;
    Show(itemInfoEquipButton, inventory);
    Show(itemInfoLockButton, inventory);
    Show(itemInfoSellButton, true);
    // The sell button is shared, and SetSellMoveInteractable may have disabled it for an inventory
    // item, so the box turns it on again. For the inventory, its state is left to the callers of
    // the two setters below.
    if (!inventory && itemInfoSellButton) itemInfoSellButton->SetInteractable(true);
    Show(itemInfoMoveButton, inventory);
    Show(itemInfoReturnButton, !inventory);
    if (!inventory && itemInfoReturnButton) itemInfoReturnButton->SetInteractable(true);
    // The box shows only sell and return: they move up to the top of the column.
    PutInSlot(itemInfoSellButton, inventory ? 2 : 0);
    PutInSlot(itemInfoReturnButton, inventory ? 3 : 1);
}

void ItemInfoArea::ShowItemInfoArea() {
    // If the area is already open, choosing another item only refreshes the contents and does not
    // replay the slide.
    if (!isShowItemInfo) {
        isShowItemInfo = true;
        auto s = Sequence::Create(gameObject());
        // Panel and buttons move together in two steps: Append starts a step and Join runs the
        // second tween alongside it. Both go past their resting x first, then settle back.
        s->Append(tween::AnchorPosX(itemInfoRect, L::kPanelOvershootX, L::kOvershootTime));
        s->Join(tween::AnchorPosX(itemInfoControllers, L::kControllersOvershootX, L::kOvershootTime));
        s->Append(tween::AnchorPosX(itemInfoRect, L::kPanelRestX, L::kSettleTime));
        s->Join(tween::AnchorPosX(itemInfoControllers, L::kControllersRestX, L::kSettleTime));
        slide_ = s;
    }
    UpdateItemInfoData();
    Show(gameObject(), true);
    if (itemInfoScroll) itemInfoScroll->ScrollToTop();
}

void ItemInfoArea::HideItemInfoArea() {
    if (!isShowItemInfo) return;
    isShowItemInfo = false;
    // The slide is stopped before the positions are put back; a tween still running would move the
    // rects away from them again.
    if (slide_) slide_->Kill();
    slide_.reset();
    Show(gameObject(), false);
    if (itemInfoRect) itemInfoRect->anchoredPosition = itemInfoRectInitVec;
    if (itemInfoControllers) itemInfoControllers->anchoredPosition = itemInfoControllersInitVec;
}

void ItemInfoArea::UpdateRareLvIcon(int lv) {
    // Level 3 shows the first three icons, 0 hides them all, and a level above the number of icons
    // shows the whole row.
    for (int i = 0; i < int(itemInfoRareLvIcons.size()); ++i)
        Show(itemInfoRareLvIcons[size_t(i)], i < lv);
}

void ItemInfoArea::UpdateItemInfoData() {
    const ItemData* item = SelectedItem(*manager);
    // With no valid selection the earlier contents stay as they are.
    if (!item) return;
    // An item outside the table (a damaged save; the lookup logs it) shows no name, rarity,
    // statistic or skill, rather than what the area showed before.
    static const ItemRow unknown = [] {
        ItemRow r;
        // Set to zero explicitly so that UpdateRareLvIcon hides all the icons.
        r.RareLv = 0;
        return r;
    }();
    const ItemRow* row = MasterData::Item(item->itemId);
    if (!row) row = &unknown;
    UpdateRareLvIcon(row->RareLv);
    if (itemInfoTitle) itemInfoTitle->SetText(ItemInfoText::Title(*row));
    const std::array<int, 3> skills = ItemInfoText::SkillRows(*row);
    for (int i = 0; i < 3; ++i) {
        // A skill number of 0 or less, or one missing from the table, hides both the icon and the
        // text of its row, and LayoutContent then gives that row no space.
        const SkillRow* skill = skills[size_t(i)] > 0 ? MasterData::Skill(skills[size_t(i)]) : nullptr;
        Show(itemInfoSkillIcon[i], skill != nullptr);
        Show(itemInfoSkillText[i], skill != nullptr);
        if (!skill) continue;
        char path[32];
        // Skill 12 gives "SkillIcons/skill012".
        std::snprintf(path, sizeof path, "SkillIcons/skill%03d", skills[size_t(i)]);
        itemInfoSkillIcon[i]->sprite = Resources::GetSprite(path);
        itemInfoSkillText[i]->SetText(ItemInfoText::SkillText(*skill));
    }
    if (itemInfoStatusText) itemInfoStatusText->SetText(ItemInfoText::StatusText(*row, *item));
    if (itemInfoSellPriceText)
        itemInfoSellPriceText->SetText(row == &unknown ? "" : ItemInfoText::SellPriceText(*row));
    // Comes last because it ends in LayoutContent, which measures the texts set above and checks
    // which skill rows are active.
    ShowState();
}

void ItemInfoArea::ShowState() {
    HomeSceneManager& m = *manager;
    const ItemData* item = SelectedItem(m);
    if (!item) return;
    std::string state;
    if (item->isEquipped()) state = Word("MenuWord037");
    // An item both worn and locked gets two lines; the line break is added only when the worn line
    // is already there.
    if (item->lockType == 1) state += (state.empty() ? "" : "\n") + Word("MenuWord035");
    if (itemInfoStateText) itemInfoStateText->SetText(state);
    // Against what is worn now; an item of the box is compared as if it were carried.
    std::optional<GearComparison> c;
    if (m.itemInfoShowType == 1) {
        c = GearComparison::Of(m.playerLv, m.statusStr, m.statusVit, m.statusAgi, m.statusInt,
                               m.inventoryList, m.inventorySelectIndex);
    } else {
        // Works on a copy, so the real inventory does not grow. With 10 carried items the box item
        // becomes index 10. Its equip mark is cleared because a leftover one could make it count
        // as worn already, and then there would be no comparison.
        std::vector<ItemData> carried = m.inventoryList;
        carried.push_back(*item);
        carried.back().equipNo = ItemData::kUnequipped;
        c = GearComparison::Of(m.playerLv, m.statusStr, m.statusVit, m.statusAgi, m.statusInt, carried,
                               int(carried.size()) - 1);
    }
    const ItemRow* row = MasterData::Item(item->itemId);
    // Hidden when there is nothing to compare, such as for an item already worn or one that is not
    // gear. This must be settled before LayoutContent, which skips the inactive text.
    Show(itemInfoCompareText, c.has_value() && row);
    if (c && row && itemInfoCompareText)
        itemInfoCompareText->SetText(ItemInfoText::ComparisonText(*c, row->Type));
    LayoutContent();
}

void ItemInfoArea::LayoutContent() {
    float y = 0.f;
    // Gives a text its preferred height, or the minimum if that is larger, and puts its top at the
    // running depth y. Positions are negative because the content extends downwards. It returns
    // the height, so the caller can add the gap that follows.
    auto place = [&y](Text* text, float minHeight) {
        RectTransform* rt = text->rectTransform();
        const float h = std::max(text->PreferredSize().y, minHeight);
        rt->sizeDelta.y = h;
        rt->anchoredPosition.y = -y;
        return h;
    };
    y += place(itemInfoStatusText, L::kMinTextHeight) + L::kRowGap * 2;
    // activeSelf looks at the text's own switch. On first opening, this runs before the area
    // itself is shown, so a test that included the parents would skip the text.
    if (itemInfoCompareText && itemInfoCompareText->gameObject()->activeSelf())
        y += place(itemInfoCompareText, L::kMinTextHeight) + L::kRowGap * 2;
    for (int i = 0; i < 3; ++i) {
        if (!itemInfoSkillText[i] || !itemInfoSkillText[i]->gameObject()->activeSelf()) continue;
        itemInfoSkillIcon[i]->rectTransform()->anchoredPosition.y = -y;
        // The row is at least as tall as the icon, so a one-line skill text does not let the next
        // icon overlap this one.
        y += place(itemInfoSkillText[i], L::kSkillIcon) + L::kRowGap;
    }
    // The summed height sets how far the content can scroll.
    if (itemInfoScroll && itemInfoScroll->content) itemInfoScroll->content->sizeDelta.y = y;
}

// Equip is switched separately from sell and move, which change together; the lock button is not
// touched.
void ItemInfoArea::SetActionsInteractable(bool equip, bool sellAndMove) {
    if (itemInfoEquipButton) itemInfoEquipButton->SetInteractable(equip);
    SetSellMoveInteractable(sellAndMove);
}

void ItemInfoArea::SetSellMoveInteractable(bool on) {
    if (itemInfoSellButton) itemInfoSellButton->SetInteractable(on);
    if (itemInfoMoveButton) itemInfoMoveButton->SetInteractable(on);
}

// One padlock picture: bright when locked, faint when not.
void ItemInfoArea::SetLockImage(bool locked) {
    if (!itemInfoLockImage) return;
    itemInfoLockImage->sprite = locked ? lockOnButtonSprite : lockOffButtonSprite;
    itemInfoLockImage->color = locked ? Color::White() : Color{1.f, 1.f, 1.f, L::kUnlockedAlpha};
    if (Text* l = LabelOf(itemInfoLockButton)) l->SetText(Word(locked ? "MenuWord035" : "MenuWord022"));
    ShowState();
}

void ItemInfoArea::OnItemInfoLockButton() {
    if (manager->menu.inventoryWindow) manager->menu.inventoryWindow->ItemLockChange();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

// The item's type is passed on as the number of the slot to fill.
void ItemInfoArea::OnItemInfoEquipButton() {
    if (const ItemData* item = SelectedItem(*manager))
        if (const ItemRow* row = MasterData::Item(item->itemId))
            // Only the three slots exist; an item of another type is never equipped.
            if (manager->menu.inventoryWindow && row->Type >= 1 && row->Type <= 3)
                manager->menu.inventoryWindow->ItemEquipDone(row->Type);
    GameMasterManager::Instance()->RequestSE(SeNo::ItemGet);
}

// Both cursors are cleared because the area serves both lists, so it need not check which one
// opened it.
void ItemInfoArea::OnItemInfoCloseButton() {
    HideItemInfoArea();
    manager->HideInventorySelectCursor();
    manager->HideItemBoxSelectCursor();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

} // namespace rw
