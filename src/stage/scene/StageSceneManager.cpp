/*
 * Picks and builds the area map for the current story stage or quest, then readies the hero,
 * camera, music and status panel for it. LoadStage has to run before Start, because the area's
 * layout sets the wave total and camera range that Start reads. Start loads the save, composes the
 * hero's stats from it and draws the panel from the results. HP, SP and poison pass between visits
 * through GameMasterManager: SceneBridgeData stores them and a later Start picks them up.
 */
#include "stage/scene/StageSceneManager.h"
#include "core/master/MasterData.h"
#include "core/rules/HeroStatus.h"
#include "core/save/QuestData.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/CameraScript.h"
#include "stage/fighter/StagePlayer.h"

namespace rw {

// The lookup runs anew on each call and nothing is cached, so the result follows the current
// scene.
StageSceneManager* StageSceneManager::Find() {
    GameObject* go = Scene::Current().FindWithTag(kTag);
    return go ? go->GetComponent<StageSceneManager>() : nullptr;
}

std::string StageSceneManager::AreaMapPath() {
    auto* gm = GameMasterManager::Instance();
    if (gm->stageMode == 0) {
        // waveCount starts at zero, so with waveMax 5 a waveCount of 4 selects the _End map. The
        // first area is exempt because LoadStage sets waveMax only after that area's map is built;
        // until then it can hold an earlier stage's total.
        if (gm->stageSubNo != 1 && gm->waveCount >= gm->waveMax - 1)
            return "StageMap/Stage" + std::to_string(gm->stageNo) + "_End";
        return "StageMap/Stage" + std::to_string(gm->stageNo) + "_" + std::to_string(gm->stageSubNo);
    }
    if (gm->stageMode == 1) {
        QuestData q = SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{});
        if (!q.hasQuest()) return "";
        // The wave total comes from the saved quest here, and the end map also depends on the
        // boss: quest 2 with questWave 3, waveCount 2, sub-number 3 and boss 4 gives
        // "StageMap/Quest2_End4".
        if (gm->stageSubNo != 1 && gm->waveCount >= q.questWave - 1)
            return "StageMap/Quest" + std::to_string(q.questNo) + "_End" + std::to_string(q.questBossNo);
        return "StageMap/Quest" + std::to_string(q.questNo) + "_" + std::to_string(gm->stageSubNo);
    }
    return "";
}

void StageSceneManager::Awake() {
    // The strings are lookup keys, so renaming a method means keeping its key in step with whoever
    // calls it by name.
    BindMethod("ShowStageLogo", [this] { ShowStageLogo(); });
    BindMethod("HideStageLogo", [this] { HideStageLogo(); });
    BindMethod("StartPlayerAutoDash", [this] { StartPlayerAutoDash(); });
    BindMethod("HideEnemySkillName", [this] { HideEnemySkillName(); });
    BindMethod("ShowLvUpWindow", [this] { ShowLvUpWindow(); });
    BindMethod("ShowGameOver", [this] { ShowGameOver(); });
    BindMethod("ShowStageTalk", [this] { ShowStageTalk(); });
    BindMethod("ShowGameClear", [this] { ShowGameClear(); });
}

void StageSceneManager::LoadStage() {
    auto* gm = GameMasterManager::Instance();
    std::string path = AreaMapPath();
    if (path.empty()) return;
    if (!Resources::Instantiate(path, stageParent)) {
        // Content error: an empty area the player can leave by the map-back button.
        Log::Error("StageScene: area map " + path + " is missing; the area is empty");
        if (hud.mapBackButton) hud.mapBackButton->SetActive(true);
        return;
    }
    if (gm->stageMode == 0) {
        if (gm->stageSubNo == 1) {
            // The layout has set stageWaveMax by now. Copying it to the game state lets
            // AreaMapPath recognise the last wave in later areas, which do not set waveMax again.
            gm->waveMax = stageWaveMax;
            // With StageMaxNo at 4, stages 1 to 3 offer the button from their first area and stage
            // 4 does not.
            if (SaveData::GetInt(SaveKeys::StageMaxNo) - 1 >= gm->stageNo && hud.mapBackButton)
                hud.mapBackButton->SetActive(true);
        }
    } else {
        // An empty path has already returned, so this branch is reached only in mode 1 with a
        // quest present. The quest's wave total replaces the one from the layout.
        QuestData q = SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{});
        stageWaveMax = q.questWave;
    }
}

