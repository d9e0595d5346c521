/*
 * Holds the selected stage of the world map and keeps the screen in line with it. Start loads the
 * saved progress and draws it; after that, cursor steps pass through MoveCursor, which changes
 * stageSelectNo and calls UpdateStageInfo. The flag isShowWindow lets one window open at a time.
 * The flag isFade is set by whichever exit is taken first and is not cleared here, so later steps
 * and exits are ignored while the next scene loads.
 */
#include "map/MapSceneManager.h"

#include "core/master/StoryTable.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/FadeManager.h"
#include "shell/SoundNo.h"

#include <algorithm>
#include <cstdio>

namespace rw {

namespace {
GameMasterManager& Gm() {
    return *GameMasterManager::Instance();
}
} // namespace

// Binds the handlers that take no argument under their own names. The two cursor handlers need a
// button number and are not bound.
MapSceneManager::MapSceneManager() {
    BindMethod("OnShowStoryWindow", [this] { OnShowStoryWindow(); });
    BindMethod("OnHideStoryWindow", [this] { OnHideStoryWindow(); });
    BindMethod("OnShowRumorWindow", [this] { OnShowRumorWindow(); });
    BindMethod("OnHideRumorWindow", [this] { OnHideRumorWindow(); });
    BindMethod("OnMapMoveDoneButton", [this] { OnMapMoveDoneButton(); });
    BindMethod("OnRumorMoveDoneButton", [this] { OnRumorMoveDoneButton(); });
    BindMethod("OnTownReturnButton", [this] { OnTownReturnButton(); });
}

void MapSceneManager::Start() {
    // Must run first: the next two calls read stageMaxNo and stageSelectNo, which hold the
    // defaults 25 and 1 until the save is read.
    LoadSceneUseData();
    InitMapPoint();
    UpdateStageInfo();
    Gm().RequestBGM(BgmNo::TownBgm);
}

void MapSceneManager::LoadSceneUseData() {
    stageSelectNo = SaveData::GetInt(SaveKeys::LastStageNo);
    // Progress beyond the map's last stage is cut to the limit: a saved 30 becomes 25, while 12
    // stays 12.
    stageMaxNo = std::min(SaveData::GetInt(SaveKeys::StageMaxNo), stageLimitMaxNo);
    questData = SaveData::GetClass<QuestData>(SaveKeys::QuestDataKey, QuestData{});
}

// Index i stands for stage i + 1, so a stageMaxNo of 3 shows the points at 0, 1 and 2 and hides
// the rest.
void MapSceneManager::InitMapPoint() {
    // Only opened stages show a point, the extra stages' too (they open after stage 20).
    for (int i = 0; i < int(mapPointObjects.size()); ++i)
        mapPointObjects[size_t(i)]->SetActive(i < stageMaxNo);
}

// Pads the number to three digits: stage 7 gives "Stage007".
std::string MapSceneManager::StageNameKey() const {
    char key[16];
    std::snprintf(key, sizeof key, "Stage%03d", stageSelectNo);
    return key;
}

void MapSceneManager::UpdateStageInfo() {
    // Table rows count from 0 and stages from 1. A missing row is treated like a stage without a
    // story, which hides the button.
    const auto* row = StoryTable::Row(stageSelectNo - 1);
    if (mapMoveStoryButton) mapMoveStoryButton->gameObject()->SetActive(row && row->StoryExist > 0);
    // Stages 21 to 25 show no marker, though the camera still moves to their points below.
    if (mapNowPoint) mapNowPoint->SetActive(stageSelectNo < 21 || stageSelectNo > 25);
    if (stageSelectNo >= 1 && stageSelectNo <= int(mapPoints.size())) {
        Vec2 point = mapPoints[stageSelectNo - 1];
        if (Camera* cam = Camera::main()) cam->transform().SetPosition(point);
        // Lifts the marker above the point: stage 1 lies at y -5.6, so its marker stands at -4.7.
        if (mapNowPoint) mapNowPoint->transform.SetPosition({point.x, point.y + nowMapPointOffsetY});
    }
    if (mapMoveTitle) mapMoveTitle->SetText(Gm().GetLocalizeName(StageNameKey()));
    // An arrow with no opened stage that way looks off; its press is refused as before.
    const bool canStep[4] = {stageSelectNo > 1, stageSelectNo > 1, stageSelectNo < stageMaxNo,
                             stageSelectNo < stageMaxNo};
    // The entries follow the button order -5, -1, +1, +5. With stage 1 of 3 selected, canStep is
    // false, false, true, true.
    for (int i = 0; i < 4; ++i)
        if (ui::Button* b = mapMoveCursorButtons[i]) {
            b->looksDisabled = !canStep[i];
            b->RefreshLook(true);
        }
}

void MapSceneManager::MoveCursor(int delta) {
    if (isFade) return;
    if (delta > 0 && stageSelectNo >= stageMaxNo) return;
    if (delta < 0 && stageSelectNo <= 1) return;
    // A large step stops at the end: from 23 of 25, +5 gives 28 and becomes 25; from 3, -5 gives
    // -2 and becomes 1. The inner max keeps the upper bound at 1 even if no stage is open, because
    // std::clamp needs its low bound not to exceed the high one.
    stageSelectNo = std::clamp(stageSelectNo + delta, 1, std::max(1, stageMaxNo));
    UpdateStageInfo();
    Gm().RequestSE(SeNo::Tap1);
}

void MapSceneManager::OnMapMovePageCursorButton(int buttonNo) {
    MoveCursor(buttonNo == 0 ? -1 : 1);
}
void MapSceneManager::OnMapMoveLargePageCursorButton(int buttonNo) {
    MoveCursor(buttonNo == 0 ? -5 : 5);
}

void MapSceneManager::OnShowStoryWindow() {
    if (isFade || isShowWindow) return;
    isShowWindow = true;
    const auto* row = StoryTable::Row(stageSelectNo - 1);
    if (storyTitle) storyTitle->SetText(Gm().GetLocalizeName(StageNameKey()));
    if (storyText && row)
        storyText->SetText(Gm().GetLocalizeCode() == 0 ? row->StoryTextJpn : row->StoryTextEng);
    // Runs after SetText because the height depends on the new text. A height of 640 makes the
    // content 660, leaving 20 spare.
    if (storyText && storyScroll && storyScroll->content) {
        // The text and the scrollable content take the height the story needs.
        const float h = storyText->PreferredSize().y;
        storyText->rectTransform()->sizeDelta.y = h;
        storyScroll->content->sizeDelta.y = h + 20.f;
        storyScroll->ScrollToTop();
    }
    if (storyPanel) storyPanel->SetActive(true);
    Gm().RequestSE(SeNo::Tap1);
}

void MapSceneManager::OnHideStoryWindow() {
    if (!isShowWindow) return;
    isShowWindow = false;
    if (storyPanel) storyPanel->SetActive(false);
    Gm().RequestSE(SeNo::Tap1);
}

void MapSceneManager::FillRumorWindow() {
    // Quest number 0 stands for no held quest.
    const bool has = questData.questNo != 0;
    // Without a quest the fields keep their old values, which stay unseen because their parent is
    // hidden below.
    if (has) {
        const int lv = GameMasterManager::GetQuestLv(questData.questNo);
        for (int i = 0; i < int(mapMoveRumorLvIcons.size()); ++i)
            mapMoveRumorLvIcons[i]->gameObject()->SetActive(i < lv);
        if (rumorMapTitle) rumorMapTitle->SetText(Gm().GetQuestMapName(questData.questNo));
        if (rumorBossName)
            rumorBossName->SetText(Gm().GetQuestBossName(questData.questNo, questData.questBossNo));
        if (rumorWaveText) rumorWaveText->SetText(std::to_string(questData.questWave));
    }
    if (mapMoveRumorNone) mapMoveRumorNone->SetActive(!has);
    if (mapMoveRumorParams) mapMoveRumorParams->SetActive(has);
    if (mapMoveRumorDoneButton) mapMoveRumorDoneButton->SetActive(has);
    if (rumorCloseButton)
        rumorCloseButton->GetComponent<ui::RectTransform>()->anchoredPosition.x = has ? 150.f : 0.f;
}

void MapSceneManager::OnShowRumorWindow() {
    if (isFade || isShowWindow) return;
    isShowWindow = true;
    FillRumorWindow();
    if (rumorPanel) rumorPanel->SetActive(true);
    Gm().RequestSE(SeNo::Tap2);
}

void MapSceneManager::OnHideRumorWindow() {
    if (isFade || !isShowWindow) return;
    isShowWindow = false;
    if (rumorPanel) rumorPanel->SetActive(false);
    Gm().RequestSE(SeNo::Tap1);
}

void MapSceneManager::OnMapMoveDoneButton() {
    if (isFade) return;
    // Set before the load is requested, so a second press cannot start another one.
    isFade = true;
    // The choice goes to the save, where LoadSceneUseData finds it on the next visit, and to the
    // master manager's stageNo.
    SaveData::SetInt(SaveKeys::LastStageNo, stageSelectNo);
    Gm().stageNo = stageSelectNo;
    Gm().ResetStage();
    FadeManager::Instance()->LoadScene("StageScene", 0.5f);
    Gm().RequestSE(SeNo::Tap4);
}

void MapSceneManager::OnRumorMoveDoneButton() {
    if (isFade) return;
    isFade = true;
    // Opens the same scene as OnMapMoveDoneButton, but after ResetQuest in place of ResetStage,
    // and without writing the map cursor to the save.
    Gm().ResetQuest();
    FadeManager::Instance()->LoadScene("StageScene", 0.5f);
    Gm().RequestSE(SeNo::Tap4);
}

void MapSceneManager::OnTownReturnButton() {
    if (isFade) return;
    isFade = true;
    FadeManager::Instance()->LoadScene("HomeScene", 0.5f);
    Gm().RequestSE(SeNo::Tap2);
}

} // namespace rw
