/*
 * Shows the hero's figures and lets the player spend status points on four attributes. Attributes,
 * points and pending rows live in HomeSceneManager; a plus or minus press copies the points into a
 * StatusAllocation, changes the copy and stores it back if the change is accepted. Pending points
 * feed only the preview until Done moves them into the attributes, refreshes the figures and
 * saves. The text methods read stats cached by UpdatePlayerStatus, so that has to run after
 * attributes or equipment change.
 */
#include "town/status/StatusWindow.h"

#include "core/master/MasterData.h"
#include "core/rules/HeroStatus.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/shop/TownWindowParts.h"
#include "town/status/StatusWindowLayout.h"

namespace rw {

using town::Word;
using ui::Text;

namespace {

void SetNumber(Text* t, int value) {
    if (t) t->SetText(std::to_string(value));
}

} // namespace

// Returns a copy of the manager's points, so changes to it have no effect until Store writes them
// back.
StatusAllocation StatusWindow::Allocation() const {
    const HomeSceneManager& m = *manager;
    return {m.statusUpBasePoint,
            m.statusUpCanPoint,
            {m.statusUpPointType1, m.statusUpPointType2, m.statusUpPointType3, m.statusUpPointType4}};
}

// The counterpart of Allocation: rows 0 to 3 must go to types 1 to 4 in the same order there and
// here.
void StatusWindow::Store(const StatusAllocation& a) {
    HomeSceneManager& m = *manager;
    m.statusUpBasePoint = a.basePoint;
    m.statusUpCanPoint = a.canPoint;
    m.statusUpPointType1 = a.rows[0];
    m.statusUpPointType2 = a.rows[1];
    m.statusUpPointType3 = a.rows[2];
    m.statusUpPointType4 = a.rows[3];
}

void StatusWindow::ShowFreePoints() {
    SetNumber(manager->menu.statusUpPointValueText, manager->statusUpCanPoint);
    ShowAllocation();
}

// buttonNo must be 1 to 4, as it indexes the texts unchecked. StatusUpInc and StatusUpDec call
// this only after the allocation has accepted the number.
void StatusWindow::ShowPointSet(int buttonNo) {
    SetNumber(statusUpPointSetTexts[size_t(buttonNo - 1)], Allocation().Row(buttonNo));
    ShowAllocation();
}

// Redraws what depends on pending points: the look of the plus and minus buttons and the five
// before and after figures. Nothing is written to the manager, so it can be called as often as
// needed.
void StatusWindow::ShowAllocation() {
    const HomeSceneManager& m = *manager;
    const StatusAllocation a = Allocation();
    for (int k = 1; k <= 4; ++k) {
        if (ui::Button* b = statusUpIncreaseButtons[size_t(k - 1)]) {
            // Only the look changes; the press still arrives and it is Increase that turns it
            // down.
            b->looksDisabled = a.canPoint <= 0;
            b->RefreshLook(true);
        }
        if (ui::Button* b = statusUpDecreaseButtons[size_t(k - 1)]) {
            b->looksDisabled = a.Row(k) <= 0;
            b->RefreshLook(true);
        }
    }
    const HeroStatus now =
        HeroStatus::Compose(m.playerLv, m.statusStr, m.statusVit, m.statusAgi, m.statusInt, m.inventoryList);
    // The same calculation with the pending rows added, on the same level and equipment, so any
    // difference from now comes from the points alone.
    const HeroStatus next =
        HeroStatus::Compose(m.playerLv, m.statusStr + a.rows[0], m.statusVit + a.rows[1],
                            m.statusAgi + a.rows[2], m.statusInt + a.rows[3], m.inventoryList);
    auto atk = [](const HeroStatus& h) { return std::to_string(h.minAtk) + "-" + std::to_string(h.maxAtk); };
    const std::string values[5][2] = {{std::to_string(now.maxHp), std::to_string(next.maxHp)},
                                      {std::to_string(now.maxSp), std::to_string(next.maxSp)},
                                      {atk(now), atk(next)},
                                      {std::to_string(now.def), std::to_string(next.def)},
                                      {std::to_string(now.avd), std::to_string(next.avd)}};
    // An unchanged figure is shown once. If max HP would go from 120 to 135, the text is "120 →
    // 135 ▲" with the second part in the gain colour.
    for (int i = 0; i < 5; ++i)
        if (Text* t = statusUpPreviewTexts[size_t(i)])
            t->SetText(values[i][0] == values[i][1]
                           ? values[i][0]
                           : values[i][0] + " → <color=" + StatusWindowLayout::kGainColor + ">" +
                                 values[i][1] + " ▲</color>");
}

// Done is enabled by the points the player has, not by what is allocated; pressed with nothing
// allocated, it simply returns.
void StatusWindow::ShowLoadedPoints() {
    ShowFreePoints();
    if (manager->menu.statusUpDoneButton)
        manager->menu.statusUpDoneButton->SetInteractable(manager->statusUpBasePoint > 0);
}

// Works out the stats from level, attributes and equipment, caches them in the manager and redraws
// the status texts. The cache is filled before the two update calls at the end, which read it
// back.
void StatusWindow::UpdatePlayerStatus() {
    HomeSceneManager& m = *manager;
    std::string names[3];
    for (int slot = 1; slot <= 3; ++slot)
        for (const ItemData& item : m.inventoryList)
            if (item.equipNo == slot) {
                // An item id with no master row leaves the name empty, and the slot then reads
                // like an empty one. The break makes the first item found for a slot the one that
                // counts.
                if (const ItemRow* row = MasterData::Item(item.itemId))
                    names[slot - 1] = GameMasterManager::GetLocalizeName(row->ItemName);
                break;
            }
    const HeroStatus hs =
        HeroStatus::Compose(m.playerLv, m.statusStr, m.statusVit, m.statusAgi, m.statusInt, m.inventoryList);
    m.statusHp = hs.maxHp;
    m.statusSp = hs.maxSp;
    m.statusMinAtk = hs.minAtk;
    m.statusMaxAtk = hs.maxAtk;
    m.statusDef = hs.def;
    m.statusAvd = hs.avd;
    m.statusRgPoison = hs.rgPoison;
    m.statusRgParalysis = hs.rgParalysis;
    m.statusRgFire = hs.rgFire;
    m.statusRgThunder = hs.rgThunder;
    m.statusRgWater = hs.rgWater;
    // An empty slot reads plainly "None"; the "[+]" mark is for a worn item.
    for (int i = 0; i < 3; ++i)
        if (equipNameTexts[size_t(i)])
            equipNameTexts[size_t(i)]->SetText(names[i].empty() ? Word("Word003") : "[+] " + names[i]);
    UpdateStatusInfo();
    UpdateStatusMainParam();
}

void StatusWindow::UpdateStatusInfo() {
    SetNumber(statusInfoHpText, manager->statusHp);
    SetNumber(statusInfoSpText, manager->statusSp);
    SetNumber(statusInfoLvText, manager->playerLv);
}

void StatusWindow::UpdateStatusMainParam() {
    const HomeSceneManager& m = *manager;
    // The 0 only holds the place of attack, which is shown as a range from its minimum and maximum
    // instead. The order has to match mainParamTexts.
    const int values[10] = {m.statusHp,          m.statusSp,     0,
                            m.statusDef,         m.statusAvd,    m.statusRgPoison,
                            m.statusRgParalysis, m.statusRgFire, m.statusRgThunder,
                            m.statusRgWater};
    for (int i = 0; i < 10; ++i)
        if (Text* t = mainParamTexts[size_t(i)])
            t->SetText(i == int(MainStatusParam::AtkParam)
                           ? std::to_string(m.statusMinAtk) + "-" + std::to_string(m.statusMaxAtk)
                           : std::to_string(values[i]));
    SetNumber(lvText, m.playerLv);
    // Experience still missing for the next level: a threshold of 500 with 380 earned shows 120.
    // At or past the threshold the dashes appear instead of zero or a negative number.
    const int next = GameMasterManager::GetNextExp(m.playerLv) - m.playerExp;
    if (nextLvText) nextLvText->SetText(next > 0 ? std::to_string(next) : "-----");
}

void StatusWindow::UpdateStatusUpTitle() {
    const HomeSceneManager& m = *manager;
    const int values[4] = {m.statusStr, m.statusVit, m.statusAgi, m.statusInt};
    for (int i = 0; i < 4; ++i)
        SetNumber(statusUpValueTexts[size_t(i)], values[i]);
}

// The same four attributes as UpdateStatusUpTitle, written to a second set of texts; after a
// change both have to be called.
void StatusWindow::UpdateStatusBaseParam() {
    const HomeSceneManager& m = *manager;
    const int values[4] = {m.statusStr, m.statusVit, m.statusAgi, m.statusInt};
    for (int i = 0; i < 4; ++i)
        SetNumber(baseParamTexts[size_t(i)], values[i]);
}

// A press on the tab already open, or an unknown number, returns before anything is redrawn and
// without a sound.
void StatusWindow::OnStatusTabButton(int buttonNo) {
    HomeSceneManager& m = *manager;
    if (buttonNo == 2 && m.statusTabNo != 2) {
        m.statusTabNo = 2;
    } else if (buttonNo == 1 && m.statusTabNo != 1) {
        m.statusTabNo = 1;
    } else {
        return;
    }
    const bool first = m.statusTabNo == 1;
    SetTabOn(statusTabImage1, first);
    SetTabOn(statusTabImage2, !first);
    if (statusSubWindow1) statusSubWindow1->SetActive(first);
    if (statusSubWindow2) statusSubWindow2->SetActive(!first);
    if (m.menu.menuHeader) m.menu.menuHeader->SetText(Word(first ? "Word004" : "Word005"));
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StatusWindow::ChangeStatusParam() {
    HomeSceneManager& m = *manager;
    // Flips between 0 and 1; any value other than 1 becomes 1, so exactly one of the two detail
    // groups is left on.
    m.statusDetailChangeNo = m.statusDetailChangeNo == 1 ? 0 : 1;
    if (statusDetailGroup1) statusDetailGroup1->SetActive(m.statusDetailChangeNo == 0);
    if (statusDetailGroup2) statusDetailGroup2->SetActive(m.statusDetailChangeNo == 1);
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StatusWindow::OnStatusUpIncrease(int buttonNo) {
    StatusUpInc(buttonNo);
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StatusWindow::OnStatusUpDecrease(int buttonNo) {
    StatusUpDec(buttonNo);
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StatusWindow::StatusUpInc(int buttonNo) {
    StatusAllocation a = Allocation();
    // A refused change returns before Store, so the manager's points and the texts stay as they
    // were.
    if (!a.Increase(buttonNo, manager->statusUpOnePointValue)) return;
    Store(a);
    ShowFreePoints();
    ShowPointSet(buttonNo);
}

void StatusWindow::StatusUpDec(int buttonNo) {
    StatusAllocation a = Allocation();
    if (!a.Decrease(buttonNo, manager->statusUpOnePointValue)) return;
    Store(a);
    ShowFreePoints();
    ShowPointSet(buttonNo);
}

// Sets how many points one plus or minus press asks for: button 2 gives 10. The button of the
// chosen step is made unpressable, which also marks it as the current one; a number outside 1 to 3
// only plays the sound.
void StatusWindow::OnStatusUpChangeButton(int buttonNo) {
    static constexpr int kSteps[3] = {1, 10, 100};
    if (buttonNo >= 1 && buttonNo <= 3) {
        manager->statusUpOnePointValue = kSteps[buttonNo - 1];
        for (int i = 0; i < 3; ++i)
            if (statusUpChangeButtons[size_t(i)])
                statusUpChangeButtons[size_t(i)]->SetInteractable(i != buttonNo - 1);
    }
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StatusWindow::OnStatusUpDoneButton() {
    HomeSceneManager& m = *manager;
    StatusAllocation a = Allocation();
    // With no points, or none allocated, the press ends here: no sound and no write to the file.
    if (a.basePoint <= 0 || !a.AnyAllocated()) return;
    // Works directly on the manager's four attributes. It has to come before the refreshes below,
    // which read them, and before Store, which puts the settled points back.
    a.Confirm(m.statusStr, m.statusVit, m.statusAgi, m.statusInt);
    Store(a);
    if (a.canPoint <= 0 && m.menu.statusUpDoneButton) m.menu.statusUpDoneButton->SetInteractable(false);
    for (Text* t : statusUpPointSetTexts)
        if (t) t->SetText("0");
    // The hero's stats are worked out anew before the texts are redrawn, so the window shows the
    // attributes just confirmed.
    UpdatePlayerStatus();
    ShowAllocation();
    UpdateStatusUpTitle();
    UpdateStatusBaseParam();
    SaveData::SetInt(SaveKeys::StatusStr, m.statusStr);
    SaveData::SetInt(SaveKeys::StatusVit, m.statusVit);
    SaveData::SetInt(SaveKeys::StatusAgi, m.statusAgi);
    SaveData::SetInt(SaveKeys::StatusInt, m.statusInt);
    // Saved after Store, so this is the count left over. Attributes and points are all set before
    // the single Save, so the same write carries the points spent and what they bought.
    SaveData::SetInt(SaveKeys::StatusPoint, m.statusUpBasePoint);
    SaveData::Save();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap3);
}

} // namespace rw
