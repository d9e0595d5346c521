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

// Moves a stage through its curtain, logo and banner phases by chaining delayed calls and tween
// callbacks. On entry the left curtain slides, sub-stage 1 also shows its logo, and both routes
// end in StartPlayerAutoDash, as does the boss banner. On the way out the right curtain slides and
// its callback loads StageScene. Callbacks hold weak handles because a tween may finish after the
// controller is gone. The camera shakes and the slash button stand apart from this chain and act
// at once.
void StageSceneManager::MoveStageFadeLeft() {
    if (hud.StageFadePanel) hud.StageFadePanel->SetActive(true);
    if (hud.stageFadeLeft) {
        hud.stageFadeLeft->gameObject()->SetActive(true);
        auto self = weakAs(this);
        tween::AnchorPosX(hud.stageFadeLeft, 1350.f, 0.8f)->OnComplete([self] {
            if (auto* s = self.get()) s->EndMoveStageFadeLeft();
        });
    }
    // Without the logo the run starts after 0.7 seconds, just before the 0.8 second slide ends.
    // With it the delays add up to 0.5 + 1.4 + 0.7, so the run starts after 2.6 seconds.
    if (GameMasterManager::Instance()->stageSubNo == 1)
        Invoke("ShowStageLogo", 0.5f);
    else
        Invoke("StartPlayerAutoDash", 0.7f);
}

void StageSceneManager::EndMoveStageFadeLeft() {
    if (hud.StageFadePanel) hud.StageFadePanel->SetActive(false);
}

void StageSceneManager::MoveStageFadeRight() {
    if (hud.StageFadePanel) hud.StageFadePanel->SetActive(true);
    // The scene load hangs on the end of the slide, so without a curtain it is called directly or
    // the stage would not move on.
    if (!hud.stageFadeRight) {
        EndMoveStageFadeRight();
        return;
    }
    hud.stageFadeRight->gameObject()->SetActive(true);
    auto self = weakAs(this);
    tween::AnchorPosX(hud.stageFadeRight, -650.f, 0.8f)->OnComplete([self] {
        if (auto* s = self.get()) s->EndMoveStageFadeRight();
    });
}

void StageSceneManager::EndMoveStageFadeRight() {
    if (auto* fader = FadeManager::Instance()) fader->LoadScene("StageScene", 0.4f);
}

void StageSceneManager::ShowStageLogo() {
    auto* gm = GameMasterManager::Instance();
    if (gm->stageMode != 0 && gm->stageMode != 1) return;
    if (hud.stageLogo) hud.stageLogo->SetActive(true);
    if (hud.stageLogoAnimator) hud.stageLogoAnimator->Play("Show");
    if (hud.stageLogoText) {
        // Each mode sets its starting look before the tween, which runs from there to the normal
        // look. Stage names grow from 0.6 to full size in 0.9 seconds and quest names fade in over
        // 1.2, so both are done before the logo is hidden at 1.4.
        if (gm->stageMode == 0) {
            hud.stageLogoText->SetText(gm->GetLocalizeName(Key3("Stage", gm->stageNo)));
            hud.stageLogoText->color.a = 1.f;
            hud.stageLogoText->gameObject()->transform.localScale = {0.6f, 0.6f};
            tween::Scale(hud.stageLogoText->gameObject(), {1.f, 1.f}, 0.9f);
        } else {
            QuestData q = SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{});
            hud.stageLogoText->SetText(gm->GetQuestMapName(q.questNo));
            hud.stageLogoText->color.a = 0.f;
            tween::Fade(hud.stageLogoText, 1.f, 1.2f);
        }
    }
    Invoke("HideStageLogo", 1.4f);
}

void StageSceneManager::HideStageLogo() {
    if (hud.stageLogo) hud.stageLogo->SetActive(false);
    Invoke("StartPlayerAutoDash", 0.7f);
}

void StageSceneManager::StartPlayerAutoDash() {
    if (!stagePlayer) return;
    stagePlayer->isWait = false;
    stagePlayer->hMoveValue = 1.f;
    stagePlayer->StartDashAnim();
}

