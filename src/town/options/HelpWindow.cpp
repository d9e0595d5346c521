/*
 * Shows the help topics page by page and opens one topic's full text in a detail panel. The page
 * number, the page count and the topics per page live in the manager; Row turns them into a table
 * index, and both the title list and the detail text read through it. The page arrows change the
 * number and redraw the titles. The detail panel shares the manager's isShowSubWindow flag with
 * the other sub-windows, so it opens only when none of them holds the flag.
 */
#include "town/options/HelpWindow.h"

#include "core/master/MasterData.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/options/HelpWindowLayout.h"
#include "town/shop/TownWindowParts.h"

#include <algorithm>

namespace rw {

using town::Show;

namespace {

// Code 0 picks the Jpn columns of the help table; every other code falls back to the Eng ones.
bool Japanese() {
    return GameMasterManager::GetLocalizeCode() == 0;
}

} // namespace

// Pages count from 1 and rows from 0: with 4 topics a page, k = 1 on page 3 is row 1 + 4 * 2 = 9.
const HelpRow* HelpWindow::Row(int k) const {
    return MasterData::Help(k + manager->helpContentsNum * (manager->helpPageIndex - 1));
}

// A last page that is not full gets empty titles for its missing rows, which also clears those of
// the page before.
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
    // With 5 pages, forward from 5 gives 6, which is past the end and becomes 1; back from 1 gives
    // 0 and becomes 5.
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
        // Measured after SetText, since the height depends on the new text. A text 700 high gives
        // a content height of 720; one of 25 is raised to 40 and gives 60.
        const float h = std::max(helpDetailText->PreferredSize().y, HelpWindowLayout::kMinDetailHeight);
        helpDetailText->rectTransform()->sizeDelta.y = h;
        if (helpScrollRect) helpScrollRect->content->sizeDelta.y = h + HelpWindowLayout::kDetailPadding;
    }
    // All topics share one scroll view, so without this a topic would open where the last one was
    // left.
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
