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
#include "stage/window/DropWindow.h"
#include "stage/window/LvUpWindow.h"
#include <algorithm>

namespace rw {

// Pays out a won battle and decides what follows it. BattleEndPhase adds the experience and leaves
// its choice in checkBattleEndNo: 1 runs on, 2 opens the level-up window, 3 starts the stage
// clear. If a level-up and a clear fall together, the window comes first and OnLvUpDoneButton
// picks up the clear through isGameClear. Coins, items and collection entries arrive by separate
// calls that change the member copy and then write it to the save data. Status points are tried
// out in statusUp and reach the real values only on confirmation.
void StageSceneManager::BattleEndNotification() {
    if (stagePlayer) stagePlayer->isBattle = false;
}

void StageSceneManager::ShowDropCoinWindow(int value) {
    auto* gm = GameMasterManager::Instance();
    gm->RequestSE(SeNo::CoinGet);
    coinValue = CoinRules::AfterGain(coinValue, value);
    SaveData::SetInt(SaveKeys::MyCoin, coinValue);
    // The wave tally is given this drop alone, while the save and the drop window get the new
    // total.
    gm->CalWaveTotalCoin(value);
    if (rewards.dropCoin) rewards.dropCoin->Play(std::to_string(coinValue), 0.5f);
}

std::string StageSceneManager::GetDropItemNameColor(int rareLv) {
    return ItemRarity::NameColorTag(rareLv);
}

void StageSceneManager::ShowDropItemWindow(int itemNo) {
    auto* gm = GameMasterManager::Instance();
    std::string text;
    const ItemRow* row = MasterData::Item(itemNo);
    // The row is tested first because the second half reads from it. An unknown item and one the
    // inventory does not take end the same way: a notice is shown, and nothing is saved or
    // tallied.
    if (row &&
        InventoryRules::AddDroppedItem(inventoryList, inventoryMaxNum, itemNo, row->RareLv, row->Type)) {
        // The colour helper supplies only the opening tag, so it has to be closed here after the
        // name.
        text = GetDropItemNameColor(row->RareLv) + gm->GetLocalizeName(row->ItemName) + "</color>";
        SaveData::SetList(SaveKeys::MyInventory, inventoryList);
        gm->CalWaveTotalItem(row->RareLv);
        gm->RequestSE(row->RareLv >= 5 ? SeNo::RareItemGet : SeNo::ItemGet);
    } else {
        text = gm->GetLocalizeText("Word017");
    }
    if (rewards.dropItem) rewards.dropItem->Play(text, 1.5f);
}

void StageSceneManager::CheckCollection(int checkEnemyNo, int checkItemNo) {
    if (!hasCollection) return;
    // The collection is written only when Record reports true, which spares a save on the other
    // calls.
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
    // Set before anything else because it blocks recovery items and slashes, and because
    // OnLvUpDoneButton reads it later to choose its route.
    isGameClear = clearFlg;
    checkBattleEndNo = 1;
    CureParalysis();
    HideSkillCutin();
    if (stagePlayer) stagePlayer->normalSlashType = 0;
    // Runs before the level-up, so the recovered share is taken from the maximum the battle was
    // fought with.
    BattleEndRecovery();
    playerExp += exp;
    const int l0 = playerLv;
    int next = MasterData::NextExp(l0);
    // A cost of zero or less means there is no further level, and the whole level step is skipped.
    if (next > 0) {
        int gained = 0;
        // Each level's cost is taken off and the rest carries over. With 250 points at level 3 and
        // costs of 100, 120 and 140, 150 and then 30 remain; 30 is below 140, so the player ends
        // at level 5 with 30. If a level without a further cost is reached, the remainder is
        // dropped to 0.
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
            // Unspent points are kept and added to the new ones: 2 left over plus two levels at 3
            // points each gives 8.
            statusUp = StatusAllocation::Begin(statusUp.basePoint + oneLvUpStatusPointValue * gained);
            ShowLvUpPointValue();
            if (rewards.lvUp) rewards.lvUp->ShowLvUpInfo(playerLv - 1, playerLv);
            SaveData::SetInt(SaveKeys::PlayerLv, playerLv);
            SaveData::SetInt(SaveKeys::PlayerExp, playerExp);
            SaveData::SetInt(SaveKeys::StatusPoint, statusUp.basePoint);
            UpdatePlayerStatus();
            UpdatePlayerLv();
            UpdatePlayerHp();
            UpdatePlayerSp();
            if (rewards.lvUpEffect && stagePlayer) {
                Vec2 p = rewards.lvUpEffect->transform.position();
                // Only x follows the player; the effect keeps its own height.
                rewards.lvUpEffect->transform.SetPosition({stagePlayer->transform().position().x, p.y});
                rewards.lvUpEffect->SetActive(true);
                if (rewards.lvUpEffectAnimator) rewards.lvUpEffectAnimator->Play("Show");
            }
            gm->RequestSE(SeNo::LvUp);
        }
    }
    // The level-up is tested first, so a clear that comes with one is put off until the window is
    // done.
    if (checkBattleEndNo != 2 && clearFlg) {
        checkBattleEndNo = 3;
        isGameClear = true;
        BeforeGameClear();
    } else if (checkBattleEndNo == 2) {
        // Cooldowns stand still while the window is awaited and open. OnLvUpDoneButton restarts
        // them, but only if the stage goes on.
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
        // The share is cut to a whole number before the cap, so 0.05 of 230 HP gives 11. When both
        // HP and SP recover, a single effect is shown for the two.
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
    if (rewards.lvUp) rewards.lvUp->ShowLvUpPointValue(statusUp.canPoint);
}

void StageSceneManager::RefreshLvUpWindowTexts() {
    if (rewards.lvUp) rewards.lvUp->Refresh({statusStr, statusVit, statusAgi, statusInt}, statusUp);
}

void StageSceneManager::ShowLvUpWindow() {
    RefreshLvUpWindowTexts();
    if (rewards.lvUp) rewards.lvUp->Open();
    // The animation is put back to Wait while the object is still active, and only then is it
    // hidden.
    if (rewards.lvUpEffectAnimator) rewards.lvUpEffectAnimator->Play("Wait");
    if (rewards.lvUpEffect) rewards.lvUpEffect->SetActive(false);
}

void StageSceneManager::OnLvUpIncrease(int buttonNo) {
    // The texts are redrawn only when the allocation accepts the change, but the tap sound plays
    // either way.
    if (statusUp.Increase(buttonNo, lvUpOnePointValue)) RefreshLvUpWindowTexts();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StageSceneManager::OnLvUpDecrease(int buttonNo) {
    if (statusUp.Decrease(buttonNo, lvUpOnePointValue)) RefreshLvUpWindowTexts();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StageSceneManager::OnLvUpDoneButton() {
    if (rewards.lvUp) rewards.lvUp->Close();
    // Confirm must come before Begin, which replaces statusUp and would discard the chosen points.
    // The saves follow both, so they hold the confirmed values and the new base.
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
    // This is where a clear put off by the level-up continues. Otherwise the run and the cooldowns
    // stopped for the window start again.
    if (isGameClear) {
        BeforeGameClear();
    } else {
        StartPlayerAutoDash();
        RestartSkillCoolTime();
    }
}

} // namespace rw