void StageSceneManager::Start() {
    LoadStageBGM();
    if (cameraScript) {
        cameraScript->minPosition = {stageAreaMin, 0.f};
        cameraScript->maxPosition = {stageAreaMax, 0.f};
    }
    // Clearing isInitOption makes the UpdatePlayerStatus call below hand the gear options to the
    // fighter.
    isFade = isQuitWindow = isInitOption = isCheckAd = false;
    if (hud.enemyNameRect) initEnemyNamePosition = hud.enemyNameRect->anchoredPosition;
    // Order matters from here: the stats need the loaded save, and the HP and SP defaults need the
    // maxima those stats produce.
    LoadSceneUseData();
    UpdateWaveText();
    UpdatePlayerStatus();
    auto* gm = GameMasterManager::Instance();
    // Zero or less counts as nothing carried over and gives the full maximum; a stored 35 starts
    // the area at 35.
    playerHp = gm->lastHp > 0 ? gm->lastHp : playerMaxHp;
    playerSp = gm->lastSp > 0 ? gm->lastSp : playerMaxSp;
    if (gm->lastPoison) InitBadState();
    UpdatePlayerLv();
    UpdatePlayerHp();
    UpdatePlayerSp();
    loadSkillData();
    MoveStageFadeLeft();
}

int StageSceneManager::StageBgmNo(int stageNo) {
    // Stage 24 is the exception within 21 to 25: it takes track 1 while its neighbours take track
    // 0.
    if ((stageNo >= 1 && stageNo <= 10) || (stageNo >= 21 && stageNo <= 23) || stageNo == 25) return 0;
    if ((stageNo >= 11 && stageNo <= 20) || stageNo == 24) return 1;
    return -1;
}

int StageSceneManager::QuestBgmNo(int questNo) {
    if (questNo == 1 || questNo == 2 || questNo == 5) return 0;
    if (questNo == 3 || questNo == 4) return 1;
    return -1;
}

void StageSceneManager::LoadStageBGM() {
    auto* gm = GameMasterManager::Instance();
    if (gm->stageMode == 0)
        PlayStageBGM();
    else if (gm->stageMode == 1)
        PlayQuestBGM();
}

void StageSceneManager::PlayStageBGM() {
    int no = StageBgmNo(GameMasterManager::Instance()->stageNo);
    // For -1 no request is made at all.
    if (no >= 0) GameMasterManager::Instance()->RequestBGM(no);
}

void StageSceneManager::PlayQuestBGM() {
    QuestData q = SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{});
    int no = QuestBgmNo(q.questNo);
    if (no >= 0) GameMasterManager::Instance()->RequestBGM(no);
}

void StageSceneManager::LoadSceneUseData() {
    speedSetting = SaveData::GetInt(SaveKeys::Speed);
    if (stagePlayer) stagePlayer->SetSpeedSetting(speedSetting);
    coinValue = SaveData::GetInt(SaveKeys::MyCoin);
    playerLv = SaveData::GetInt(SaveKeys::PlayerLv);
    statusUp = StatusAllocation::Begin(SaveData::GetInt(SaveKeys::StatusPoint));
    ShowLvUpPointValue();
    statusStr = SaveData::GetInt(SaveKeys::StatusStr);
    statusVit = SaveData::GetInt(SaveKeys::StatusVit);
    statusAgi = SaveData::GetInt(SaveKeys::StatusAgi);
    statusInt = SaveData::GetInt(SaveKeys::StatusInt);
    playerExp = SaveData::GetInt(SaveKeys::PlayerExp);
    recoveryItemCount1 = SaveData::GetInt(SaveKeys::RecoveryItem1);
    recoveryItemCount2 = SaveData::GetInt(SaveKeys::RecoveryItem2);
    ShowRecoveryItemCounts();
    inventoryList = SaveData::GetList(SaveKeys::MyInventory, std::vector<ItemData>{});
    hasInventory = true;
    collectionListData = SaveData::GetClass(SaveKeys::MyCollection, CollectionData{});
    hasCollection = true;
}

