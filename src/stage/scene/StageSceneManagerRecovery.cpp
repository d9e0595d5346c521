// Recovery items, treasure-box and defence-skill healing, damage taken and bad states.
#include "core/master/MasterData.h"
#include "core/rules/BattleMasterData.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/SoundNo.h"
#include "stage/effects/FloatingTextPlacer.h"
#include "stage/effects/ObjectPool.h"
#include "stage/effects/RecoveryEffect.h"
#include "stage/effects/RecoveryText.h"
#include "stage/effects/StateIcon.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include <algorithm>

namespace rw {

// Changes the player's HP, SP and bad states, and shows each change. Item presses and treasure
// boxes meet in EffectAndUseRecoveryItem, while defence skills heal through
// ShowRecoveryEffectAndUse; gains are capped at the current maximum. Damage lowers HP and at zero
// only marks the player dead, which leaves the game-over sequence to CheckPlayerLose. Poison and
// paralysis are flags on the player that change together with their icons. For items, number 0
// stands for HP and 1 for SP.
void StageSceneManager::OnUseRecoveryItem(int useNo) {
    StagePlayer* p = stagePlayer;
    if (isFade || !p || p->isGameOver || isGameClear || p->isDead || p->isSkillNow || isEnemySkillNow) return;
    if (useNo == 0) {
        // A full gauge or an empty stock is refused before anything is spent, so a press cannot
        // waste an item.
        if (playerHp >= playerMaxHp || recoveryItemCount1 <= 0) return;
        recoveryItemCount1 = std::max(0, recoveryItemCount1 - 1);
        SaveData::SetInt(SaveKeys::RecoveryItem1, recoveryItemCount1);
    } else if (useNo == 1) {
        if (playerSp >= playerMaxSp || recoveryItemCount2 <= 0) return;
        recoveryItemCount2 = std::max(0, recoveryItemCount2 - 1);
        SaveData::SetInt(SaveKeys::RecoveryItem2, recoveryItemCount2);
    } else {
        return;
    }
    ShowRecoveryItemCounts();
    EffectAndUseRecoveryItem(useNo);
    GameMasterManager::Instance()->RequestSE(SeNo::ItemUse);
}

void StageSceneManager::ShowRecoveryItemCounts() {
    const int counts[2] = {recoveryItemCount1, recoveryItemCount2};
    ui::Text* texts[2] = {hud.itemUseNumText1, hud.itemUseNumText2};
    for (int i = 0; i < 2; ++i) {
        if (texts[i]) texts[i]->SetText(std::to_string(counts[i]));
        // Still pressable: the press is refused as before, the look says why nothing happens.
        if (ui::Button* b = hud.recoveryItemButton[i]) {
            b->looksDisabled = counts[i] <= 0;
            b->RefreshLook(true);
        }
    }
}

void StageSceneManager::SpawnRecoveryEffect(bool itemEffect, int number) {
    // Without a player or a pooled object only the visual is lost, because the callers change HP
    // and SP themselves.
    if (!stagePlayer) return;
    Vec2 at = stagePlayer->transform().position() + Vec2{0.f, 0.8f};
    GameObject* fx = ObjectPool::Instance()->GetObject("RecoveryEffect", at, 0.f);
    if (!fx) return;
    if (recoveryEffectParent) {
        fx->transform.SetParent(recoveryEffectParent);
        // The position is set again after the parent changes, so that the new parent's own
        // placement does not shift the effect.
        fx->transform.SetPosition(at);
    }
    if (auto* e = fx->GetComponent<RecoveryEffect>()) {
        e->SetTarget(&stagePlayer->transform());
        if (itemEffect)
            e->ShowRecoveryItemEffect(number);
        else
            e->ShowRecoveryEffect(number);
    }
}

void StageSceneManager::SpawnRecoveryText(int amount, bool isSp) {
    if (!stagePlayer) return;
    Vec2 at = stagePlayer->transform().position() + Vec2{0.f, 0.8f};
    GameObject* obj = ObjectPool::Instance()->GetObject("RecoveryText", at, 0.f);
    if (!obj) return;
    FloatingTextPlacer::Place(obj, effectParent, at, std::to_string(amount));
    if (auto* t = obj->GetComponent<RecoveryText>()) t->ShowRecoveryText(isSp);
}

void StageSceneManager::EffectAndUseRecoveryItem(int useNo) {
    // Effect numbers start at 1 while item numbers start at 0, so the HP item shows effect 1 and
    // the SP item effect 2.
    SpawnRecoveryEffect(true, useNo + 1);
    bool sp = useNo == 1;
    // The cast drops the fraction: a maximum of 255 with a base value of 0.3 gives 76.5, so 76.
    // The cap applies to the gauge and not to the text, so at 230 of 255 HP the gauge gains 25
    // while the text shows 76.
    int amount = int(float(sp ? playerMaxSp : playerMaxHp) * recoveryItemBaseValue);
    if (sp) {
        playerSp = std::min(playerSp + amount, playerMaxSp);
        UpdatePlayerSp();
    } else {
        playerHp = std::min(playerHp + amount, playerMaxHp);
        UpdatePlayerHp();
    }
    SpawnRecoveryText(amount, sp);
}

void StageSceneManager::ItemBoxRecoveryEffect(int recoveryNo) {
    // Any number other than 1 counts as HP. This route skips the checks in OnUseRecoveryItem, so
    // it takes nothing from the stock and plays even when the gauge is full.
    EffectAndUseRecoveryItem(recoveryNo == 1 ? 1 : 0);
    GameMasterManager::Instance()->RequestSE(SeNo::Recovery);
}

void StageSceneManager::ShowRecoveryEffectAndUse(int recoveryNo, int recoveryType) {
    // Skill rows are looked up one higher than recoveryNo, so 4 reads row 5, while the recovery
    // value below takes the number unshifted. A missing row falls back to effect 1.
    const SkillRow* row = MasterData::Skill(recoveryNo + 1);
    SpawnRecoveryEffect(false, row ? row->DefSkillNo : 1);
    // Only these three types restore HP; the others get just the effect and the sound.
    if (recoveryType == 1 || recoveryType == 4 || recoveryType == 5) {
        float v = BattleMasterData::GetRecoverySkillValue(recoveryNo);
        int amount = int(v * float(playerMaxHp));
        playerHp = std::min(playerHp + amount, playerMaxHp);
        UpdatePlayerHp();
        SpawnRecoveryText(amount, false);
    }
    GameMasterManager::Instance()->RequestSE(SeNo::Recovery);
}

void StageSceneManager::BattlePlayerDamage(int damage, int attackElement, int accuracy, bool isCritical,
                                           bool isDefIgnore) {
    if (!stagePlayer) return;
    // A named attack or skill cannot be dodged.
    bool named = isEnemySkillNow || isEnemySubSkillNow;
    const BattleMasterData::HeroDefence hero{.def = playerDef,
                                             .avd = playerAvd,
                                             .rgFire = playerRgFire,
                                             .rgThunder = playerRgThunder,
                                             .rgWater = playerRgWater,
                                             .isPoison = stagePlayer->isPoison};
    int d = BattleMasterData::CalPlayerDefenceStep(damage, attackElement, isDefIgnore, !named, accuracy, hero,
                                                   playerOptionList2, playerOptionList3);
    playerHp -= d;
    // HP is held at 0: 30 HP less 45 damage gives -15 and is stored as 0, while the full 45 still
    // goes to PlayerDamage. The flags are set before that call, so it already sees a dead player.
    // Clearing isBattle also makes the slash button refuse presses.
    if (playerHp <= 0) {
        playerHp = 0;
        stagePlayer->isBattle = false;
        stagePlayer->isDead = true;
    }
    stagePlayer->PlayerDamage(d, isCritical);
    UpdatePlayerHp();
    if (named)
        EffectCameraShake();
    else
        EffectCameraMiniShake();
}

void StageSceneManager::BattlePlayerPoison(int poisonRate, bool isPoisonAttack) {
    if (!isPoisonAttack || !stagePlayer || stagePlayer->isDead) return;
    // The check takes both rates and then both resistances, poison before paralysis. The pair that
    // is not being tested is filled with -1, and the paralysis call below does the reverse.
    if (BattleMasterData::CalPlayerBadState(poisonRate, -1, playerRgPoison, -1)) {
        stagePlayer->isPoison = true;
        if (stagePlayer->poisonIcon) stagePlayer->poisonIcon->ShowIcon();
    }
}

void StageSceneManager::BattlePlayerParalysis(int paralysisRate, bool isParalysisAttack) {
    if (!stagePlayer || stagePlayer->isDead) return;
    // For a paralysed player this call ends the paralysis, whatever the attack is, and returns
    // before the roll. The same hit therefore cannot paralyse again; a later one can.
    if (stagePlayer->isParalysis) {
        CureParalysis();
        return;
    }
    if (isParalysisAttack && BattleMasterData::CalPlayerBadState(-1, paralysisRate, -1, playerRgParalysis)) {
        stagePlayer->isParalysis = true;
        if (stagePlayer->paralysisIcon) stagePlayer->paralysisIcon->ShowIcon();
    }
}

void StageSceneManager::InitBadState() {
    if (!stagePlayer) return;
    // Poison is set outright here, with no roll and no look at the resistance.
    stagePlayer->isPoison = true;
    if (stagePlayer->poisonIcon) stagePlayer->poisonIcon->ShowIcon();
}

void StageSceneManager::CurePoison() {
    if (!stagePlayer) return;
    stagePlayer->isPoison = false;
    if (stagePlayer->poisonIcon) stagePlayer->poisonIcon->HideIcon();
}

// Also run at the end of every battle phase, where the player may not be paralysed; clearing the
// flag and hiding the icon again is harmless to the logic.
void StageSceneManager::CureParalysis() {
    if (!stagePlayer) return;
    stagePlayer->isParalysis = false;
    if (stagePlayer->paralysisIcon) stagePlayer->paralysisIcon->HideIcon();
}

} // namespace rw
