// The clear screen's layout: the title, the coins, a row of item counts by rarity, the notice
// of what opened, and the video offer left of OK.
#include "stage/window/GameClearWindowLayout.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/scene/StageHudWidgets.h"
#include "stage/scene/StageSceneManager.h"
#include "stage/window/GameClearWindow.h"
#include "stage/window/StageWindowParts.h"

namespace rw {

using namespace stagehud;
using namespace stagewindow;

// Builds the whole screen under one modal panel and hides the parts that the phases of Open reveal
// later. The component sits on the outer panel, which is switched on and off, while `win` is the
// inner window that swells and holds the contents.
GameClearWindow* GameClearWindow::Build(GameObject* root, StageSceneManager& m) {
    GameObject* win = nullptr;
    GameObject* panel = MakeModalPanel(root, "GameClearPanel", {700.f, 560.f}, &win);
    auto* w = panel->AddComponent<GameClearWindow>();
    w->gameClearPanel = panel;
    w->gameClearWindow = win;
    MakeLabel(win, "Title", StageText("StageWord013"), 56.f, kCenter, {0.f, 210.f}, {600.f, 80.f}, 1,
              Color::Rgba8(255, 225, 110));
    w->clearCoinIcon =
        MakeImage(win, "CoinIcon", "UI/Coin", kCenter, {-120.f, 120.f}, {44.f, 44.f})->gameObject();
    // The "0" is what the count-up starts from on the first opening.
    w->clearCoinValueText = MakeLabel(win, "CoinValueText", "0", 40.f, kCenter, {40.f, 120.f}, {260.f, 56.f});
    w->clearCoinIcon->SetActive(false);
    w->clearCoinValueText->gameObject()->SetActive(false);
    auto* block = MakeRect(win, "ItemBlock", kCenter, {0.f, 30.f}, {600.f, 80.f});
    w->clearItemBlock = block->gameObject();
    const Color tints[4] = {Color::White(), Color::Rgba8(255, 190, 90), Color::Rgba8(140, 255, 140),
                            Color::Rgba8(255, 120, 255)};
    for (int i = 0; i < 4; ++i) {
        // Four columns 150 apart, centred on the block: x is -225, -75, 75 and 225. In the first,
        // the star stands at -253 and its count at -201.
        float x = -225.f + i * 150.f;
        auto* star = MakeImage(block->gameObject(), "Rarity" + std::to_string(i + 1), "UI/Star", kCenter,
                               {x - 28.f, 0.f}, {40.f, 40.f});
        star->color = tints[i];
        w->clearItemCountText[i] = MakeLabel(block->gameObject(), "ItemCount" + std::to_string(i + 1), "0",
                                             32.f, kCenter, {x + 24.f, 0.f}, {70.f, 48.f});
    }
    // Hiding the block hides the stars and counts inside it, so phase 3 needs to switch on just
    // this one object.
    w->clearItemBlock->SetActive(false);
    auto* pop = MakeImage(win, "PopUpWindow", "UI/Panel", kCenter, {0.f, -70.f}, {600.f, 110.f});
    w->popUpWindow = pop->gameObject();
    w->popUpText = MakeLabel(w->popUpWindow, "PopUpText", "", 24.f, kCenter, {0.f, 0.f}, {580.f, 100.f}, 1,
                             Color::Rgba8(255, 240, 170));
    // The notice's message is set at run time, so it may wrap within the 580 wide label.
    w->popUpText->wrap = true;
    w->popUpWindow->SetActive(false);
    // Starts at the centred place; PlaceOk moves it to x 180 when the offer stands at -120. Both
    // share kButtonRowY, so only x has to change.
    ui::Button* ok = MakeTextButton(win, "GameClearOkButton", "OK",
                                    {GameClearWindowLayout::kOkAloneX, GameClearWindowLayout::kButtonRowY},
                                    {220.f, 70.f}, Action(m, &StageSceneManager::OnGameClearOkButton));
    ui::FocusFirst(ok); // not the advert beside it
    w->clearOkButton = ok->gameObject();
    w->clearOkButton->SetActive(false);
    // The helper also hands back the label for the coin amount, which OfferMovieAd needs later.
    w->movieAdContents2 = MakeMovieOffer(
        win, "MovieAdButton2", {GameClearWindowLayout::kOfferX, GameClearWindowLayout::kButtonRowY},
        &w->movieAdCoinText2, Action(m, &StageSceneManager::OnMovieAdButton2));
    return w;
}

} // namespace rw
