// The item detail area's layout: the panel (name, rarity, price, the scrolled statistics,
// comparison and skills) and the column of actions beside it.
#include "town/iteminfo/ItemInfoAreaLayout.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/iteminfo/ItemInfoArea.h"
#include "town/iteminfo/ItemInfoModal.h"
#include "town/iteminfo/SolidWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;
using L = ItemInfoAreaLayout;

namespace {

// Anchored to the right edge: the panel by its right side, the button column by its left.
RectTransform* RightAnchored(GameObject* go, float pivotX) {
    // The change of pivot decides which edge the anchored x refers to: with 1 it is the right
    // edge, with 0 the left. At rest the panel's right edge is at kPanelRestX -45 and, being 560
    // wide, it spans -605 to -45 from the area's right side. The column's left edge is at
    // kControllersRestX -205 and, 150 wide, it spans -205 to -55, so it lies over the panel's
    // right part.
    auto* rt = go->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1.f, 0.5f};
    rt->pivot = {pivotX, 0.5f};
    return rt;
}

} // namespace

// Creates the nodes and stores their pointers in the component, leaving the item texts empty. The
// manager must already hold its rareLvMax, because the number of stars is fixed here, and it must
// outlive the buttons, which keep a reference to it.
ItemInfoArea* ItemInfoArea::Build(GameObject* root, HomeSceneManager& m) {
    // The area covers the menu frame's rectangle, so the same positions serve the menu and
    // the item box.
    GameObject* area = MakeNode(root, "ItemInfoArea", Place{{0, -10}, {1180, 660}, Anchor::Center});
    auto* a = area->AddComponent<ItemInfoArea>();
    a->manager = &m;

    // At x 560 with the pivot on the right, the panel's left edge falls on the area's right edge,
    // so it starts wholly beside the area and has to slide left to its resting x.
    GameObject* p = MakeSolidWindow(area, "ItemInfoRect", Place{{560, -52}, {560, 490}, Anchor::Right});
    a->itemInfoRect = RightAnchored(p, 1.f);
    a->itemInfoTitle = MakeText(p, "ItemInfoTitle", Place{{18, -14}, {L::kContentWidth, 52}, Anchor::TopLeft},
                                "", 28.f, HAlign::Left);
    a->itemInfoTitle->bold = true;
    // Each star is 28 wide and the step is 32, which leaves a gap of 4: the first is at x 18, the
    // fifth at 146. The list order is the star order, so index i stands for rarity i + 1.
    for (int i = 0; i < m.rareLvMax; ++i) {
        ui::Image* star = MakeImage(p, "ItemInfoRareLvIcon" + std::to_string(i + 1),
                                    Place{{18.f + 32.f * float(i), -70}, {28, 28}, Anchor::TopLeft},
                                    Resources::GetSprite("UI/Star"));
        star->raycastTarget = false;
        a->itemInfoRareLvIcons.push_back(star);
    }
    // The price shares the row of the stars, at y -70. It is aligned right so that it stays clear
    // of them as they grow from the left.
    a->itemInfoSellPriceText =
        MakeText(p, "ItemInfoSellPriceText", Place{{18, -70}, {L::kContentWidth, 30}, Anchor::TopLeft}, "",
                 21.f, HAlign::Right);
    // The view starts 108 below the panel's top and is 366 high, so it ends at 474 of 490. Its 368
    // wide column ends 386 from the panel's left edge, which is 14 short of the buttons at rest.
    a->itemInfoScroll =
        MakeScrollView(p, "ItemInfoScrollView", Place{{18, -108}, {L::kContentWidth, 366}, Anchor::TopLeft});
    GameObject* content = a->itemInfoScroll->content->gameObject();
    // The texts and icons in the scroll content are all created at y 0, one over the other, with
    // provisional heights. LayoutContent does the stacking, so a row added here needs its place
    // there too.
    a->itemInfoStatusText =
        MakeText(content, "ItemInfoStatusText", Place{{0, 0}, {L::kContentWidth, 40}, Anchor::TopLeft}, "",
                 24.f, HAlign::Left);
    a->itemInfoStatusText->verticalAlignment = VAlign::Top;
    a->itemInfoCompareText =
        MakeText(content, "ItemInfoCompareText", Place{{0, 0}, {L::kContentWidth, 40}, Anchor::TopLeft}, "",
                 21.f, HAlign::Left);
    a->itemInfoCompareText->verticalAlignment = VAlign::Top;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        a->itemInfoSkillIcon[i] =
            MakeImage(content, "ItemInfoSkillIcon" + n,
                      Place{{0, 0}, {L::kSkillIcon, L::kSkillIcon}, Anchor::TopLeft}, Sprite{});
        a->itemInfoSkillIcon[i]->raycastTarget = false;
        // The text starts 10 right of the icon, at x 66, and takes the remaining 302 of the 368
        // wide column, so a change of kSkillIcon moves and narrows it by itself.
        a->itemInfoSkillText[i] = MakeText(
            content, "ItemInfoSkillText" + n,
            Place{{L::kSkillIcon + 10, 0}, {L::kContentWidth - L::kSkillIcon - 10, 40}, Anchor::TopLeft}, "",
            21.f, HAlign::Left);
        a->itemInfoSkillText[i]->verticalAlignment = VAlign::Top;
    }

    // The action buttons in a column inside the panel's right side.
    GameObject* col = MakeNode(area, "ItemInfoControllers", Place{{400, -52}, {150, 470}, Anchor::Right});
    // The column waits at x 400, which is 160 left of the panel's right edge at 560. The resting
    // positions -205 and -45 have the same distance, so both parts travel equally far.
    a->itemInfoControllers = RightAnchored(col, 0.f);
    // SlotY steps by 72 and a button is 60 high, so slots 0, 1 and 2 start at -10, -82 and -154
    // with 12 between them. The helper is used only during Build, but the callbacks live on in the
    // buttons and therefore capture the component pointer by value.
    auto button = [&](const char* name, int slot, const char* label, std::function<void()> fn) {
        return MakeButton(col, name, Place{{0, L::SlotY(slot)}, {150, 60}, Anchor::Top}, Word(label),
                          std::move(fn), 22.f);
    };
    a->itemInfoLockButton =
        button("ItemInfoLockButton", 0, "MenuWord022", [a] { a->OnItemInfoLockButton(); });
    // Moves the label 14 to the right to make room for the padlock at the button's left side.
    if (Text* l = LabelOf(a->itemInfoLockButton)) l->rectTransform()->anchoredPosition = {14, 0};
    a->itemInfoLockImage = MakeImage(a->itemInfoLockButton->gameObject(), "ItemInfoLockImage",
                                     Place{{12, 0}, {26, 26}, Anchor::Left}, Resources::GetSprite("UI/Lock"));
    a->itemInfoLockImage->raycastTarget = false;
    // Both states share one picture, so the sprite alone does not tell locked from unlocked;
    // kUnlockedAlpha is the measure for fading it.
    a->lockOnButtonSprite = a->lockOffButtonSprite = Resources::GetSprite("UI/Lock");
    a->itemInfoEquipButton =
        button("ItemInfoEquipButton", 1, "MenuWord023", [a] { a->OnItemInfoEquipButton(); });
    // The modal is looked up through the manager at the moment of the tap, not here, so it may be
    // built after this area, but it must exist before the first tap.
    a->itemInfoSellButton = button("ItemInfoSellButton", 2, "MenuWord024",
                                   [&m] { m.menu.itemInfoModal->OnItemInfoSellButton(); });
    a->itemInfoMoveButton = button("ItemInfoMoveButton", 3, "MenuWord025",
                                   [&m] { m.menu.itemInfoModal->OnItemInfoMoveButton(); });
    // Return sits in slot 3 exactly over Move, so only one of the two may be shown at a time.
    a->itemInfoReturnButton = button("ItemInfoReturnButton", 3, "MenuWord026",
                                     [&m] { m.menu.itemInfoModal->OnItemInfoReturnButton(); });
    // Slot 4 starts at -298, and 4 more puts the line at -302. It is 70 high and ends at -372,
    // above the bottom button, whose top is at -400 in the 470 high column.
    a->itemInfoStateText =
        MakeText(col, "ItemInfoStateText", Place{{0, L::SlotY(4) - 4}, {150, 70}, Anchor::Top}, "", 21.f);
    a->itemInfoStateText->color = town::kNoticeColor;
    // "Back", so the menu's own Close stays the one close button on screen.
    MakeButton(
        col, "ItemInfoCloseButton", Place{{0, 10}, {150, 60}, Anchor::Bottom}, Word("MenuWord042"),
        [a] { a->OnItemInfoCloseButton(); }, 22.f);
    // The area starts hidden, in step with isShowItemInfo, which starts false.
    area->SetActive(false);
    return a;
}

} // namespace rw
