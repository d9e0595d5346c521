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

namespace rw {

using namespace ui;

namespace {

std::string Word(const char* key) {
    return GameMasterManager::GetLocalizeText(key);
}

void SetNumber(Text* t, int value) {
    if (t) t->SetText(std::to_string(value));
}

const Color kCaption = Color::Rgba8(190, 200, 225);

// A caption on the left and its value on the right of one row.
Text* Row(GameObject* parent, const std::string& name, const char* captionKey, Vec2 pos, float width,
          float fontSize = 26.f, Anchor anchor = Anchor::TopLeft) {
    Text* c = MakeText(parent, name + "Caption", Place{pos, {width, 40}, anchor}, Word(captionKey), fontSize,
                       HAlign::Left);
    c->color = kCaption;
    return MakeText(parent, name, Place{pos, {width, 40}, anchor}, "", fontSize + 2, HAlign::Right);
}

constexpr const char* kBaseKeys[4] = {"MenuWord001", "MenuWord002", "MenuWord003", "MenuWord004"};
constexpr const char* kMainKeys[10] = {"MenuWord005", "MenuWord006", "MenuWord007", "MenuWord008",
                                       "MenuWord009", "MenuWord010", "MenuWord011", "MenuWord012",
                                       "MenuWord013", "MenuWord014"};

void BuildOverview(StatusWindow* w, GameObject* sub) {
    // Left: level, next level and equipment.
    w->lvText = Row(sub, "StatusLvText", "MenuWord015", {24, -10}, 440);
    w->nextLvText = Row(sub, "StatusNextLvText", "MenuWord016", {24, -58}, 440);
    Text* eq = MakeText(sub, "StatusEquipCaption", Place{{24, -126}, {440, 40}, Anchor::TopLeft},
                        Word("MenuWord032"), 26.f, HAlign::Left);
    eq->color = kCaption;
    for (int i = 0; i < 3; ++i)
        w->equipNameTexts[size_t(i)] = MakeText(
            sub, "StatusEquipText" + std::to_string(i + 1),
            Place{{24, -172.f - 48.f * float(i)}, {440, 44}, Anchor::TopLeft}, "", 26.f, HAlign::Left);

    // Middle: the four statistics.
    for (int i = 0; i < 4; ++i)
        w->baseParamTexts[size_t(i)] = Row(sub, "StatusBaseParam" + std::to_string(i + 1), kBaseKeys[i],
                                           {500, -10.f - 48.f * float(i)}, 220);

    // Right: the derived values in two groups, swapped by the toggle.
    w->statusDetailGroup1 =
        MakeNode(sub, "StatusDetailGroup1", Place{{-24, -10}, {320, 250}, Anchor::TopRight});
    w->statusDetailGroup2 =
        MakeNode(sub, "StatusDetailGroup2", Place{{-24, -10}, {320, 250}, Anchor::TopRight});
    for (int i = 0; i < 10; ++i) {
        GameObject* group = i < 5 ? w->statusDetailGroup1 : w->statusDetailGroup2;
        w->mainParamTexts[size_t(i)] = Row(group, "StatusMainParam" + std::to_string(i + 1), kMainKeys[i],
                                           {0, -48.f * float(i % 5)}, 320);
    }
    w->statusDetailGroup2->SetActive(false);
    MakeButton(
        sub, "ChangeStatusParam", Place{{-24, 20}, {320, 64}, Anchor::BottomRight}, Word("MenuWord031"),
        [w] { w->ChangeStatusParam(); }, 24.f);
}

void BuildAllocation(StatusWindow* w, HomeSceneManager& m, GameObject* sub) {
    m.menu.statusUpPointValueText = Row(sub, "StatusUpPointValueText", "MenuWord017", {40, -10}, 500);
    for (int k = 1; k <= 4; ++k) {
        const float y = -70.f - 66.f * float(k - 1);
        const std::string n = std::to_string(k);
        Text* c = MakeText(sub, "StatusUpCaption" + n, Place{{40, y}, {220, 56}, Anchor::TopLeft},
                           Word(kBaseKeys[k - 1]), 26.f, HAlign::Left);
        c->color = kCaption;
        w->statusUpValueTexts[size_t(k - 1)] =
            MakeText(sub, "StatusUpValueText" + n, Place{{240, y}, {100, 56}, Anchor::TopLeft}, "", 28.f,
                     HAlign::Right);
        w->statusUpDecreaseButtons[size_t(k - 1)] = MakeButton(
            sub, "StatusUpDecrease" + n, Place{{370, y}, {72, 56}, Anchor::TopLeft}, "-",
            [w, k] { w->OnStatusUpDecrease(k); }, 32.f);
        w->statusUpPointSetTexts[size_t(k - 1)] =
            MakeText(sub, "StatusUpPointSetText" + n, Place{{450, y}, {90, 56}, Anchor::TopLeft}, "0", 28.f);
        w->statusUpIncreaseButtons[size_t(k - 1)] = MakeButton(
            sub, "StatusUpIncrease" + n, Place{{548, y}, {72, 56}, Anchor::TopLeft}, "+",
            [w, k] { w->OnStatusUpIncrease(k); }, 32.f);
    }
    const char* steps[3] = {"x1", "x10", "x100"};
    for (int i = 0; i < 3; ++i)
        w->statusUpChangeButtons[size_t(i)] = MakeButton(
            sub, "StatusUpChangeButton" + std::to_string(i + 1),
            Place{{-24.f - 130.f * float(2 - i), -70}, {118, 56}, Anchor::TopRight}, steps[i],
            [w, i] { w->OnStatusUpChangeButton(i + 1); }, 26.f);
    w->statusUpChangeButtons[0]->SetInteractable(false); // the step starts at 1
    // The preview fills the room between the step buttons and Done.
    Text* after = MakeText(sub, "StatusUpPreviewCaption", Place{{-24, -136}, {390, 32}, Anchor::TopRight},
                           Word("MenuWord041"), 21.f, HAlign::Left);
    after->color = kCaption;
    for (int i = 0; i < 5; ++i)
        w->statusUpPreviewTexts[size_t(i)] =
            Row(sub, "StatusUpPreview" + std::to_string(i + 1), kMainKeys[i], {-24, -194.f - 44.f * float(i)},
                390, 24.f, Anchor::TopRight);
    m.menu.statusUpDoneButton = MakeButton(
        sub, "StatusUpDoneButton", Place{{-24, 16}, {380, 70}, Anchor::BottomRight}, Word("MenuWord018"),
        [w] { w->OnStatusUpDoneButton(); }, 30.f);
}

} // namespace

StatusWindow* StatusWindow::Build(GameObject* mainWindow, HomeSceneManager& m) {
    auto* w = mainWindow->AddComponent<StatusWindow>();
    w->manager = &m;
    w->statusTabImage1 = MakeTab(
        mainWindow, "StatusTabButton1", Place{{16, -12}, {230, 52}, Anchor::TopLeft}, Word("Word004"), true,
        [w] { w->OnStatusTabButton(1); }, 24.f);
    w->statusTabImage2 = MakeTab(
        mainWindow, "StatusTabButton2", Place{{256, -12}, {230, 52}, Anchor::TopLeft}, Word("Word005"), false,
        [w] { w->OnStatusTabButton(2); }, 24.f);

    // The small info block: level, HP and SP at full (the hero is always rested in town).
    GameObject* info = MakeNode(mainWindow, "StatusInfo", Place{{-24, -16}, {560, 44}, Anchor::TopRight});
    w->statusInfoLvText = Row(info, "StatusInfoLvText", "MenuWord036", {0, 0}, 150);
    w->statusInfoHpText = Row(info, "StatusInfoHpText", "MenuWord005", {190, 0}, 170);
    w->statusInfoSpText = Row(info, "StatusInfoSpText", "MenuWord006", {390, 0}, 170);

    auto sub = [&](const char* name) {
        GameObject* s = MakeNode(mainWindow, name, Place{{0, -36}, {-20, -92}, Anchor::Stretch});
        return s;
    };
    w->statusSubWindow1 = sub("StatusSubWindow1");
    w->statusSubWindow2 = sub("StatusSubWindow2");
    BuildOverview(w, w->statusSubWindow1);
    BuildAllocation(w, m, w->statusSubWindow2);
    w->statusSubWindow2->SetActive(false);
    return w;
}

StatusAllocation StatusWindow::Allocation() const {
    const HomeSceneManager& m = *manager;
    return {m.statusUpBasePoint,
            m.statusUpCanPoint,
            {m.statusUpPointType1, m.statusUpPointType2, m.statusUpPointType3, m.statusUpPointType4}};
}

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

void StatusWindow::ShowPointSet(int buttonNo) {
    SetNumber(statusUpPointSetTexts[size_t(buttonNo - 1)], Allocation().Row(buttonNo));
    ShowAllocation();
}

void StatusWindow::ShowAllocation() {
    const HomeSceneManager& m = *manager;
    const StatusAllocation a = Allocation();
    for (int k = 1; k <= 4; ++k) {
        if (ui::Button* b = statusUpIncreaseButtons[size_t(k - 1)]) {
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
    const HeroStatus next =
        HeroStatus::Compose(m.playerLv, m.statusStr + a.rows[0], m.statusVit + a.rows[1],
                            m.statusAgi + a.rows[2], m.statusInt + a.rows[3], m.inventoryList);
    auto atk = [](const HeroStatus& h) { return std::to_string(h.minAtk) + "-" + std::to_string(h.maxAtk); };
    const std::string values[5][2] = {{std::to_string(now.maxHp), std::to_string(next.maxHp)},
                                      {std::to_string(now.maxSp), std::to_string(next.maxSp)},
                                      {atk(now), atk(next)},
                                      {std::to_string(now.def), std::to_string(next.def)},
                                      {std::to_string(now.avd), std::to_string(next.avd)}};
    for (int i = 0; i < 5; ++i)
        if (Text* t = statusUpPreviewTexts[size_t(i)])
            t->SetText(values[i][0] == values[i][1]
                           ? values[i][0]
                           : values[i][0] + " → <color=lime>" + values[i][1] + " ▲</color>");
}

void StatusWindow::ShowLoadedPoints() {
    ShowFreePoints();
    if (manager->menu.statusUpDoneButton)
        manager->menu.statusUpDoneButton->SetInteractable(manager->statusUpBasePoint > 0);
}

void StatusWindow::UpdatePlayerStatus() {
    HomeSceneManager& m = *manager;
    std::string names[3];
    for (int slot = 1; slot <= 3; ++slot)
        for (const ItemData& item : m.inventoryList)
            if (item.equipNo == slot) {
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
    const int next = GameMasterManager::GetNextExp(m.playerLv) - m.playerExp;
    if (nextLvText) nextLvText->SetText(next > 0 ? std::to_string(next) : "-----");
}

void StatusWindow::UpdateStatusUpTitle() {
    const HomeSceneManager& m = *manager;
    const int values[4] = {m.statusStr, m.statusVit, m.statusAgi, m.statusInt};
    for (int i = 0; i < 4; ++i)
        SetNumber(statusUpValueTexts[size_t(i)], values[i]);
}

void StatusWindow::UpdateStatusBaseParam() {
    const HomeSceneManager& m = *manager;
    const int values[4] = {m.statusStr, m.statusVit, m.statusAgi, m.statusInt};
    for (int i = 0; i < 4; ++i)
        SetNumber(baseParamTexts[size_t(i)], values[i]);
}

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
    if (a.basePoint <= 0 || !a.AnyAllocated()) return;
    a.Confirm(m.statusStr, m.statusVit, m.statusAgi, m.statusInt);
    Store(a);
    if (a.canPoint <= 0 && m.menu.statusUpDoneButton) m.menu.statusUpDoneButton->SetInteractable(false);
    for (Text* t : statusUpPointSetTexts)
        if (t) t->SetText("0");
    UpdatePlayerStatus();
    ShowAllocation();
    UpdateStatusUpTitle();
    UpdateStatusBaseParam();
    SaveData::SetInt(SaveKeys::StatusStr, m.statusStr);
    SaveData::SetInt(SaveKeys::StatusVit, m.statusVit);
    SaveData::SetInt(SaveKeys::StatusAgi, m.statusAgi);
    SaveData::SetInt(SaveKeys::StatusInt, m.statusInt);
    SaveData::SetInt(SaveKeys::StatusPoint, m.statusUpBasePoint);
    SaveData::Save();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap3);
}

} // namespace rw
