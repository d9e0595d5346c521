// Curtain, banners, auto-run, camera shakes and the slash button of the stage controller.
#include "core/master/MasterData.h"
#include "core/save/QuestData.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/FadeManager.h"
#include "stage/StageKeys.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"

namespace rw {

void StageSceneManager::MoveStageFadeLeft() {
    if (StageFadePanel) StageFadePanel->SetActive(true);
    if (stageFadeLeft) {
        stageFadeLeft->gameObject()->SetActive(true);
        auto self = weakAs(this);
        tween::AnchorPosX(stageFadeLeft, 1350.f, 0.8f)->OnComplete([self] {
            if (auto* s = self.get()) s->EndMoveStageFadeLeft();
        });
    }
    if (GameMasterManager::Instance()->stageSubNo == 1)
        Invoke("ShowStageLogo", 0.5f);
    else
        Invoke("StartPlayerAutoDash", 0.7f);
}

void StageSceneManager::EndMoveStageFadeLeft() {
    if (StageFadePanel) StageFadePanel->SetActive(false);
}

void StageSceneManager::MoveStageFadeRight() {
    if (StageFadePanel) StageFadePanel->SetActive(true);
    if (!stageFadeRight) {
        EndMoveStageFadeRight();
        return;
    }
    stageFadeRight->gameObject()->SetActive(true);
    auto self = weakAs(this);
    tween::AnchorPosX(stageFadeRight, -650.f, 0.8f)->OnComplete([self] {
        if (auto* s = self.get()) s->EndMoveStageFadeRight();
    });
}

void StageSceneManager::EndMoveStageFadeRight() {
    if (auto* fader = FadeManager::Instance()) fader->LoadScene("StageScene", 0.4f);
}

void StageSceneManager::ShowStageLogo() {
    auto* gm = GameMasterManager::Instance();
    if (gm->stageMode != 0 && gm->stageMode != 1) return;
    if (stageLogo) stageLogo->SetActive(true);
    if (stageLogoAnimator) stageLogoAnimator->Play("Show");
    if (stageLogoText) {
        if (gm->stageMode == 0) {
            stageLogoText->SetText(gm->GetLocalizeName(Key3("Stage", gm->stageNo)));
            stageLogoText->color.a = 1.f;
            stageLogoText->gameObject()->transform.localScale = {0.6f, 0.6f};
            tween::Scale(stageLogoText->gameObject(), {1.f, 1.f}, 0.9f);
        } else {
            QuestData q = SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{});
            stageLogoText->SetText(gm->GetQuestMapName(q.questNo));
            stageLogoText->color.a = 0.f;
            tween::Fade(stageLogoText, 1.f, 1.2f);
        }
    }
    Invoke("HideStageLogo", 1.4f);
}

void StageSceneManager::HideStageLogo() {
    if (stageLogo) stageLogo->SetActive(false);
    Invoke("StartPlayerAutoDash", 0.7f);
}

void StageSceneManager::StartPlayerAutoDash() {
    if (!stagePlayer) return;
    stagePlayer->isWait = false;
    stagePlayer->hMoveValue = 1.f;
    stagePlayer->StartDashAnim();
}

void StageSceneManager::EndPlayerAutoDash() {
    if (stagePlayer) {
        stagePlayer->StopMove();
        stagePlayer->StopDashAnim();
    }
    ResetSkillCoolTime();
}

void StageSceneManager::ShowBossAppearLogo() {
    EndPlayerAutoDash();
    if (!bossRogoRect) {
        HideBossAppearLogo();
        return;
    }
    GameObject* logo = bossRogoRect->gameObject();
    logo->SetActive(true);
    auto self = weakAs(this);
    Sequence::Create(logo)
        ->Append(tween::Scale(logo, {0.9f, 0.9f}, 0.5f))
        ->Append(tween::Scale(logo, {1.f, 1.f}, 0.5f))
        ->AppendInterval(0.4f)
        ->OnComplete([self] {
            if (auto* s = self.get()) s->HideBossAppearLogo();
        });
}

void StageSceneManager::HideBossAppearLogo() {
    if (bossRogoRect) bossRogoRect->gameObject()->SetActive(false);
    StartPlayerAutoDash();
}

void StageSceneManager::ShowEnemyName(int enemyId) {
    if (!enemyNameRect) return;
    if (enemyName) enemyName->SetText(GameMasterManager::Instance()->GetLocalizeName(Key3("Enemy", enemyId)));
    if (enemyNameGroup) enemyNameGroup->alpha = 1.f;
    enemyNameRect->anchoredPosition = initEnemyNamePosition;
    GameObject* banner = enemyNameRect->gameObject();
    banner->SetActive(true);
    auto self = weakAs(this);
    Sequence::Create(banner)
        ->AppendInterval(1.f)
        ->Append(tween::AnchorPosX(enemyNameRect, 320.f, 0.6f))
        ->Join(tween::Fade(enemyNameGroup, 0.f, 0.6f))
        ->OnComplete([self] {
            if (auto* s = self.get()) s->HideEnemyName();
        });
}

void StageSceneManager::HideEnemyName() {
    if (enemyNameRect) enemyNameRect->gameObject()->SetActive(false);
}

void StageSceneManager::ShowBossGauge() {
    if (bossHpBarBack) bossHpBarBack->gameObject()->SetActive(true);
    if (bossHpBar) bossHpBar->gameObject()->SetActive(true);
}

void StageSceneManager::HideBossGauge() {
    if (bossHpBarBack) bossHpBarBack->gameObject()->SetActive(false);
    if (bossHpBar) bossHpBar->gameObject()->SetActive(false);
}

void StageSceneManager::ShakeCamera(float duration, float strength, int vibrato) {
    Camera* cam = Camera::main();
    if (!cam) return;
    if (cameraShake_) cameraShake_->Complete();
    cameraShake_ = tween::Shake(cam->gameObject(), duration, strength, vibrato, 90.f, true);
}

void StageSceneManager::EffectCameraShake() {
    ShakeCamera(0.2f, 0.5f, 60);
}

void StageSceneManager::EffectCameraMiniShake() {
    ShakeCamera(0.1f, 0.1f, 30);
}

void StageSceneManager::OnNormalSlashButton() {
    StagePlayer* p = stagePlayer;
    if (!p || p->isGameOver || isGameClear || p->isDead || !p->isBattle || p->isParalysis || p->isSkillNow ||
        isEnemySkillNow || p->isAttack)
        return;
    p->StartSlashAnim();
    p->isAttackRepeat = true;
}

void StageSceneManager::UpNormalSlashButton() {
    if (stagePlayer) stagePlayer->isAttackRepeat = false;
}

void StageSceneManager::HideMapBackButton() {
    if (mapBackButton) mapBackButton->SetActive(false);
}

} // namespace rw
