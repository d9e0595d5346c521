// The item confirmation's layout: the question, the reason a choice cannot be made, the list
// of what selling all would sell, and yes / no.
#include "platform/GameObject.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/iteminfo/ItemInfoModal.h"
#include "town/iteminfo/SolidWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;

// Builds the window once with empty texts, which UpdateItemInfoModal fills at each opening.
ItemInfoModal* ItemInfoModal::Build(GameObject* root, HomeSceneManager& m) {
    // The dim backdrop catches every tap outside the window.
    GameObject* panel =
        MakePanel(root, "ItemInfoModalWindow", Place{{0, 0}, {0, 0}, Anchor::Stretch}, Look::Dim)
            ->gameObject();
    // The component sits on the backdrop itself, so switching its own node on or off shows or
    // hides the backdrop, frame and buttons together.
    auto* w = panel->AddComponent<ItemInfoModal>();
    w->manager = &m;
    GameObject* frame =
        MakeSolidWindow(panel, "ItemInfoModalFrame", Place{{0, 0}, {660, 380}, Anchor::Center});
    w->itemInfoModalText = MakeText(frame, "ItemInfoModalText", Place{{0, -30}, {580, 180}, Anchor::Top}, "",
                                    28.f, HAlign::Center);
    // The error line covers 112 to 152 above the frame's bottom, which leaves 10 above the
    // buttons, whose tops are at 102.
    w->itemInfoModalErrorText =
        MakeText(frame, "ItemInfoModalErrorText", Place{{0, 112}, {600, 40}, Anchor::Bottom}, "", 24.f,
                 HAlign::Center);
    w->itemInfoModalErrorText->color = town::kErrorColor;
    w->itemInfoModalListText = MakeText(frame, "ItemInfoModalListText",
                                        Place{{0, 150}, {600, 40}, Anchor::Bottom}, "", 21.f, HAlign::Center);
    w->itemInfoModalListText->color = town::kNoticeColor;
    // The buttons are 220 wide with centres at -130 and 130, so 40 remains between them.
    MakeButton(frame, "ItemInfoModalYesButton", Place{{-130, 30}, {220, 72}, Anchor::Bottom},
               Word("MenuWord027"), [w] { w->OnItemInfoModalYesButton(); });
    // No is the one handed over as the safe choice, because Yes can sell items.
    ui::FocusSafeChoice(MakeButton(frame, "ItemInfoModalNoButton",
                                   Place{{130, 30}, {220, 72}, Anchor::Bottom}, Word("MenuWord028"),
                                   [w] { w->OnItemInfoModalNoButton(); }));
    // Must agree with isShowModalWindow, which starts false: the show and hide methods trust that
    // flag and do not look at the node.
    panel->SetActive(false);
    return w;
}

} // namespace rw
