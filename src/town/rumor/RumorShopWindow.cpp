#include "town/rumor/RumorShopWindow.h"

#include "core/rules/CoinRules.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/shop/TownWindowParts.h"
#include "town/shop/WindowPop.h"

namespace rw {

using namespace ui;
using town::Show;
using town::Word;

namespace {

std::string LvLabel(int grade) {
    return Word("Word027") + " " + std::to_string(grade);
}

void BuildResultWindow(GameObject* root, RumorShopWindow& w, int stars) {
    GameObject* f = town::MakeSubWindow(root, "RumorResultWindow", {800, 540}, &w.rumorResultPanel);
    w.rumorResultWindowRect = f->GetComponent<RectTransform>();
    w.rumorResultTitle = MakeText(f, "RumorResultTitle", Place{{0, -26}, {720, 52}, Anchor::Top}, "", 34.f);
    w.rumorResultTitle->bold = true;

    const float labelX = 90, valueX = 330;
    auto caption = [&](const char* name, const char* key, float y) {
        MakeText(f, name, Place{{labelX, y}, {230, 44}, Anchor::TopLeft}, Word(key), 26.f, HAlign::Left)
            ->color = Color::Rgba8(190, 200, 225);
    };
    caption("RumorResultLvCaption", "MapWord007", -100);
    for (int i = 0; i < stars; ++i) {
        const Place p{{valueX + 40.f * float(i), -106}, {34, 34}, Anchor::TopLeft};
        MakeImage(f, "RumorResultLvOff" + std::to_string(i + 1), p, Resources::GetSprite("UI/StarOff"))
            ->raycastTarget = false;
        ui::Image* star =
            MakeImage(f, "RumorResultLvIcon" + std::to_string(i + 1), p, Resources::GetSprite("UI/Star"));
        star->raycastTarget = false;
        w.rumorResultLvIcons.push_back(star);
    }
    caption("RumorResultBossCaption", "MapWord008", -156);
    w.rumorResultBossName = MakeText(
        f, "RumorResultBossName", Place{{valueX, -156}, {400, 44}, Anchor::TopLeft}, "", 28.f, HAlign::Left);
    caption("RumorResultWaveCaption", "MapWord009", -212);
    w.rumorResultWave = MakeText(f, "RumorResultWave", Place{{valueX, -212}, {400, 44}, Anchor::TopLeft}, "",
                                 28.f, HAlign::Left);

    w.rumorResultComment = MakeText(f, "RumorResultComment", Place{{0, -280}, {700, 100}, Anchor::Top},
                                    Word("ShopWord007"), 24.f);
    w.rumorResultComment->verticalAlignment = VAlign::Top;
    w.rumorResultYesButton =
        MakeButton(f, "RumorResultYesButton", Place{{-140, 32}, {240, 76}, Anchor::Bottom},
                   Word("ShopWord020"), [&w] { w.OnRumorResultYesButton(); })
            ->gameObject();
    Button* no = MakeButton(f, "RumorResultNoButton", Place{{140, 32}, {240, 76}, Anchor::Bottom},
                            Word("ShopWord021"), [&w] { w.OnRumorResultNoButton(); });
    ui::FocusSafeChoice(no);
    w.rumorResultNoButton = no->gameObject();
    w.rumorResultCloseButton =
        MakeButton(f, "RumorResultCloseButton", Place{{0, 32}, {240, 76}, Anchor::Bottom},
                   Word("TownWord005"), [&w] { w.OnRumorResultCloseButton(); })
            ->gameObject();
}

} // namespace

RumorShopWindow* RumorShopWindow::Build(GameObject* frame, GameObject* root, HomeSceneManager& m) {
    auto* w = frame->AddComponent<RumorShopWindow>();
    w->manager = &m;
    w->rumorShopPanel = m.shops.rumorShopPanel;
    for (int r = 0; r < 3; ++r) {
        const std::string n = std::to_string(r + 1);
        GameObject* row =
            MakePanel(frame, "RumorShopRow" + n,
                      Place{{0, -96.f - 128.f * float(r)}, {920, 116}, Anchor::Top}, Look::Panel)
                ->gameObject();
        w->rumorShopRows[r] = row;
        w->rumorShopLvText[r] = MakeText(row, "RumorShopLvText" + n, Place{{30, 0}, {300, 60}, Anchor::Left},
                                         LvLabel(r + 1), 32.f, HAlign::Left);
        w->rumorShopLvText[r]->bold = true;
        w->rumorShopLvText[r]->verticalAlignment = VAlign::Middle;
        w->rumorShopPriceText[r] =
            town::MakeCoinAmount(row, "RumorShopPriceText" + n, {360, -42}, 240, "", 30.f);
        MakeButton(
            row, "RumorShopBuyButton" + n, Place{{-24, 0}, {200, 80}, Anchor::Right}, Word("ShopWord001"),
            [w, r] { w->OnRumorShopBuyButton(r); }, 28.f);
    }
    // Page buttons beside the coin count; they matter only once page 2 exists.
    w->rumorShopPageButtons =
        MakeNode(frame, "RumorShopPageButtons", Place{{0, 20}, {400, 64}, Anchor::Bottom});
    for (int p = 0; p < 2; ++p)
        w->rumorShopPageButton[p] = MakeButton(
            w->rumorShopPageButtons, "RumorShopPageButton" + std::to_string(p + 1),
            Place{{p == 0 ? -100.f : 100.f, 0}, {180, 64}, Anchor::Center},
            Word("ShopWord006") + " " + std::to_string(p + 1), [w, p] { w->OnRumorShopPageButton(p); }, 24.f);
    m.banners.rumorInfoButton =
        MakeButton(
            frame, "RumorInfoButton", Place{{-30, 20}, {230, 64}, Anchor::BottomRight}, Word("ShopWord008"),
            [w] { w->OnRumorInfoButton(); }, 24.f)
            ->gameObject();
    BuildResultWindow(root, *w, m.rumorLvMax);
    return w;
}

int RumorShopWindow::Price(int grade) const {
    const HomeSceneManager& m = *manager;
    switch (grade) {
    case 1:
        return m.rumorShopItemBaseCoin1;
    case 2:
        return m.rumorShopItemBaseCoin2;
    case 3:
        return m.rumorShopItemBaseCoin3;
    default:
        return m.rumorShopItemBaseCoin4;
    }
}

void RumorShopWindow::ApplyRumorLv(int rumorLv) {
    Show(rumorShopRows[1], rumorLv >= 2);
    Show(rumorShopRows[2], rumorLv >= 3);
    Show(rumorShopPageButtons, rumorLv >= 4);
}

void RumorShopWindow::InitRumorShop() {
    for (int r = 0; r < 3; ++r)
        if (rumorShopPriceText[r]) rumorShopPriceText[r]->SetText(std::to_string(Price(r + 1)));
}

void RumorShopWindow::ShowRow(int row, int grade) {
    if (rumorShopPriceText[row]) rumorShopPriceText[row]->SetText(std::to_string(Price(grade)));
    if (rumorShopLvText[row]) rumorShopLvText[row]->SetText(LvLabel(grade));
}

void RumorShopWindow::UpdateRumorShopPage1() {
    for (int r = 0; r < 3; ++r)
        ShowRow(r, r + 1);
    const int lv = SaveData::GetInt(SaveKeys::RumorLv);
    Show(rumorShopRows[1], lv >= 2);
    Show(rumorShopRows[2], lv >= 3);
}

void RumorShopWindow::UpdateRumorShopPage2() {
    ShowRow(0, 4);
    Show(rumorShopRows[1], false);
    Show(rumorShopRows[2], false);
}

void RumorShopWindow::OnRumorShopPageButton(int buttonNo) {
    if (buttonNo == 1) {
        manager->rumorShopPageIndex = 2;
        UpdateRumorShopPage2();
    } else if (buttonNo == 0) {
        manager->rumorShopPageIndex = 1;
        UpdateRumorShopPage1();
    } else {
        return;
    }
    town::PlaySe(SeNo::Tap1);
}

void RumorShopWindow::OnRumorShopBuyButton(int buyNo) {
    HomeSceneManager& m = *manager;
    const int g = buyNo + m.rumorShopContentsNum * (m.rumorShopPageIndex - 1);
    if (g < 0 || g > 3) return;
    const int price = Price(g + 1);
    if (m.coinValue < price) {
        town::PlaySe(SeNo::Cancel);
        return;
    }
    if (m.isShowSubWindow) return;
    rumorResultMode = 0;
    m.coinValue = CoinRules::AfterSpend(m.coinValue, price);
    m.isShowSubWindow = true;
    SaveData::SetInt(SaveKeys::MyCoin, m.coinValue);
    m.isDataSave = true;
    m.UpdateCoinText();

    if (!questBuyData) questBuyData.emplace();
    questBuyData->questNo = GameMasterManager::GetCreateQuestNo(g + 1);
    questBuyData->questBossNo = GameMasterManager::GetCreateBossNo(questBuyData->questNo);
    questBuyData->questWave = GameMasterManager::GetCreateWaveNum(questBuyData->questNo);

    UpdateRumorResultData1();
    ShowResultWindow();
    town::PlaySe(SeNo::Tap2);
}

void RumorShopWindow::FillResult(const QuestData& quest) {
    if (rumorResultTitle) rumorResultTitle->SetText(GameMasterManager::GetQuestMapName(quest.questNo));
    if (rumorResultBossName)
        rumorResultBossName->SetText(GameMasterManager::GetQuestBossName(quest.questNo, quest.questBossNo));
    if (rumorResultWave) rumorResultWave->SetText(std::to_string(quest.questWave));
    UpdateRumorResultLv(GameMasterManager::GetQuestLv(quest.questNo));
}

void RumorShopWindow::UpdateRumorResultData1() {
    if (!questBuyData) return;
    FillResult(*questBuyData);
    Show(rumorResultNoButton, true);
    Show(rumorResultYesButton, true);
    Show(rumorResultComment, true);
    Show(rumorResultCloseButton, false);
}

void RumorShopWindow::UpdateRumorResultData2() {
    FillResult(manager->questData);
    Show(rumorResultCloseButton, true);
    Show(rumorResultNoButton, false);
    Show(rumorResultYesButton, false);
    Show(rumorResultComment, false);
}

void RumorShopWindow::UpdateRumorResultLv(int lv) {
    for (int i = 0; i < int(rumorResultLvIcons.size()); ++i)
        Show(rumorResultLvIcons[size_t(i)], i < lv);
}

void RumorShopWindow::ShowResultWindow() {
    Show(rumorResultPanel, true);
    WindowPop::Pop(rumorResultWindowRect);
}

void RumorShopWindow::OnRumorInfoButton() {
    HomeSceneManager& m = *manager;
    if (m.isShowSubWindow) return;
    m.isShowSubWindow = true;
    rumorResultMode = 1;
    UpdateRumorResultData2();
    ShowResultWindow();
    town::PlaySe(SeNo::Tap1);
}

void RumorShopWindow::OnRumorResultYesButton() {
    HomeSceneManager& m = *manager;
    if (!m.isShowSubWindow) return;
    m.isShowSubWindow = false;
    if (rumorResultMode == 0 && questBuyData) {
        m.questData.questNo = questBuyData->questNo;
        m.questData.questBossNo = questBuyData->questBossNo;
        m.questData.questWave = questBuyData->questWave;
        SaveData::SetClass(SaveKeys::QuestDataKey, m.questData);
        SaveData::Save();
        Show(m.banners.rumorInfoButton, true);
        town::PlaySe(SeNo::Tap2);
    }
    Show(rumorResultPanel, false);
}

void RumorShopWindow::CloseResult() {
    HomeSceneManager& m = *manager;
    if (!m.isShowSubWindow) return;
    m.isShowSubWindow = false;
    Show(rumorResultPanel, false);
    town::PlaySe(SeNo::Tap1);
}

void RumorShopWindow::OnRumorResultNoButton() {
    CloseResult();
}

void RumorShopWindow::OnRumorResultCloseButton() {
    CloseResult();
}

void RumorShopWindow::OnRumorShopCloseButton() {
    HideRumorShopWindow();
    town::PlaySe(SeNo::Tap1);
}

void RumorShopWindow::HideRumorShopWindow() {
    HomeSceneManager& m = *manager;
    if (m.isShowSubWindow || !m.isShowWindow) return;
    m.isShowWindow = m.isTalkAfter = false;
    Show(rumorShopPanel, false);
}

} // namespace rw
