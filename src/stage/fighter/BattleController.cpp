/*
 * Relays requests from animation events and fighters to the stage scene manager, so that callers
 * need not know it. The constructor binds the requests without arguments to their names, Awake
 * looks up the manager, and each request passes on a single call. No battle state is kept here.
 */
#include "stage/fighter/BattleController.h"
#include "stage/scene/StageSceneManager.h"

namespace rw {

BattleController::BattleController() {
    // Animation events of any object carrying the relay may call these by name.
    BindMethod("RequestCameraShake", [this] { RequestCameraShake(); });
    BindMethod("RequestCameraMiniShake", [this] { RequestCameraMiniShake(); });
    // The strings must match the names used by the animation events; renaming a method alone does
    // not change them.
    BindMethod("RequestShowBossGauge", [this] { RequestShowBossGauge(); });
    BindMethod("RequestCheckPlayerLose", [this] { RequestCheckPlayerLose(); });
    BindMethod("RequestRestartCoolTime", [this] { RequestRestartCoolTime(); });
    BindMethod("RequestShowPlayerSkillCutin", [this] { RequestShowPlayerSkillCutin(); });
    BindMethod("RequestHidePlayerSkillCutin", [this] { RequestHidePlayerSkillCutin(); });
    BindMethod("RequestHidePlayerSkillName", [this] { RequestHidePlayerSkillName(); });
    BindMethod("RequestPlayerAttackRepeatOn", [this] { RequestPlayerAttackRepeatOn(); });
    BindMethod("RequestHideMapBackButton", [this] { RequestHideMapBackButton(); });
}

// The manager is looked up once. If none is found, the requests do nothing.
void BattleController::Awake() {
    stageSceneScript = StageSceneManager::Find();
}

void BattleController::RequestCameraShake() {
    if (stageSceneScript) stageSceneScript->EffectCameraShake();
}
void BattleController::RequestCameraMiniShake() {
    if (stageSceneScript) stageSceneScript->EffectCameraMiniShake();
}
// Not bound by name in the constructor, since it needs an enemy id and the bindings there pass no
// argument; it has to be called directly.
void BattleController::RequestShowEnemyName(int enemyId) {
    if (stageSceneScript) stageSceneScript->ShowEnemyName(enemyId);
}
void BattleController::RequestShowBossGauge() {
    if (stageSceneScript) stageSceneScript->ShowBossGauge();
}
void BattleController::RequestCheckPlayerLose() {
    if (stageSceneScript) stageSceneScript->CheckPlayerLose();
}
void BattleController::RequestRestartCoolTime() {
    if (stageSceneScript) stageSceneScript->RestartSkillCoolTime();
}
void BattleController::RequestShowPlayerSkillCutin() {
    if (stageSceneScript) stageSceneScript->ShowPlayerSkillCutin();
}
void BattleController::RequestHidePlayerSkillCutin() {
    if (stageSceneScript) stageSceneScript->HideSkillCutin();
}
void BattleController::RequestHidePlayerSkillName() {
    if (stageSceneScript) stageSceneScript->HidePlayerSkillName();
}
// Goes through the handler OnNormalSlashButton, so a change to that handler also affects this
// request.
void BattleController::RequestPlayerAttackRepeatOn() {
    if (stageSceneScript) stageSceneScript->OnNormalSlashButton();
}
void BattleController::RequestHideMapBackButton() {
    if (stageSceneScript) stageSceneScript->HideMapBackButton();
}

} // namespace rw
