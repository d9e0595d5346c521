// Windows of the stage screen beyond the HUD: drop notices, the level-up window, the quit
// confirmation, the game-over and clear screens and the ending talk.
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Typewriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/scene/StageHudWidgets.h"
#include "stage/scene/StageSceneBuilder.h"
#include "stage/scene/StageSceneManager.h"

namespace rw {

namespace {

using namespace stagehud;
const Vec2 kCenter{0.5f, 0.5f}, kTopRight{1.f, 1.f};

using Handler = void (StageSceneManager::*)();

// Builds a captioned button around the parent's centre whose click calls fn on the controller. The
// listener holds a weak handle and resolves it at each click, so a click after the controller is
// gone does nothing.
ui::Button* TextButton(StageSceneManager* m, GameObject* parent, const std::string& name,
                       const std::string& caption, Vec2 pos, Vec2 size, Handler fn) {
    auto* b = MakeButton(parent, name, "UI/Button", kCenter, pos, size);
    // The caption box leaves 8 units free at the sides and 4 above and below: a 220 by 64 button
    // gets 204 by 56.
    MakeLabel(b->gameObject(), "Caption", caption, 28.f, kCenter, {0.f, 0.f}, {size.x - 16.f, size.y - 8.f});
    auto weak = m->weakAs(m);
    b->onClick.AddListener([weak, fn] {
        if (auto* mm = weak.get()) (mm->*fn)();
    });
    return b;
}

// A dimmed full-screen panel that swallows taps, with a window in the middle.
GameObject* ModalPanel(const std::string& name, GameObject* root, Vec2 windowSize, GameObject** window) {
    // Created with zero size, because the stretch below sets its extent.
    auto* dim = MakeImage(root, name, "UI/White", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    // Reaches past the safe area to the screen's edges; the window stays centred.
    dim->rectTransform()->Stretch(-ui::Canvas::kWidth, -ui::Canvas::kWidth, -ui::Canvas::kHeight,
                                  -ui::Canvas::kHeight);
    dim->color = Color{0.f, 0.f, 0.f, 0.55f};
    // MakeImage switches raycastTarget off, so the dim layer and the window each have to switch it
    // on again.
    dim->raycastTarget = true;
    auto* win = MakeImage(dim->gameObject(), "Window", "UI/Window", kCenter, {0.f, 0.f}, windowSize);
    win->raycastTarget = true;
    *window = win->gameObject();
    // Hiding the dim object hides the window inside it too. The caller gets the dim object as the
    // result, to show and hide, and the window through the out parameter, to fill.
    dim->gameObject()->SetActive(false);
    return dim->gameObject();
}

// Builds the coin and item notices at the top right and stores the text, rectangle and canvas
// group of each in the controller. Their right edges line up 50 units from the screen side (-200 +
// 150 and -260 + 210), and the centres at -120 and -184 leave 8 units between the two 56-high
// panels.
void DropWindows(StageSceneManager* m, GameObject* root) {
    auto* coin = MakeImage(root, "DropCoinWindow", "UI/Panel", kTopRight, {-200.f, -120.f}, {300.f, 56.f});
    MakeImage(coin->gameObject(), "Coin", "UI/Coin", {0.f, 0.5f}, {34.f, 0.f}, {36.f, 36.f});
    m->rewards.dropCoinText =
        MakeLabel(coin->gameObject(), "Text", "0", 28.f, kCenter, {22.f, 0.f}, {220.f, 46.f});
    m->rewards.dropCoinRect = coin->rectTransform();
    m->rewards.dropCoinGroup = coin->gameObject()->AddComponent<ui::CanvasGroup>();
    coin->gameObject()->SetActive(false);
    auto* item = MakeImage(root, "DropItemWindow", "UI/Panel", kTopRight, {-260.f, -184.f}, {420.f, 56.f});
    m->rewards.dropItemText =
        MakeLabel(item->gameObject(), "Text", "", 26.f, kCenter, {0.f, 0.f}, {400.f, 46.f});
    m->rewards.dropItemRect = item->rectTransform();
    m->rewards.dropItemGroup = item->gameObject()->AddComponent<ui::CanvasGroup>();
    item->gameObject()->SetActive(false);
}

// Builds the level-up window with one row per status. The rows hold no numbers of their own: a
// click only passes the row number to the controller, and the figures are shown through the text
// pointers stored in m->rewards.
void LvUpWindow(StageSceneManager* m, GameObject* root) {
    GameObject* win = nullptr;
    m->rewards.lvUpPanel = ModalPanel("LvUpPanel", root, {620.f, 600.f}, &win);
    m->rewards.lvUpWindowRect = win->GetComponent<ui::RectTransform>();
    m->rewards.lvupInfoText = MakeLabel(win, "LvUpInfoText", "", 32.f, kCenter, {0.f, 220.f}, {560.f, 90.f});
    // MakeLabel turns wrapping off, so a message longer than the 560-unit box needs it back on.
    m->rewards.lvupInfoText->wrap = true;
    MakeLabel(win, "PointCaption", StageText("StageWord005"), 26.f, kCenter, {-80.f, 142.f}, {300.f, 40.f});
    m->rewards.lvUpPointValueText = MakeLabel(win, "LvUpPointValueText", "0", 32.f, kCenter, {130.f, 142.f},
                                              {100.f, 40.f}, 1, Color::Rgba8(255, 230, 120));
    const char* names[4] = {"STR", "VIT", "AGI", "INT"};
    auto weak = m->weakAs(m);
    for (int i = 0; i < 4; ++i) {
        // Rows go down in steps of 68 from 74: 74, 6, -62 and -130. The done button at -236 stays
        // clear of the last one.
        float y = 74.f - i * 68.f;
        MakeLabel(win, std::string("Name") + names[i], names[i], 28.f, kCenter, {-220.f, y}, {100.f, 44.f});
        m->rewards.lvUpStatusValueText[i] = MakeLabel(win, "LvUpStatusValueText" + std::to_string(i + 1), "5",
                                                      28.f, kCenter, {-110.f, y}, {100.f, 44.f});
        auto* minus = MakeButton(win, "LvUpDecrease" + std::to_string(i + 1), "UI/Button", kCenter, {10.f, y},
                                 {64.f, 54.f});
        MakeLabel(minus->gameObject(), "Caption", "-", 34.f, kCenter, {0.f, 2.f}, {60.f, 50.f});
        m->rewards.lvUpPointSetText[i] =
            MakeLabel(win, "LvUpPointSetText" + std::to_string(i + 1), "0", 28.f, kCenter, {90.f, y},
                      {80.f, 44.f}, 1, Color::Rgba8(150, 255, 150));
        auto* plus = MakeButton(win, "LvUpIncrease" + std::to_string(i + 1), "UI/Button", kCenter, {170.f, y},
                                {64.f, 54.f});
        MakeLabel(plus->gameObject(), "Caption", "+", 34.f, kCenter, {0.f, 2.f}, {60.f, 50.f});
        // The handlers count rows from 1 while the text arrays count from 0, so STR is index 0 but
        // row 1. The listeners copy the number, because the loop variable is gone by the time of a
        // click.
        int row = i + 1;
        minus->onClick.AddListener([weak, row] {
            if (auto* mm = weak.get()) mm->OnLvUpDecrease(row);
        });
        plus->onClick.AddListener([weak, row] {
            if (auto* mm = weak.get()) mm->OnLvUpIncrease(row);
        });
    }
    ui::FocusFirst(TextButton(m, win, "LvUpDoneButton", "OK", {0.f, -236.f}, {220.f, 64.f},
                              &StageSceneManager::OnLvUpDoneButton));
}

// The two answers stand at -120 and 120; being 200 wide, they leave 40 units between them.
void QuitWindow(StageSceneManager* m, GameObject* root) {
    GameObject* win = nullptr;
    m->endScreens.quitPanel = ModalPanel("QuitPanel", root, {600.f, 300.f}, &win);
    auto* t =
        MakeLabel(win, "Message", StageText("StageWord006"), 28.f, kCenter, {0.f, 50.f}, {540.f, 120.f});
    t->wrap = true;
    TextButton(m, win, "StageModalYesButton", StageText("StageWord007"), {-120.f, -80.f}, {200.f, 64.f},
               &StageSceneManager::StageModalYesButton);
    // The safe-choice mark for the focus goes to No, not to Yes.
    ui::FocusSafeChoice(TextButton(m, win, "StageModalNoButton", StageText("StageWord008"), {120.f, -80.f},
                                   {200.f, 64.f}, &StageSceneManager::StageModalNoButton));
}

// Builds a hidden button with a caption, a coin and an amount. The amount text starts empty and
// goes out through coinText, and the returned object is what the caller switches on to show the
// offer.
GameObject* MovieOffer(StageSceneManager* m, GameObject* win, const std::string& name, Vec2 pos,
                       ui::Text** coinText, Handler fn) {
    auto* b = TextButton(m, win, name, "", pos, {300.f, 70.f}, fn);
    // Relies on TextButton naming its label "Caption"; another name there would make these two
    // lookups fail. The label is created centred and then moved 50 to the left, to make room for
    // the coin at 56 and the amount at 112.
    b->gameObject()->FindChild("Caption")->GetComponent<ui::Text>()->SetText(StageText("StageWord009"));
    b->gameObject()->FindChild("Caption")->GetComponent<ui::RectTransform>()->anchoredPosition = {-50.f, 0.f};
    MakeImage(b->gameObject(), "Coin", "UI/Coin", kCenter, {56.f, 0.f}, {30.f, 30.f});
    *coinText = MakeLabel(b->gameObject(), "CoinText", "", 26.f, kCenter, {112.f, 0.f}, {90.f, 40.f}, 1,
                          Color::Rgba8(255, 230, 120));
    b->gameObject()->SetActive(false);
    return b->gameObject();
}

void GameOverWindow(StageSceneManager* m, GameObject* root) {
    m->endScreens.gameOverPanel =
        ModalPanel("GameOverPanel", root, {640.f, 420.f}, &m->endScreens.gameOverWindow);
    // ModalPanel has just written this field, so it can only be read after that call.
    GameObject* win = m->endScreens.gameOverWindow;
    MakeLabel(win, "Title", StageText("StageWord012"), 56.f, kCenter, {0.f, 130.f}, {560.f, 80.f}, 1,
              Color::Rgba8(255, 110, 100));
    TextButton(m, win, "GameOverTownReturn", StageText("StageWord010"), {-140.f, 10.f}, {240.f, 70.f},
               &StageSceneManager::OnGameOverTownReturn);
    TextButton(m, win, "GameOverMapReturn", StageText("StageWord011"), {140.f, 10.f}, {240.f, 70.f},
               &StageSceneManager::OnGameOverMapReturn);
    m->endScreens.movieAdContents1 =
        MovieOffer(m, win, "MovieAdButton1", {0.f, -120.f}, &m->endScreens.movieAdCoinText1,
                   &StageSceneManager::OnMovieAdButton1);
}

// Lays out the whole clear screen at once, but only the title is active within the window at
// first. The coin row, item block, message box, OK button and video offer are stored separately,
// so each can be revealed on its own.
void GameClearWindow(StageSceneManager* m, GameObject* root) {
    m->endScreens.gameClearPanel =
        ModalPanel("GameClearPanel", root, {700.f, 560.f}, &m->endScreens.gameClearWindow);
    GameObject* win = m->endScreens.gameClearWindow;
    MakeLabel(win, "Title", StageText("StageWord013"), 56.f, kCenter, {0.f, 210.f}, {600.f, 80.f}, 1,
              Color::Rgba8(255, 225, 110));
    m->endScreens.clearCoinIcon =
        MakeImage(win, "CoinIcon", "UI/Coin", kCenter, {-120.f, 120.f}, {44.f, 44.f})->gameObject();
    m->endScreens.clearCoinValueText =
        MakeLabel(win, "CoinValueText", "0", 40.f, kCenter, {40.f, 120.f}, {260.f, 56.f});
    // Icon and amount are siblings, so hiding one leaves the other visible; both have to be
    // switched.
    m->endScreens.clearCoinIcon->SetActive(false);
    m->endScreens.clearCoinValueText->gameObject()->SetActive(false);
    auto* block = MakeRect(win, "ItemBlock", kCenter, {0.f, 30.f}, {600.f, 80.f});
    m->endScreens.clearItemBlock = block->gameObject();
    // Tint i belongs to clearItemCountText[i], so the two must keep the same order.
    const Color tints[4] = {Color::White(), Color::Rgba8(255, 190, 90), Color::Rgba8(140, 255, 140),
                            Color::Rgba8(255, 120, 255)};
    for (int i = 0; i < 4; ++i) {
        // Four cells, 150 apart and centred on 0: -225, -75, 75 and 225. The star sits 28 left and
        // the count 24 right of each, so the first pair is at -253 and -201.
        float x = -225.f + i * 150.f;
        auto* star = MakeImage(block->gameObject(), "Rarity" + std::to_string(i + 1), "UI/Star", kCenter,
                               {x - 28.f, 0.f}, {40.f, 40.f});
        star->color = tints[i];
        m->endScreens.clearItemCountText[i] =
            MakeLabel(block->gameObject(), "ItemCount" + std::to_string(i + 1), "0", 32.f, kCenter,
                      {x + 24.f, 0.f}, {70.f, 48.f});
    }
    // The stars and counts are children of the block, so this one switch covers all four pairs.
    m->endScreens.clearItemBlock->SetActive(false);
    auto* pop = MakeImage(win, "PopUpWindow", "UI/Panel", kCenter, {0.f, -70.f}, {600.f, 110.f});
    m->endScreens.popUpWindow = pop->gameObject();
    m->endScreens.popUpText = MakeLabel(m->endScreens.popUpWindow, "PopUpText", "", 24.f, kCenter, {0.f, 0.f},
                                        {580.f, 100.f}, 1, Color::Rgba8(255, 240, 170));
    m->endScreens.popUpText->wrap = true;
    m->endScreens.popUpWindow->SetActive(false);
    // OK spans 70 to 290 and the offer below spans -270 to 30, so they keep 40 units apart when
    // both are shown.
    ui::Button* ok = TextButton(m, win, "GameClearOkButton", "OK", {180.f, -200.f}, {220.f, 70.f},
                                &StageSceneManager::OnGameClearOkButton);
    ui::FocusFirst(ok); // not the advert beside it
    m->endScreens.clearOkButton = ok->gameObject();
    m->endScreens.clearOkButton->SetActive(false);
    m->endScreens.movieAdContents2 =
        MovieOffer(m, win, "MovieAdButton2", {-120.f, -200.f}, &m->endScreens.movieAdCoinText2,
                   &StageSceneManager::OnMovieAdButton2);
}

// Anchored to the bottom edge with a centred pivot: height 220 around 140 makes the window span 30
// to 250 above that edge.
void TalkWindow(StageSceneManager* m, GameObject* root) {
    auto* win = MakeImage(root, "StageTalkWindow", "UI/Window", {0.5f, 0.f}, {0.f, 140.f}, {1100.f, 220.f});
    win->raycastTarget = true;
    m->talk.stageTalkWindow = win->gameObject();
    m->talk.stageTalkText = MakeLabel(m->talk.stageTalkWindow, "StageTalkText", "", 30.f, kCenter, {0.f, 6.f},
                                      {1020.f, 170.f}, 0);
    m->talk.stageTalkText->wrap = true;
    // Together with the left alignment this keeps the start of the text in place whatever its
    // length; centred text would shift as it grows.
    m->talk.stageTalkText->verticalAlignment = ui::VAlign::Top;
    m->talk.stageTalkPrinter = m->talk.stageTalkText->gameObject()->AddComponent<Typewriter>();
    m->talk.stageTalkNextIcon =
        MakeImage(m->talk.stageTalkWindow, "NextIcon", "UI/NextIcon", {1.f, 0.f}, {-40.f, 36.f}, {28.f, 28.f})
            ->gameObject();
    m->talk.stageTalkWindow->SetActive(false);
}

} // namespace

// Siblings made later draw over earlier ones, so the order is part of the result: the quit window
// goes last to lie above the others.
void StageSceneBuilder::BuildResultWindows(StageSceneManager* m, GameObject* root) {
    DropWindows(m, root);
    TalkWindow(m, root);
    LvUpWindow(m, root);
    GameOverWindow(m, root);
    GameClearWindow(m, root);
    QuitWindow(m, root);
}

} // namespace rw
