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
#include "town/iteminfo/ItemInfoModal.h"
#include "town/iteminfo/ItemInfoText.h"
#include "town/iteminfo/SolidWindow.h"

#include <cstdio>

namespace rw {

using namespace ui;

namespace {

std::string Word(const char* key) {
    return GameMasterManager::GetLocalizeText(key);
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Show(Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

constexpr float kContentWidth = 368.f; // text column left of the buttons
constexpr float kSkillIcon = 56.f;
constexpr float kRowGap = 14.f;
const Color kStateColor = Color::Rgba8(255, 214, 110);

// Top of the n-th (0-based) button of the column.
float SlotY(int slot) {
    return -10.f - 72.f * float(slot);
}
void PutInSlot(Button* b, int slot) {
    if (b) b->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y = SlotY(slot);
}

// Anchored to the right edge: the panel by its right side, the button column by its left.
RectTransform* RightAnchored(GameObject* go, float pivotX) {
    auto* rt = go->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1.f, 0.5f};
    rt->pivot = {pivotX, 0.5f};
    return rt;
}

} // namespace

ItemInfoArea* ItemInfoArea::Build(GameObject* root, HomeSceneManager& m) {
    // The area covers the menu frame's rectangle, so the same positions serve the menu and
    // the item box.
    GameObject* area = MakeNode(root, "ItemInfoArea", Place{{0, -10}, {1180, 660}, Anchor::Center});
    auto* a = area->AddComponent<ItemInfoArea>();
    a->manager = &m;

    GameObject* p = MakeSolidWindow(area, "ItemInfoRect", Place{{560, -52}, {560, 490}, Anchor::Right});
    a->itemInfoRect = RightAnchored(p, 1.f);
    a->itemInfoTitle = MakeText(p, "ItemInfoTitle", Place{{18, -14}, {kContentWidth, 52}, Anchor::TopLeft},
                                "", 28.f, HAlign::Left);
    a->itemInfoTitle->bold = true;
    for (int i = 0; i < m.rareLvMax; ++i) {
        ui::Image* star = MakeImage(p, "ItemInfoRareLvIcon" + std::to_string(i + 1),
                                    Place{{18.f + 32.f * float(i), -70}, {28, 28}, Anchor::TopLeft},
                                    Resources::GetSprite("UI/Star"));
        star->raycastTarget = false;
        a->itemInfoRareLvIcons.push_back(star);
    }
    a->itemInfoSellPriceText =
        MakeText(p, "ItemInfoSellPriceText", Place{{18, -70}, {kContentWidth, 30}, Anchor::TopLeft}, "", 21.f,
                 HAlign::Right);
    a->itemInfoScroll =
        MakeScrollView(p, "ItemInfoScrollView", Place{{18, -108}, {kContentWidth, 366}, Anchor::TopLeft});
    GameObject* content = a->itemInfoScroll->content->gameObject();
    a->itemInfoStatusText =
        MakeText(content, "ItemInfoStatusText", Place{{0, 0}, {kContentWidth, 40}, Anchor::TopLeft}, "", 24.f,
                 HAlign::Left);
    a->itemInfoStatusText->verticalAlignment = VAlign::Top;
    a->itemInfoCompareText =
        MakeText(content, "ItemInfoCompareText", Place{{0, 0}, {kContentWidth, 40}, Anchor::TopLeft}, "",
                 21.f, HAlign::Left);
    a->itemInfoCompareText->verticalAlignment = VAlign::Top;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        a->itemInfoSkillIcon[i] =
            MakeImage(content, "ItemInfoSkillIcon" + n,
                      Place{{0, 0}, {kSkillIcon, kSkillIcon}, Anchor::TopLeft}, Sprite{});
        a->itemInfoSkillIcon[i]->raycastTarget = false;
        a->itemInfoSkillText[i] =
            MakeText(content, "ItemInfoSkillText" + n,
                     Place{{kSkillIcon + 10, 0}, {kContentWidth - kSkillIcon - 10, 40}, Anchor::TopLeft}, "",
                     21.f, HAlign::Left);
        a->itemInfoSkillText[i]->verticalAlignment = VAlign::Top;
    }