void StageSceneManager::UpdatePlayerStatus() {
    // Without the loaded inventory the gear's share would be missing, so the previous stats stay
    // as they are.
    if (!hasInventory) return;
    HeroStatus s = HeroStatus::Compose(playerLv, statusStr, statusVit, statusAgi, statusInt, inventoryList);
    playerMaxHp = s.maxHp;
    playerMaxSp = s.maxSp;
    playerMinAtk = s.minAtk;
    playerMaxAtk = s.maxAtk;
    playerDef = s.def;
    playerAvd = s.avd;
    playerRgPoison = s.rgPoison;
    playerRgParalysis = s.rgParalysis;
    playerRgFire = s.rgFire;
    playerRgThunder = s.rgThunder;
    playerRgWater = s.rgWater;
    // The option lists are taken once per Start; later calls refresh the numbers but leave the
    // options alone.
    if (!isInitOption) {
        isInitOption = true;
        playerOptionList1 = s.atkOptionList;
        playerOptionList2 = s.defOptionList;
        playerOptionList3 = s.etcOptionList;
        if (stagePlayer) stagePlayer->PlayerOptionSetting(playerOptionList1, playerOptionList3);
    }
    // The fighter holds its own copies, so a change to these values reaches it only through
    // another call of this method.
    if (stagePlayer) {
        stagePlayer->statusStr = statusStr;
        stagePlayer->statusVit = statusVit;
        stagePlayer->statusAgi = statusAgi;
        stagePlayer->statusInt = statusInt;
        stagePlayer->statusMinAtk = playerMinAtk;
        stagePlayer->statusMaxAtk = playerMaxAtk;
    }
}

namespace {
float Fill(int now, int max) {
    // The guard avoids dividing by zero and keeps negative HP from giving a negative bar. The
    // casts prevent integer division: 30 of 120 gives 0.25, not 0.
    return now <= 0 || max <= 0 ? 0.f : float(now) / float(max);
}
} // namespace

void StageSceneManager::UpdatePlayerLv() {
    if (hud.statusInfoLvText) hud.statusInfoLvText->SetText(std::to_string(playerLv));
}

void StageSceneManager::UpdatePlayerHp() {
    if (hud.statusInfoHpText)
        hud.statusInfoHpText->SetText(std::to_string(playerHp) + "/" + std::to_string(playerMaxHp));
    if (hud.hpBar) hud.hpBar->fillAmount = Fill(playerHp, playerMaxHp);
}

void StageSceneManager::UpdatePlayerSp() {
    if (hud.statusInfoSpText)
        hud.statusInfoSpText->SetText(std::to_string(playerSp) + "/" + std::to_string(playerMaxSp));
    if (hud.spBar) hud.spBar->fillAmount = Fill(playerSp, playerMaxSp);
}

void StageSceneManager::UpdateWaveText() {
    // waveCount is zero-based, so 0 with a total of 3 shows as "1 / 3".
    if (hud.statusInfoWaveValueText)
        hud.statusInfoWaveValueText->SetText(std::to_string(GameMasterManager::Instance()->waveCount + 1) +
                                             " / " + std::to_string(stageWaveMax));
}

void StageSceneManager::UpdateBossHpBar(int nowHp, int maxHp) {
    if (hud.bossHpBar) hud.bossHpBar->fillAmount = Fill(nowHp, maxHp);
}

void StageSceneManager::SceneBridgeData() {
    auto* gm = GameMasterManager::Instance();
    gm->lastHp = playerHp;
    gm->lastSp = playerSp;
    // Without a fighter the flag is stored as false, which also clears an earlier poison.
    gm->lastPoison = stagePlayer && stagePlayer->isPoison;
}

} // namespace rw