void StageSceneManager::EndPlayerAutoDash() {
    // Only the movement needs a player; the skill cooldowns are reset either way.
    if (stagePlayer) {
        stagePlayer->StopMove();
        stagePlayer->StopDashAnim();
    }
    ResetSkillCoolTime();
}

void StageSceneManager::ShowBossAppearLogo() {
    // The player is halted for the banner, and HideBossAppearLogo is what starts the run again.
    // That is why a missing banner calls it directly: otherwise the player would stay stopped.
    EndPlayerAutoDash();
    if (!hud.bossRogoRect) {
        HideBossAppearLogo();
        return;
    }
    GameObject* logo = hud.bossRogoRect->gameObject();
    logo->SetActive(true);
    auto self = weakAs(this);
    // The steps run one after another, 0.5 + 0.5 + 0.4, so the run resumes after 1.4 seconds.
    Sequence::Create(logo)
        ->Append(tween::Scale(logo, {0.9f, 0.9f}, 0.5f))
        ->Append(tween::Scale(logo, {1.f, 1.f}, 0.5f))
        ->AppendInterval(0.4f)
        ->OnComplete([self] {
            if (auto* s = self.get()) s->HideBossAppearLogo();
        });
}

void StageSceneManager::HideBossAppearLogo() {
    if (hud.bossRogoRect) hud.bossRogoRect->gameObject()->SetActive(false);
    StartPlayerAutoDash();
}

void StageSceneManager::ShowEnemyName(int enemyId) {
    if (!hud.enemyNameRect) return;
    if (hud.enemyName)
        hud.enemyName->SetText(GameMasterManager::Instance()->GetLocalizeName(Key3("Enemy", enemyId)));
    // The banner object is reused, and the last showing left it transparent and moved aside, so
    // alpha and position are restored before it appears.
    if (hud.enemyNameGroup) hud.enemyNameGroup->alpha = 1.f;
    hud.enemyNameRect->anchoredPosition = initEnemyNamePosition;
    GameObject* banner = hud.enemyNameRect->gameObject();
    banner->SetActive(true);
    auto self = weakAs(this);
    // The name stands still for 1 second. Join then runs the fade alongside the slide instead of
    // after it, so the banner is gone after 1.6 seconds in total.
    Sequence::Create(banner)
        ->AppendInterval(1.f)
        ->Append(tween::AnchorPosX(hud.enemyNameRect, 320.f, 0.6f))
        ->Join(tween::Fade(hud.enemyNameGroup, 0.f, 0.6f))
        ->OnComplete([self] {
            if (auto* s = self.get()) s->HideEnemyName();
        });
}

void StageSceneManager::HideEnemyName() {
    if (hud.enemyNameRect) hud.enemyNameRect->gameObject()->SetActive(false);
}

void StageSceneManager::ShowBossGauge() {
    if (hud.bossHpBarBack) hud.bossHpBarBack->gameObject()->SetActive(true);
    if (hud.bossHpBar) hud.bossHpBar->gameObject()->SetActive(true);
}

void StageSceneManager::HideBossGauge() {
    if (hud.bossHpBarBack) hud.bossHpBarBack->gameObject()->SetActive(false);
    if (hud.bossHpBar) hud.bossHpBar->gameObject()->SetActive(false);
}

void StageSceneManager::ShakeCamera(float duration, float strength, int vibrato) {
    Camera* cam = Camera::main();
    if (!cam) return;
    // A shake still in progress is finished first, so two shakes do not move the camera at the
    // same time.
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
    // A refused press leaves isAttackRepeat untouched, so holding the button while paralysed or
    // during a skill does not queue up slashes for later.
    if (!p || p->isGameOver || isGameClear || p->isDead || !p->isBattle || p->isParalysis || p->isSkillNow ||
        isEnemySkillNow || p->isAttack)
        return;
    p->StartSlashAnim();
    p->isAttackRepeat = true;
}

void StageSceneManager::UpNormalSlashButton() {
    // The release has none of the press's conditions, so letting go ends the repeat even in the
    // middle of a skill or after the battle.
    if (stagePlayer) stagePlayer->isAttackRepeat = false;
}

void StageSceneManager::HideMapBackButton() {
    if (hud.mapBackButton) hud.mapBackButton->SetActive(false);
}

} // namespace rw
