#pragma once
#include "platform/Component.h"

namespace rw {

class StageSceneManager;

// Relay tagged "BattleController": animation events and the hero ask it for stage actions,
// each forwarded only while the stage controller is present.
class BattleController : public Component {
public:
    static constexpr const char* kTag = "BattleController";
    StageSceneManager* stageSceneScript = nullptr;

    BattleController();
    void Awake() override;

    void RequestCameraShake();
    void RequestCameraMiniShake();
    void RequestShowEnemyName(int enemyId);
    void RequestShowBossGauge();
    void RequestCheckPlayerLose();
    void RequestRestartCoolTime();
    void RequestShowPlayerSkillCutin();
    void RequestHidePlayerSkillCutin();
    void RequestHidePlayerSkillName();
    void RequestPlayerAttackRepeatOn();
    void RequestHideMapBackButton();
};

} // namespace rw
