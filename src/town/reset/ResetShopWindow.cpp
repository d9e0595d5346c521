/*
 * Runs the status reset: a buy button opens a confirmation, Yes checks the price and the unspent
 * points and then resets, and No backs out. The hero's values live in the manager, so a reset
 * changes them there, refreshes the displays and writes them to the save file. isShowSubWindow
 * marks the confirmation as open, and the shop itself cannot close until that is cleared.
 */
#include "town/reset/ResetShopWindow.h"

#include "core/rules/CoinRules.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using town::Show;

namespace {

using SaveKeys::kBaseStatus;
using SaveKeys::kPointsPerLevel;

} // namespace

void ResetShopWindow::OnResetShopBuyButton() {
    HomeSceneManager& m = *manager;
    if (m.isShowSubWindow) return;
    m.isShowSubWindow = true;
    // Clears a refusal left over from an earlier try, since the same confirmation window is used
    // again.
    Show(resetShopResultError1, false);
    Show(resetShopResultError2, false);
    Show(resetShopResultWindowPanel, true);
    town::PlaySe(SeNo::Tap2);
}

void ResetShopWindow::OnResetShopResultYesButton() {
    HomeSceneManager& m = *manager;
    if (!m.isShowSubWindow) return;
    // The price is checked first, so a player short of coins who also has unspent points sees only
    // the coin message. Either refusal leaves the flag set and the window open, to be closed with
    // No.
    if (m.coinValue < m.resetShopCostCoin) {
        Show(resetShopResultError2, true);
        town::PlaySe(SeNo::Cancel);
        return;
    }
    if (m.statusUpBasePoint >= 1) {
        Show(resetShopResultError1, true);
        return;
    }
    // Past this point both checks have passed and nothing returns early, so the payment and the
    // reset happen together.
    m.isShowSubWindow = false;
    m.coinValue = CoinRules::AfterSpend(m.coinValue, m.resetShopCostCoin);
    m.statusStr = m.statusVit = m.statusAgi = m.statusInt = kBaseStatus;
    // The points depend on the level alone: at 5 points a level, level 10 gives 5 * 10 - 5 = 45
    // and level 1 gives 0. Both counters start equal because none of the points is assigned yet.
    m.statusUpBasePoint = m.statusUpCanPoint = kPointsPerLevel * m.playerLv - kPointsPerLevel;
    if (m.menu.statusUpPointValueText)
        m.menu.statusUpPointValueText->SetText(std::to_string(m.statusUpCanPoint));
    if (m.menu.statusUpDoneButton) m.menu.statusUpDoneButton->SetInteractable(true);
    m.UpdateCoinText();
    m.UpdatePlayerStatus();
    m.UpdateStatusUpTitle();
    m.UpdateStatusBaseParam();
    // Coins, statistics and points are all set before the single Save, so the file gets the
    // payment and the reset in one write.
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
    // Refused while a sub-window such as the confirmation is open, or when no window is shown.
    if (m.isShowSubWindow || !m.isShowWindow) return;
    m.isShowWindow = m.isTalkAfter = false;
    Show(resetShopPanel, false);
}

} // namespace rw
