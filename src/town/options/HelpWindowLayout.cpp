// The help tab's layout: four topic buttons, the page cursor, and the detail window above the
// menu with its scrolled text.
#include "town/options/HelpWindowLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/options/HelpWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;
using L = HelpWindowLayout;

// The component lives on the menu's main window, but the detail panel is built under root. Texts
// start empty here; UpdateHelpData and UpdateHelpDetailData fill them.
HelpWindow* HelpWindow::Build(GameObject* mainWindow, GameObject* root, HomeSceneManager& m) {
    auto* w = mainWindow->AddComponent<HelpWindow>();
    w->manager = &m;
    // Four buttons to match helpTitleText. Object names count from 1, while the callback passes k
    // from 0, as Row expects. The fourth button sits at -24 - 94 * 3 = -306.
    for (int k = 0; k < 4; ++k) {
        Button* b = MakeButton(
            mainWindow, "HelpDetailButton" + std::to_string(k + 1),
            Place{{0, -24.f - 94.f * float(k)}, {900, 80}, Anchor::Top}, "",
            [w, k] { w->OnHelpDetailButton(k); }, 28.f);
        // The button's own label is kept, so that turning the page rewrites the title on the same
        // button.
        w->helpTitleText[k] = LabelOf(b);
    }
    // The callback's number is the direction: 0 goes back, anything else forward.
    MakeButton(
        mainWindow, "HelpCursorButton1", Place{{-170, 18}, {120, 64}, Anchor::Bottom}, "<",
        [w] { w->OnHelpCursorButton(0); }, 34.f);
    MakeButton(
        mainWindow, "HelpCursorButton2", Place{{170, 18}, {120, 64}, Anchor::Bottom}, ">",
        [w] { w->OnHelpCursorButton(1); }, 34.f);
    w->helpPageText =
        MakeText(mainWindow, "HelpPageText", Place{{0, 18}, {200, 64}, Anchor::Bottom}, "", 28.f);
    w->helpPageText->verticalAlignment = VAlign::Middle;

    // helpDetailPanel receives the whole sub-window, which is what gets shown and hidden; f is
    // only the frame its widgets go on.
    GameObject* f = town::MakeSubWindow(root, "HelpDetailPanel", {1000, 620}, &w->helpDetailPanel);
    w->helpDetailTitle = MakeText(f, "HelpDetailTitle", Place{{0, -24}, {760, 52}, Anchor::Top}, "", 34.f);
    w->helpDetailTitle->bold = true;
    // The view is 880 + 20 = 900 wide, and the text inside starts at 20 / 2 = 10, which leaves 10
    // units free on either side.
    w->helpScrollRect = MakeScrollView(
        f, "HelpScrollView", Place{{0, -96}, {L::kDetailWidth + L::kDetailPadding, 410}, Anchor::Top});
    // The text is a child of the scrolled content, so it moves with it. Its height here is only a
    // start value that UpdateHelpDetailData replaces for each topic.
    w->helpDetailText =
        MakeText(w->helpScrollRect->content->gameObject(), "HelpDetailText",
                 Place{{L::kDetailPadding / 2, 0}, {L::kDetailWidth, L::kMinDetailHeight}, Anchor::TopLeft},
                 "", 28.f, HAlign::Left);
    w->helpDetailText->verticalAlignment = VAlign::Top;
    w->helpDetailText->lineSpacing = 1.15f;
    MakeButton(f, "HelpDetailCloseButton", Place{{0, 26}, {240, 72}, Anchor::Bottom}, Word("TownWord005"),
               [w] { w->OnHelpDetailCloseButton(); });
    return w;
}

} // namespace rw
