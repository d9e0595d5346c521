#include "town/options/HelpWindow.h"

#include "core/master/MasterData.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/shop/TownWindowParts.h"

#include <algorithm>

namespace rw {

using namespace ui;
using town::Show;
using town::Word;

namespace {

bool Japanese() {
    return GameMasterManager::GetLocalizeCode() == 0;
}

constexpr float kDetailWidth = 880.f;

} // namespace

HelpWindow* HelpWindow::Build(GameObject* mainWindow, GameObject* root, HomeSceneManager& m) {
    auto* w = mainWindow->AddComponent<HelpWindow>();
    w->manager = &m;
    for (int k = 0; k < 4; ++k) {
        Button* b = MakeButton(
            mainWindow, "HelpDetailButton" + std::to_string(k + 1),
            Place{{0, -24.f - 94.f * float(k)}, {900, 80}, Anchor::Top}, "",
            [w, k] { w->OnHelpDetailButton(k); }, 28.f);
        w->helpTitleText[k] = LabelOf(b);
    }
    MakeButton(
        mainWindow, "HelpCursorButton1", Place{{-170, 18}, {120, 64}, Anchor::Bottom}, "<",
        [w] { w->OnHelpCursorButton(0); }, 34.f);
    MakeButton(
        mainWindow, "HelpCursorButton2", Place{{170, 18}, {120, 64}, Anchor::Bottom}, ">",
        [w] { w->OnHelpCursorButton(1); }, 34.f);
    w->helpPageText =
        MakeText(mainWindow, "HelpPageText", Place{{0, 18}, {200, 64}, Anchor::Bottom}, "", 28.f);
    w->helpPageText->verticalAlignment = VAlign::Middle;

    GameObject* f = town::MakeSubWindow(root, "HelpDetailPanel", {1000, 620}, &w->helpDetailPanel);
    w->helpDetailTitle = MakeText(f, "HelpDetailTitle", Place{{0, -24}, {760, 52}, Anchor::Top}, "", 34.f);
    w->helpDetailTitle->bold = true;
    w->helpScrollRect =
        MakeScrollView(f, "HelpScrollView", Place{{0, -96}, {kDetailWidth + 20, 410}, Anchor::Top});
    w->helpDetailText = MakeText(w->helpScrollRect->content->gameObject(), "HelpDetailText",
                                 Place{{10, 0}, {kDetailWidth, 40}, Anchor::TopLeft}, "", 28.f, HAlign::Left);
    w->helpDetailText->verticalAlignment = VAlign::Top;
    w->helpDetailText->lineSpacing = 1.15f;
    MakeButton(f, "HelpDetailCloseButton", Place{{0, 26}, {240, 72}, Anchor::Bottom}, Word("TownWord005"),
               [w] { w->OnHelpDetailCloseButton(); });
    return w;
}

const HelpRow* HelpWindow::Row(int k) const {
    return MasterData::Help(k + manager->helpContentsNum * (manager->helpPageIndex - 1));
}

void HelpWindow::UpdateHelpData() {
    for (int k = 0; k < 4; ++k) {
        const HelpRow* row = Row(k);
        if (helpTitleText[k])
            helpTitleText[k]->SetText(row ? (Japanese() ? row->HelpTitleJpn : row->HelpTitleEng) : "");
    }
    if (helpPageText)
        helpPageText->SetText(std::to_string(manager->helpPageIndex) + " / " +
                              std::to_string(manager->helpMaxPageNum));
}

void HelpWindow::OnHelpCursorButton(int buttonNo) {
    HomeSceneManager& m = *manager;
    if (buttonNo != 0)
        m.helpPageIndex = m.helpPageIndex + 1 > m.helpMaxPageNum ? 1 : m.helpPageIndex + 1;
    else
        m.helpPageIndex = m.helpPageIndex - 1 <= 0 ? m.helpMaxPageNum : m.helpPageIndex - 1;
    UpdateHelpData();
    town::PlaySe(SeNo::Tap1);
}

void HelpWindow::OnHelpDetailButton(int buttonNo) {
    HomeSceneManager& m = *manager;
    if (m.isShowSubWindow) return;
    m.isShowSubWindow = true;
    UpdateHelpDetailData(buttonNo);
    Show(helpDetailPanel, true);
    town::PlaySe(SeNo::Tap1);
}

void HelpWindow::UpdateHelpDetailData(int checkNo) {
    const HelpRow* row = Row(checkNo);
    const bool ja = Japanese();
    if (helpDetailTitle) helpDetailTitle->SetText(row ? (ja ? row->HelpTitleJpn : row->HelpTitleEng) : "");
    if (helpDetailText) {
        helpDetailText->SetText(row ? (ja ? row->HelpDetailJpn : row->HelpDetailEng) : "");
        const float h = std::max(helpDetailText->PreferredSize().y, 40.f);
        helpDetailText->rectTransform()->sizeDelta.y = h;
        if (helpScrollRect) helpScrollRect->content->sizeDelta.y = h + 20.f;
    }
    if (helpScrollRect) helpScrollRect->ScrollToTop();
}

void HelpWindow::OnHelpDetailCloseButton() {
    HomeSceneManager& m = *manager;
    if (!m.isShowSubWindow) return;
    m.isShowSubWindow = false;
    Show(helpDetailPanel, false);
    town::PlaySe(SeNo::Tap1);
}

} // namespace rw
