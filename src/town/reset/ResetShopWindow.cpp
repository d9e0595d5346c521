#include "town/reset/ResetShopWindow.h"

#include "core/rules/CoinRules.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using namespace ui;
using town::Show;
using town::Word;

namespace {

using SaveKeys::kBaseStatus;
using SaveKeys::kPointsPerLevel;

GameObject* ErrorLine(GameObject* frame, const std::string& name, const char* key) {
    Text* t = MakeText(frame, name, Place{{0, 120}, {680, 40}, Anchor::Bottom}, Word(key), 24.f);
    t->color = Color::Rgba8(255, 120, 110);
    t->gameObject()->SetActive(false);
    return t->gameObject();
}

} // namespace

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
    town::MakeCoinAmount(body, "ResetShopPriceText", {240, -222}, 260, std::to_string(m.resetShopCostCoin),
                         32.f);
    MakeButton(frame, "ResetShopBuyButton", Place{{0, 110}, {320, 84}, Anchor::Bottom}, Word("ShopWord012"),
               [w] { w->OnResetShopBuyButton(); });

    GameObject* confirm =
        town::MakeSubWindow(root, "ResetShopResultWindow", {720, 400}, &w->resetShopResultWindowPanel);
    Text* ask = MakeText(confirm, "ResetShopResultText", Place{{0, -40}, {640, 100}, Anchor::Top},
                         Word("ShopWord013"), 28.f);
    ask->verticalAlignment = VAlign::Top;
    // The price once more, centred under the question.
    town::MakeCoinAmount(confirm, "ResetShopResultPrice", {280, -130}, 200,
                         std::to_string(m.resetShopCostCoin), 32.f);
    w->resetShopResultError1 = ErrorLine(confirm, "ResetShopResultError1", "ShopWord014");
    w->resetShopResultError2 = ErrorLine(confirm, "ResetShopResultError2", "ShopWord015");
    MakeButton(confirm, "ResetShopResultYesButton", Place{{-140, 32}, {240, 76}, Anchor::Bottom},
               Word("ShopWord020"), [w] { w->OnResetShopResultYesButton(); });
    ui::FocusSafeChoice(MakeButton(confirm, "ResetShopResultNoButton",
                                   Place{{140, 32}, {240, 76}, Anchor::Bottom}, Word("ShopWord021"),
                                   [w] { w->OnResetShopResultNoButton(); }));
    return w;
}

void ResetShopWindow::OnResetShopBuyButton() {
    HomeSceneManager& m = *manager;
    if (m.isShowSubWindow) return;
    m.isShowSubWindow = true;
    Show(resetShopResultError1, false);
    Show(resetShopResultError2, false);
    Show(resetShopResultWindowPanel, true);
    town::PlaySe(SeNo::Tap2);
}

void ResetShopWindow::OnResetShopResultYesButton() {
    HomeSceneManager& m = *manager;
    if (!m.isShowSubWindow) return;
    if (m.coinValue < m.resetShopCostCoin) {
        Show(resetShopResultError2, true);
        town::PlaySe(SeNo::Cancel);
        return;
    }
    if (m.statusUpBasePoint >= 1) {
        Show(resetShopResultError1, true);
        return;
    }
    m.isShowSubWindow = false;
    m.coinValue = CoinRules::AfterSpend(m.coinValue, m.resetShopCostCoin);
    m.statusStr = m.statusVit = m.statusAgi = m.statusInt = kBaseStatus;
    m.statusUpBasePoint = m.statusUpCanPoint = kPointsPerLevel * m.playerLv - kPointsPerLevel;
    if (m.menu.statusUpPointValueText)
        m.menu.statusUpPointValueText->SetText(std::to_string(m.statusUpCanPoint));
    if (m.menu.statusUpDoneButton) m.menu.statusUpDoneButton->SetInteractable(true);
    m.UpdateCoinText();
    m.UpdatePlayerStatus();
    m.UpdateStatusUpTitle();
    m.UpdateStatusBaseParam();
    SaveData::SetInt(SaveKeys::MyCoin, m.coinValue);
    SaveData::SetInt(SaveKeys::StatusStr, m.statusStr);
    SaveData::SetInt(SaveKeys::StatusVit, m.statusVit);
    SaveData::SetInt(SaveKeys::StatusAgi, m.statusAgi);
    SaveData::SetInt(SaveKeys::StatusInt, m.statusInt);
    SaveData::SetInt(SaveKeys::StatusPoint, m.statusUpBasePoint);
    SaveData::Save();
    Show(resetShopResultWindowPanel, false);
    town::PlaySe(SeNo::LvUp);
}

void ResetShopWindow::OnResetShopResultNoButton() {
    HomeSceneManager& m = *manager;
    if (!m.isShowSubWindow) return;
    m.isShowSubWindow = false;
    Show(resetShopResultWindowPanel, false);
    town::PlaySe(SeNo::Tap1);
}

void ResetShopWindow::OnResetShopCloseButton() {
    HideResetShopWindow();
    town::PlaySe(SeNo::Tap1);
}

void ResetShopWindow::HideResetShopWindow() {
    HomeSceneManager& m = *manager;
    if (m.isShowSubWindow || !m.isShowWindow) return;
    m.isShowWindow = m.isTalkAfter = false;
    Show(resetShopPanel, false);
}

} // namespace rw
