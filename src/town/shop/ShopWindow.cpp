/*
 * Sells the two recovery items by changing the manager's counts and coins through a Line, a small
 * view whose owned and wanted members are references. The minus, plus and MAX buttons keep the
 * wanted number between 1 and the room left, then redraw the number, the total and the buy button.
 * A purchase checks coins and room, updates the counts, redraws both rows and puts the new values
 * in the store.
 */
#include "town/shop/ShopWindow.h"

#include "core/rules/CoinRules.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/shop/TownWindowParts.h"

#include <algorithm>

namespace rw {

using town::Word;
using ui::Text;

// Any calNo other than 0 yields the second item, so the public methods check Valid first. Writes
// to owned and wanted land in the manager at once, while price is a copy.
ShopWindow::Line ShopWindow::LineOf(int calNo) const {
    HomeSceneManager& m = *manager;
    if (calNo == 0)
        return {m.recoveryItemCount1, m.shopWantBuyCount1, m.shopItemBaseCoin1, SaveKeys::RecoveryItem1};
    return {m.recoveryItemCount2, m.shopWantBuyCount2, m.shopItemBaseCoin2, SaveKeys::RecoveryItem2};
}

// Never below 1, so a wanted number stays valid even with a full stock, where CanBuy does the
// refusing. With a maximum of 10, owning 7 gives 3 and owning 10 gives 1.
int ShopWindow::Room(const Line& l) const {
    return std::max(1, manager->recoveryItemMax - l.owned);
}

void ShopWindow::ShowOwned(int calNo) {
    if (Text* t = shopItemNumText[calNo])
        t->SetText(Word("Word020") + ": " + std::to_string(LineOf(calNo).owned));
}

void ShopWindow::ShowWanted(int calNo) {
    if (Text* t = shopBuyCountText[calNo]) t->SetText(std::to_string(LineOf(calNo).wanted));
}

// Leaves the wanted numbers alone; a method that changes one has to call ShowWanted itself.
void ShopWindow::UpdateShopData() {
    ShowOwned(0);
    ShowOwned(1);
    UpdateShopTotalCoin(0);
    UpdateShopTotalCoin(1);
}

void ShopWindow::UpdateShopTotalCoin(int calNo) {
    if (!Valid(calNo)) return;
    const Line l = LineOf(calNo);
    if (Text* t = shopTotalCoinText[calNo]) t->SetText(std::to_string(l.price * l.wanted));
    if (ui::Button* b = shopBuyButton[calNo]) {
        b->looksDisabled = !CanBuy(l);
        b->RefreshLook(true);
    }
}

bool ShopWindow::CanBuy(const Line& l) const {
    return l.owned < manager->recoveryItemMax && manager->coinValue >= l.price * l.wanted;
}

void ShopWindow::OnShopDecButton(int buttonNo) {
    CalShopDec(buttonNo);
    town::PlaySe(SeNo::Tap1);
}

void ShopWindow::OnShopIncButton(int buttonNo) {
    CalShopInc(buttonNo);
    town::PlaySe(SeNo::Tap1);
}

void ShopWindow::OnShopMaxButton(int buttonNo) {
    CalShopMax(buttonNo);
    town::PlaySe(SeNo::Tap1);
}

// No sound here, unlike the other three buttons: CalShopBuy picks it by whether the purchase goes
// through.
void ShopWindow::OnShopBuyButton(int buttonNo) {
    CalShopBuy(buttonNo);
}

void ShopWindow::CalShopDec(int calNo) {
    if (!Valid(calNo)) return;
    Line l = LineOf(calNo);
    l.wanted = std::max(l.wanted - 1, 1);
    ShowWanted(calNo);
    UpdateShopTotalCoin(calNo);
}

void ShopWindow::CalShopInc(int calNo) {
    if (!Valid(calNo)) return;
    Line l = LineOf(calNo);
    l.wanted = std::min(l.wanted + 1, Room(l));
    ShowWanted(calNo);
    UpdateShopTotalCoin(calNo);
}

void ShopWindow::CalShopMax(int calNo) {
    if (!Valid(calNo)) return;
    Line l = LineOf(calNo);
    l.wanted = Room(l);
    ShowWanted(calNo);
    UpdateShopTotalCoin(calNo);
}

void ShopWindow::CalShopBuy(int calNo) {
    if (!Valid(calNo)) return;
    HomeSceneManager& m = *manager;
    Line l = LineOf(calNo);
    const int cost = l.price * l.wanted;
    if (!CanBuy(l)) {
        town::PlaySe(SeNo::Cancel);
        return;
    }
    l.owned = std::min(l.owned + l.wanted, m.recoveryItemMax);
    m.coinValue = CoinRules::AfterSpend(m.coinValue, cost);
    // Tested against the new stock, so the next press cannot ask for more than fits. With a
    // maximum of 10, buying 4 on top of 4 leaves 8; another 4 would make 12, so the wanted number
    // drops to 1.
    if (l.owned + l.wanted > m.recoveryItemMax) {
        l.wanted = 1;
        ShowWanted(calNo);
    }
    UpdateShopData(); // the coins left decide both rows' buttons
    m.UpdateRecoveryItemCount();
    m.UpdateCoinText();
    SaveData::SetInt(l.key, l.owned);
    SaveData::SetInt(SaveKeys::MyCoin, m.coinValue);
    m.isDataSave = true;
    town::PlaySe(SeNo::Tap2);
}

void ShopWindow::OnShopWindowCloseButton() {
    HideShopWindow();
    town::PlaySe(SeNo::Tap1);
}

void ShopWindow::HideShopWindow() {
    HomeSceneManager& m = *manager;
    if (!m.isShowWindow) return;
    m.isShowWindow = m.isTalkAfter = false;
    town::Show(shopPanel, false);
}

} // namespace rw
