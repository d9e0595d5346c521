/*
 * Displays a level-up and the points being shared out, holding no numbers of its own: whoever
 * changes the allocation calls Refresh to bring the texts up to date.
 */
#include "stage/window/LvUpWindow.h"
#include "core/rules/StatusAllocation.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/window/LvUpWindowLayout.h"
#include <string>

namespace rw {

void LvUpWindow::ShowLvUpInfo(int fromLv, int toLv) {
    // Two lines: the localized caption, then the levels, such as "3 -> 4".
    lvupInfoText->SetText(GameMasterManager::Instance()->GetLocalizeText("Word022") + "\n" +
                          std::to_string(fromLv) + " -> " + std::to_string(toLv));
}

void LvUpWindow::ShowLvUpPointValue(int canPoint) {
    lvUpPointValueText->SetText(std::to_string(canPoint));
}

void LvUpWindow::Refresh(const int (&values)[4], const StatusAllocation& allocation) {
    for (int i = 0; i < 4; ++i) {
        lvUpStatusValueText[i]->SetText(std::to_string(values[i]));
        // Entry i of the values and of the allocation's rows belong to the same line of the
        // window.
        lvUpPointSetText[i]->SetText(std::to_string(allocation.rows[i]));
    }
    ShowLvUpPointValue(allocation.canPoint);
}

void LvUpWindow::Open() {
    lvUpPanel->SetActive(true);
    // The target is the window's present position, so it hops up once and lands where it began.
    tween::AnchorJump(lvUpWindowRect, lvUpWindowRect->anchoredPosition, LvUpWindowLayout::kOpenJump, 1, 0.3f);
}

void LvUpWindow::Close() {
    lvUpPanel->SetActive(false);
}

bool LvUpWindow::isOpen() const {
    return lvUpPanel->activeInHierarchy();
}

} // namespace rw
