// The reward side of a won battle: drops, collection, experience, level-ups and the route on.
#include "core/master/MasterData.h"
#include "core/rules/CharacterStats.h"
#include "core/rules/CoinRules.h"
#include "core/rules/CollectionRules.h"
#include "core/rules/InventoryRules.h"
#include "core/rules/ItemRarity.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/SoundNo.h"
#include "stage/effects/ExpAndCoinText.h"
#include "stage/effects/FloatingTextPlacer.h"
#include "stage/effects/ObjectPool.h"
#include "stage/effects/StateIcon.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include <algorithm>

namespace rw {

// Restarts a drop window from its starting place and full opacity, then slides it out.
void StageSceneManager::PlayDropWindow(ui::RectTransform* rect, ui::CanvasGroup* group, Vec2 start,
                                       float wait, bool coin) {
    if (!rect) return;
    if (group) group->alpha = 1.f;
    rect->anchoredPosition = start;
    GameObject* go = rect->gameObject();
    go->SetActive(true);
    auto weak = weakAs(this);
    auto seq = Sequence::Create(go);
    if (coin && rewards.dropCoinText)
        seq->Append(tween::TextTo(rewards.dropCoinText, rewards.dropCoinText->text(), 1.f, false,
                                  tween::Scramble::Digits));
    seq->AppendInterval(wait);
    seq->Append(tween::AnchorPosX(rect, 0.f, 0.6f));
    if (group) seq->Join(tween::Fade(group, 0.f, 0.6f));
    seq->OnComplete([weak, coin] {
        if (auto* s = weak.get()) coin ? s->HideDropCoinWindow() : s->HideDropItemWindow();
    });
}

void StageSceneManager::RememberDropWindowPositions() {
    if (rewards.dropCoinRect) initDropCoinPosition = rewards.dropCoinRect->anchoredPosition;
    if (rewards.dropItemRect) initDropItemPosition = rewards.dropItemRect->anchoredPosition;
}

void StageSceneManager::BattleEndNotification() {
    if (stagePlayer) stagePlayer->isBattle = false;
}

void StageSceneManager::ShowDropCoinWindow(int value) {
    auto* gm = GameMasterManager::Instance();
    gm->RequestSE(SeNo::CoinGet);
    coinValue = CoinRules::AfterGain(coinValue, value);
    SaveData::SetInt(SaveKeys::MyCoin, coinValue);
    gm->CalWaveTotalCoin(value);
    if (rewards.dropCoinText) rewards.dropCoinText->SetText(std::to_string(coinValue));
    PlayDropWindow(rewards.dropCoinRect, rewards.dropCoinGroup, initDropCoinPosition, 0.5f, true);
}

std::string StageSceneManager::GetDropItemNameColor(int rareLv) {
    return ItemRarity::NameColorTag(rareLv);
}

void StageSceneManager::ShowDropItemWindow(int itemNo) {
    auto* gm = GameMasterManager::Instance();
    std::string text;
    const ItemRow* row = MasterData::Item(itemNo);
    if (row &&
        InventoryRules::AddDroppedItem(inventoryList, inventoryMaxNum, itemNo, row->RareLv, row->Type)) {
        text = GetDropItemNameColor(row->RareLv) + gm->GetLocalizeName(row->ItemName) + "</color>";
        SaveData::SetList(SaveKeys::MyInventory, inventoryList);
        gm->CalWaveTotalItem(row->RareLv);
        gm->RequestSE(row->RareLv >= 5 ? SeNo::RareItemGet : SeNo::ItemGet);
    } else {
        text = gm->GetLocalizeText("Word017");
    }
    if (rewards.dropItemText) rewards.dropItemText->SetText(text);
    PlayDropWindow(rewards.dropItemRect, rewards.dropItemGroup, initDropItemPosition, 1.5f, false);
}

void StageSceneManager::HideDropCoinWindow() {
    if (rewards.dropCoinRect) rewards.dropCoinRect->gameObject()->SetActive(false);
}

void StageSceneManager::HideDropItemWindow() {
    if (rewards.dropItemRect) rewards.dropItemRect->gameObject()->SetActive(false);
}

void StageSceneManager::CheckCollection(int checkEnemyNo, int checkItemNo) {
    if (!hasCollection) return;
    if (CollectionRules::Record(collectionListData, checkEnemyNo, checkItemNo))
        SaveData::SetClass(SaveKeys::MyCollection, collectionListData);
}

void StageSceneManager::ShowExpAndCoinTexts(float offsetY, Vec2 enemyPosition, int exp, int coin) {
    Vec2 at{enemyPosition.x + 0.6f, enemyPosition.y + offsetY};
    float rot = stagePlayer ? stagePlayer->transform().localRotation : 0.f;
    GameObject* obj = ObjectPool::Instance()->GetObject("ExpAndCoinText", at, rot);
    if (!obj) return;
    FloatingTextPlacer::Place(obj, effectParent, at, "");
    if (auto* t = obj->GetComponent<ExpAndCoinText>()) t->ShowExpAndCoinText(exp, coin);
}

void StageSceneManager::BattleEndPhase(int exp, bool clearFlg) {
    auto* gm = GameMasterManager::Instance();
    isGameClear = clearFlg;
    checkBattleEndNo = 1;
    CureParalysis();
    HideSkillCutin();
    if (stagePlayer) stagePlayer->normalSlashType = 0;
    BattleEndRecovery();
    playerExp += exp;
    const int l0 = playerLv;
    int next = MasterData::NextExp(l0);
    if (next > 0) {
        int gained = 0;
        while (playerExp >= next) {
            playerExp = std::max(playerExp - next, 0);
            gained += 1;
            next = MasterData::NextExp(l0 + gained);
            if (next <= 0) {
                playerExp = 0;
                break;
            }
        }
        if (gained == 0) {
            SaveData::SetInt(SaveKeys::PlayerExp, playerExp);
        } else {
            playerLv = l0 + gained;
            checkBattleEndNo = 2;
            statusUp = StatusAllocation::Begin(statusUp.basePoint + oneLvUpStatusPointValue * gained);
            ShowLvUpPointValue();
            if (rewards.lvupInfoText)
                rewards.lvupInfoText->SetText(gm->GetLocalizeText("Word022") + "\n" +
                                              std::to_string(playerLv - 1) + " -> " +
                                              std::to_string(playerLv));
            SaveData::SetInt(SaveKeys::PlayerLv, playerLv);
            SaveData::SetInt(SaveKeys::PlayerExp, playerExp);
            SaveData::SetInt(SaveKeys::StatusPoint, statusUp.basePoint);
            UpdatePlayerStatus();
            UpdatePlayerLv();
            UpdatePlayerHp();
            UpdatePlayerSp();
            if (rewards.lvUpEffect && stagePlayer) {
                Vec2 p = rewards.lvUpEffect->transform.position();
                rewards.lvUpEffect->transform.SetPosition({stagePlayer->transform().position().x, p.y});
                rewards.lvUpEffect->SetActive(true);
                if (rewards.lvUpEffectAnimator) rewards.lvUpEffectAnimator->Play("Show");
            }
            gm->RequestSE(SeNo::LvUp);
        }
    }
    if (checkBattleEndNo != 2 && clearFlg) {
        checkBattleEndNo = 3;
        isGameClear = true;
        BeforeGameClear();
    } else if (checkBattleEndNo == 2) {
        StopSkillCoolTime();
        Invoke("ShowLvUpWindow", 1.f);
    } else {
        StartPlayerAutoDash();
    }
}

void StageSceneManager::BattleEndRecovery() {
    float hp = CharacterStats::GetBattleEndHpRecovery(playerOptionList1);
    float sp = CharacterStats::GetBattleEndSpRecovery(playerOptionList1);
    if (hp > 0.f) {
        playerHp = std::min(playerHp + int(hp * float(playerMaxHp)), playerMaxHp);
        UpdatePlayerHp();
    }
    if (sp > 0.f) {
        playerSp = std::min(playerSp + int(sp * float(playerMaxSp)), playerMaxSp);
        UpdatePlayerSp();
    }
    if (hp > 0.f || sp > 0.f) SpawnRecoveryEffect(true, 1);
}

void StageSceneManager::ShowLvUpPointValue() {
    if (rewards.lvUpPointValueText) rewards.lvUpPointValueText->SetText(std::to_string(statusUp.canPoint));
}

void StageSceneManager::RefreshLvUpWindowTexts() {
    const int values[4] = {statusStr, statusVit, statusAgi, statusInt};
    for (int i = 0; i < 4; ++i) {
        if (rewards.lvUpStatusValueText[i])
            rewards.lvUpStatusValueText[i]->SetText(std::to_string(values[i]));
        if (rewards.lvUpPointSetText[i])
            rewards.lvUpPointSetText[i]->SetText(std::to_string(statusUp.rows[i]));
    }
    ShowLvUpPointValue();
}

void StageSceneManager::ShowLvUpWindow() {
    RefreshLvUpWindowTexts();
    if (rewards.lvUpPanel) rewards.lvUpPanel->SetActive(true);
    if (rewards.lvUpWindowRect)
        tween::AnchorJump(rewards.lvUpWindowRect, rewards.lvUpWindowRect->anchoredPosition, 30.f, 1, 0.3f);
    if (rewards.lvUpEffectAnimator) rewards.lvUpEffectAnimator->Play("Wait");
    if (rewards.lvUpEffect) rewards.lvUpEffect->SetActive(false);
}

void StageSceneManager::OnLvUpIncrease(int buttonNo) {
    if (statusUp.Increase(buttonNo, lvUpOnePointValue)) RefreshLvUpWindowTexts();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StageSceneManager::OnLvUpDecrease(int buttonNo) {
    if (statusUp.Decrease(buttonNo, lvUpOnePointValue)) RefreshLvUpWindowTexts();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StageSceneManager::OnLvUpDoneButton() {
    if (rewards.lvUpPanel) rewards.lvUpPanel->SetActive(false);
    statusUp.Confirm(statusStr, statusVit, statusAgi, statusInt);
    statusUp = StatusAllocation::Begin(statusUp.basePoint);
    SaveData::SetInt(SaveKeys::StatusStr, statusStr);
    SaveData::SetInt(SaveKeys::StatusVit, statusVit);
    SaveData::SetInt(SaveKeys::StatusAgi, statusAgi);
    SaveData::SetInt(SaveKeys::StatusInt, statusInt);
    SaveData::SetInt(SaveKeys::StatusPoint, statusUp.basePoint);
    UpdatePlayerStatus();
    UpdatePlayerHp();
    UpdatePlayerSp();
    RefreshLvUpWindowTexts();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap3);
    if (isGameClear) {
        BeforeGameClear();
    } else {
        StartPlayerAutoDash();
        RestartSkillCoolTime();
    }
}

} // namespace rw
