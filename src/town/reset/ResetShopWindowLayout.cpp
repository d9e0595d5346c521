// The reset shop's layout: what the reset does and costs, the reset button, the reasons it
// cannot be bought, and the confirmation above the shop.
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "town/HomeSceneManager.h"
#include "town/reset/ResetShopWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Word;

namespace {

// Both messages take the same place above the buttons, so only one may be visible at a time. They
// start hidden; OnResetShopBuyButton hides them again and OnResetShopResultYesButton shows the one
// that applies.
GameObject* ErrorLine(GameObject* frame, const std::string& name, const char* key) {
    Text* t = MakeText(frame, name, Place{{0, 120}, {680, 40}, Anchor::Bottom}, Word(key), 24.f);
    t->color = town::kErrorColor;
    t->gameObject()->SetActive(false);
    return t->gameObject();
}

} // namespace

// The component is added to the frame, but the panel that HideResetShopWindow hides is the one
// already stored in the manager's shops. That field has to be set before this call, as its value
// is copied here.
ResetShopWindow* ResetShopWindow::Build(GameObject* frame, GameObject* root, HomeSceneManager& m) {
    auto* w = frame->AddComponent<ResetShopWindow>();
    w->manager = &m;
    w->resetShopPanel = m.shops.resetShopPanel;

    GameObject* body =
        MakePanel(frame, "ResetShopBody", Place{{0, -96}, {920, 300}, Anchor::Top}, Look::Panel)
            ->gameObject();
    Text* about = MakeText(body, "ResetShopText", Place{{0, -24}, {840, 170}, Anchor::Top},
                           Word("ShopWord010"), 28.f, HAlign::Left);
    about->verticalAlignment = VAlign::Top;
    MakeText(body, "ResetShopPriceCaption", Place{{40, -214}, {200, 48}, Anchor::TopLeft},
             Word("ShopWord011"), 26.f, HAlign::Left);
    // The price is turned into text once, here and again in the confirmation, so resetShopCostCoin
    // must hold its value before Build. The purchase itself reads the manager's number, not this
    // text.
    town::MakeCoinAmount(body, "ResetShopPriceText", {240, -222}, 260, std::to_string(m.resetShopCostCoin),
                         32.f);
    // This button only opens the confirmation; coins are spent by its Yes button.
    MakeButton(frame, "ResetShopBuyButton", Place{{0, 110}, {320, 84}, Anchor::Bottom}, Word("ShopWord012"),
               [w] { w->OnResetShopBuyButton(); });

    // Placed on root rather than inside the shop's frame, so that it lies above the shop.
    // resetShopResultWindowPanel receives the whole sub-window to show and hide, and confirm is
    // the frame for its contents.
    GameObject* confirm =
        town::MakeSubWindow(root, "ResetShopResultWindow", {720, 400}, &w->resetShopResultWindowPanel);
    Text* ask = MakeText(confirm, "ResetShopResultText", Place{{0, -40}, {640, 100}, Anchor::Top},
                         Word("ShopWord013"), 28.f);
    ask->verticalAlignment = VAlign::Top;
    // The price once more, centred under the question.
    town::MakeCoinAmount(confirm, "ResetShopResultPrice", {280, -130}, 200,
                         std::to_string(m.resetShopCostCoin), 32.f);
    // The first message is for points still unspent, the second for too few coins.
    w->resetShopResultError1 = ErrorLine(confirm, "ResetShopResultError1", "ShopWord014");
    w->resetShopResultError2 = ErrorLine(confirm, "ResetShopResultError2", "ShopWord015");
    MakeButton(confirm, "ResetShopResultYesButton", Place{{-140, 32}, {240, 76}, Anchor::Bottom},
               Word("ShopWord020"), [w] { w->OnResetShopResultYesButton(); });
    // No changes neither coins nor statistics, which is why it, and not Yes, is passed as the safe
    // choice for the focus.
    ui::FocusSafeChoice(MakeButton(confirm, "ResetShopResultNoButton",
                                   Place{{140, 32}, {240, 76}, Anchor::Bottom}, Word("ShopWord021"),
                                   [w] { w->OnResetShopResultNoButton(); }));
    return w;
}

} // namespace rw