    // The action buttons in a column inside the panel's right side.
    GameObject* col = MakeNode(area, "ItemInfoControllers", Place{{400, -52}, {150, 470}, Anchor::Right});
    a->itemInfoControllers = RightAnchored(col, 0.f);
    auto button = [&](const char* name, int slot, const char* label, std::function<void()> fn) {
        return MakeButton(col, name, Place{{0, SlotY(slot)}, {150, 60}, Anchor::Top}, Word(label),
                          std::move(fn), 22.f);
    };
    a->itemInfoLockButton =
        button("ItemInfoLockButton", 0, "MenuWord022", [a] { a->OnItemInfoLockButton(); });
    if (Text* l = LabelOf(a->itemInfoLockButton)) l->rectTransform()->anchoredPosition = {14, 0};
    a->itemInfoLockImage = MakeImage(a->itemInfoLockButton->gameObject(), "ItemInfoLockImage",
                                     Place{{12, 0}, {26, 26}, Anchor::Left}, Resources::GetSprite("UI/Lock"));
    a->itemInfoLockImage->raycastTarget = false;
    a->lockOnButtonSprite = a->lockOffButtonSprite = Resources::GetSprite("UI/Lock");
    a->itemInfoEquipButton =
        button("ItemInfoEquipButton", 1, "MenuWord023", [a] { a->OnItemInfoEquipButton(); });
    a->itemInfoSellButton = button("ItemInfoSellButton", 2, "MenuWord024",
                                   [&m] { m.menu.itemInfoModal->OnItemInfoSellButton(); });
    a->itemInfoMoveButton = button("ItemInfoMoveButton", 3, "MenuWord025",
                                   [&m] { m.menu.itemInfoModal->OnItemInfoMoveButton(); });
    a->itemInfoReturnButton = button("ItemInfoReturnButton", 3, "MenuWord026",
                                     [&m] { m.menu.itemInfoModal->OnItemInfoReturnButton(); });
    a->itemInfoStateText =
        MakeText(col, "ItemInfoStateText", Place{{0, SlotY(4) - 4}, {150, 70}, Anchor::Top}, "", 21.f);
    a->itemInfoStateText->color = kStateColor;
    // "Back", so the menu's own Close stays the one close button on screen.
    MakeButton(
        col, "ItemInfoCloseButton", Place{{0, 10}, {150, 60}, Anchor::Bottom}, Word("MenuWord042"),
        [a] { a->OnItemInfoCloseButton(); }, 22.f);
    area->SetActive(false);
    return a;
}

void ItemInfoArea::CaptureRestingPositions() {
    if (itemInfoRect) itemInfoRectInitVec = itemInfoRect->anchoredPosition;
    if (itemInfoControllers) itemInfoControllersInitVec = itemInfoControllers->anchoredPosition;
}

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
    if (!inventory && itemInfoSellButton) itemInfoSellButton->SetInteractable(true);
    Show(itemInfoMoveButton, inventory);
    Show(itemInfoReturnButton, !inventory);
    if (!inventory && itemInfoReturnButton) itemInfoReturnButton->SetInteractable(true);
    // The box shows only sell and return: they move up to the top of the column.
    PutInSlot(itemInfoSellButton, inventory ? 2 : 0);
    PutInSlot(itemInfoReturnButton, inventory ? 3 : 1);
}

void ItemInfoArea::ShowItemInfoArea() {
    if (!isShowItemInfo) {
        isShowItemInfo = true;
        auto s = Sequence::Create(gameObject());
        s->Append(tween::AnchorPosX(itemInfoRect, -10.f, 0.15f));
        s->Join(tween::AnchorPosX(itemInfoControllers, -225.f, 0.15f));
        s->Append(tween::AnchorPosX(itemInfoRect, -45.f, 0.1f));
        s->Join(tween::AnchorPosX(itemInfoControllers, -205.f, 0.1f));
        slide_ = s;
    }
    UpdateItemInfoData();
    Show(gameObject(), true);
    if (itemInfoScroll) itemInfoScroll->ScrollToTop();
}

void ItemInfoArea::HideItemInfoArea() {
    if (!isShowItemInfo) return;
    isShowItemInfo = false;
    if (slide_) slide_->Kill();
    slide_.reset();
    Show(gameObject(), false);
    if (itemInfoRect) itemInfoRect->anchoredPosition = itemInfoRectInitVec;
    if (itemInfoControllers) itemInfoControllers->anchoredPosition = itemInfoControllersInitVec;
}

void ItemInfoArea::UpdateRareLvIcon(int lv) {
    for (int i = 0; i < int(itemInfoRareLvIcons.size()); ++i)
        Show(itemInfoRareLvIcons[size_t(i)], i < lv);
}

