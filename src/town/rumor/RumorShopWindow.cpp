/*
 * Runs the rumor shop's pages, purchases and result window on state that lives mostly in
 * HomeSceneManager: the coins, the page index, the held quest and the window flags. A buy press
 * turns row and page into a grade, takes the price, draws a quest into questBuyData and opens the
 * result window, where Yes copies the draw into the held quest. Both ways of opening the result
 * window set isShowSubWindow and its buttons clear it; while it is set, buying, the info button
 * and hiding the shop are refused.
 */
#include "town/rumor/RumorShopWindow.h"

#include "core/rules/CoinRules.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/shop/TownWindowParts.h"
#include "town/shop/WindowPop.h"

namespace rw {

using town::Show;
using town::Word;

std::string RumorShopWindow::LvLabel(int grade) {
    return Word("Word027") + " " + std::to_string(grade);
}

// Grades 1 to 3 have their own price and every other number falls to the fourth, so the hidden
// rows of page 2 still get a price when ShowAffordable walks all three buttons.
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

// Grades run on from page to page: with three rows to a page, row 0 of page 2 gives 0 + 1 + 3 * (2
// - 1) = 4. The page index counts from 1.
int RumorShopWindow::GradeOf(int row) const {
    return row + 1 + manager->rumorShopContentsNum * (manager->rumorShopPageIndex - 1);
}

void RumorShopWindow::ShowAffordable() {
    for (int r = 0; r < 3; ++r)
        if (ui::Button* b = rumorShopBuyButton[r]) {
            b->looksDisabled = manager->coinValue < Price(GradeOf(r));
            b->RefreshLook(true);
        }
}

// The page buttons are gated here and not in the page updates, while rows 2 and 3 are gated again
// whenever page 1 is redrawn.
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

// Page 2 hides rows 2 and 3, so coming back has to show them again as far as the saved rumor level
// allows. The page index must already be 1, because ShowAffordable prices the rows through it.
void RumorShopWindow::UpdateRumorShopPage1() {
    for (int r = 0; r < 3; ++r)
        ShowRow(r, r + 1);
    const int lv = SaveData::GetInt(SaveKeys::RumorLv);
    Show(rumorShopRows[1], lv >= 2);
    Show(rumorShopRows[2], lv >= 3);
    ShowAffordable();
}

void RumorShopWindow::UpdateRumorShopPage2() {
    ShowRow(0, 4);
    Show(rumorShopRows[1], false);
    Show(rumorShopRows[2], false);
    ShowAffordable();
}

void RumorShopWindow::OnRumorShopPageButton(int buttonNo) {
    if (buttonNo == 1) {
        // The index is set before the redraw, or the buy button would be judged by the price of
        // the page just left.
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
    // Zero-based here, so the valid range is 0 to 3 and the calls below add the 1 back. Page 2's
    // hidden rows would fall outside it and are turned away before any coin is spent.
    const int g = GradeOf(buyNo) - 1;
    if (g < 0 || g > 3) return;
    const int price = Price(g + 1);
    if (m.coinValue < price) {
        town::PlaySe(SeNo::Cancel);
        return;
    }
    // Checked before the coins change, so a second press while a result is open cannot charge
    // again.
    if (m.isShowSubWindow) return;
    rumorResultMode = 0;
    m.coinValue = CoinRules::AfterSpend(m.coinValue, price);
    m.isShowSubWindow = true;
    // The new coin count goes into the store now, but the write to file is left to the pending
    // save flag. Declining later therefore gives nothing back.
    SaveData::SetInt(SaveKeys::MyCoin, m.coinValue);
    m.isDataSave = true;
    m.UpdateCoinText();
    ShowAffordable();

    // The draw waits here, apart from the held quest, until Yes is pressed. The quest number must
    // be set first, since the boss and the wave are both drawn from it.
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

// Lights the first lv icons and hides the rest: with five icons and lv 3, icons 0 to 2 show. An lv
// above the icon count just lights them all.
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
    // The mode matters because questBuyData keeps its value after a purchase; without it, an old
    // draw could replace the held quest while that one is being viewed.
    if (rumorResultMode == 0 && questBuyData) {
        // Three fields are copied rather than the whole object, so anything else in the manager's
        // quest data stays and is saved along with them.
        m.questData.questNo = questBuyData->questNo;
        m.questData.questBossNo = questBuyData->questBossNo;
        m.questData.questWave = questBuyData->questWave;
        SaveData::SetClass(SaveKeys::QuestDataKey, m.questData);
        SaveData::Save();
        Show(m.shops.rumorInfoButton, true);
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
    // The shop stays up while the result window is open, so the two flags are cleared from the top
    // window down.
    if (m.isShowSubWindow || !m.isShowWindow) return;
    m.isShowWindow = m.isTalkAfter = false;
    Show(rumorShopPanel, false);
}

} // namespace rw