void ItemInfoArea::UpdateItemInfoData() {
    const ItemData* item = SelectedItem(*manager);
    if (!item) return;
    // An item outside the table (a damaged save; the lookup logs it) shows no name, rarity,
    // statistic or skill, rather than what the area showed before.
    static const ItemRow unknown = [] {
        ItemRow r;
        r.RareLv = 0;
        return r;
    }();
    const ItemRow* row = MasterData::Item(item->itemId);
    if (!row) row = &unknown;
    UpdateRareLvIcon(row->RareLv);
    if (itemInfoTitle) itemInfoTitle->SetText(ItemInfoText::Title(*row));
    const std::array<int, 3> skills = ItemInfoText::SkillRows(*row);
    for (int i = 0; i < 3; ++i) {
        const SkillRow* skill = skills[size_t(i)] > 0 ? MasterData::Skill(skills[size_t(i)]) : nullptr;
        Show(itemInfoSkillIcon[i], skill != nullptr);
        Show(itemInfoSkillText[i], skill != nullptr);
        if (!skill) continue;
        char path[32];
        std::snprintf(path, sizeof path, "SkillIcons/skill%03d", skills[size_t(i)]);
        itemInfoSkillIcon[i]->sprite = Resources::GetSprite(path);
        itemInfoSkillText[i]->SetText(ItemInfoText::SkillText(*skill));
    }
    if (itemInfoStatusText) itemInfoStatusText->SetText(ItemInfoText::StatusText(*row, *item));
    if (itemInfoSellPriceText)
        itemInfoSellPriceText->SetText(row == &unknown ? "" : ItemInfoText::SellPriceText(*row));
    ShowState();
}

void ItemInfoArea::ShowState() {
    HomeSceneManager& m = *manager;
    const ItemData* item = SelectedItem(m);
    if (!item) return;
    std::string state;
    if (item->isEquipped()) state = Word("MenuWord037");
    if (item->lockType == 1) state += (state.empty() ? "" : "\n") + Word("MenuWord035");
    if (itemInfoStateText) itemInfoStateText->SetText(state);
    // Against what is worn now; an item of the box is compared as if it were carried.
    std::optional<GearComparison> c;
    if (m.itemInfoShowType == 1) {
        c = GearComparison::Of(m.playerLv, m.statusStr, m.statusVit, m.statusAgi, m.statusInt,
                               m.inventoryList, m.inventorySelectIndex);
    } else {
        std::vector<ItemData> carried = m.inventoryList;
        carried.push_back(*item);
        carried.back().equipNo = ItemData::kUnequipped;
        c = GearComparison::Of(m.playerLv, m.statusStr, m.statusVit, m.statusAgi, m.statusInt, carried,
                               int(carried.size()) - 1);
    }
    const ItemRow* row = MasterData::Item(item->itemId);
    Show(itemInfoCompareText, c.has_value() && row);
    if (c && row && itemInfoCompareText)
        itemInfoCompareText->SetText(ItemInfoText::ComparisonText(*c, row->Type));
    LayoutContent();
}

void ItemInfoArea::LayoutContent() {
    float y = 0.f;
    auto place = [&y](Text* text, float minHeight) {
        RectTransform* rt = text->rectTransform();
        const float h = std::max(text->PreferredSize().y, minHeight);
        rt->sizeDelta.y = h;
        rt->anchoredPosition.y = -y;
        return h;
    };
    y += place(itemInfoStatusText, 30.f) + kRowGap * 2;
    if (itemInfoCompareText && itemInfoCompareText->gameObject()->activeSelf())
        y += place(itemInfoCompareText, 30.f) + kRowGap * 2;
    for (int i = 0; i < 3; ++i) {
        if (!itemInfoSkillText[i] || !itemInfoSkillText[i]->gameObject()->activeSelf()) continue;
        itemInfoSkillIcon[i]->rectTransform()->anchoredPosition.y = -y;
        y += place(itemInfoSkillText[i], kSkillIcon) + kRowGap;
    }
    if (itemInfoScroll && itemInfoScroll->content) itemInfoScroll->content->sizeDelta.y = y;
}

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
    itemInfoLockImage->color = locked ? Color::White() : Color{1.f, 1.f, 1.f, 0.3f};
    if (Text* l = LabelOf(itemInfoLockButton)) l->SetText(Word(locked ? "MenuWord035" : "MenuWord022"));
    ShowState();
}

void ItemInfoArea::OnItemInfoLockButton() {
    if (manager->menu.inventoryWindow) manager->menu.inventoryWindow->ItemLockChange();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void ItemInfoArea::OnItemInfoEquipButton() {
    if (const ItemData* item = SelectedItem(*manager))
        if (const ItemRow* row = MasterData::Item(item->itemId))
            // Only the three slots exist; an item of another type is never equipped.
            if (manager->menu.inventoryWindow && row->Type >= 1 && row->Type <= 3)
                manager->menu.inventoryWindow->ItemEquipDone(row->Type);
    GameMasterManager::Instance()->RequestSE(SeNo::ItemGet);
}

void ItemInfoArea::OnItemInfoCloseButton() {
    HideItemInfoArea();
    manager->HideInventorySelectCursor();
    manager->HideItemBoxSelectCursor();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

} // namespace rw
