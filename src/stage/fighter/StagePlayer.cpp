/*
 * Drives the hero from running into battle and through each attack. A collision with an enemy
 * stops the run and starts a short hop back, and only its landing sets isBattle on both sides.
 * Attack clips then call back through the bound methods: hit events deal damage to the enemy found
 * by TargetEnemy, and end events return to the waiting pose and let the enemy settle its defeat.
 * Requests to the stage go through battleController and are skipped when it is absent.
 */
#include "stage/fighter/StagePlayer.h"
#include "core/rules/BattleMasterData.h"
#include "core/state/GameMasterManager.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "stage/effects/DamageText.h"
#include "stage/effects/FloatingTextPlacer.h"
#include "stage/effects/ObjectPool.h"
#include "stage/effects/TargetIcon.h"
#include "stage/fighter/BattleController.h"
#include "stage/fighter/Enemy.h"

namespace rw {

StagePlayer::StagePlayer() {
    BindMethod("NormalPlayerAttack", [this] { NormalPlayerAttack(); });
    BindMethod("EndSlashAnim", [this] { EndSlashAnim(); });
    BindMethod("SkillAttack", [this] { SkillAttack(); });
    BindMethod("EndSkillAnim", [this] { EndSkillAnim(); });
    BindMethod("PlayerNormalHitStop", [this] { PlayerNormalHitStop(); });
    BindMethod("PlayerHitStop", [this] { PlayerHitStop(); });
    BindMethod("ResetSlashType", [this] { ResetSlashType(); });
    // The clip event carries the sound number as its parameter.
    BindMethod("SoundEffect", [this] {
        auto* a = gameObject()->GetComponent<Animator>();
        if (const AnimationEvent* ev = a ? a->firingEvent() : nullptr) SoundEffect(ev->intParameter);
    });
}

void StagePlayer::Awake() {
    playerAnimator = gameObject()->GetComponent<Animator>();
    playerRigidbody2D = gameObject()->GetComponent<Rigidbody2D>();
}

void StagePlayer::Start() {
    normalSlashType = 0;
    isBattle = isDead = isGameOver = isSkillCutin = isWait = isSkillNow = false;
    playerSprite = gameObject()->GetComponent<SpriteRenderer>();
    if (GameObject* relay = Scene::Current().FindWithTag(BattleController::kTag))
        battleController = relay->GetComponent<BattleController>();
}

// Settings of 1 and above choose the high speed; 0 and below choose the normal one.
void StagePlayer::SetSpeedSetting(int speed) {
    moveSpeed = speed >= 1 ? highSpeed : normalSpeed;
}

void StagePlayer::FixedUpdate() {
    // While waiting, the velocity is left as it is, so whoever sets isWait must also call StopMove
    // or the hero would keep sliding.
    if (isWait || !playerRigidbody2D) return;
    // Only the sign of the input counts: 0.2 and 1 both run at full moveSpeed.
    float dir = hMoveValue > 0.f ? 1.f : hMoveValue < 0.f ? -1.f : 0.f;
    playerRigidbody2D->SetVelocity({dir * moveSpeed, 0.f});
}

void StagePlayer::Update() {
    if (isAttackRepeat && battleController) battleController->RequestPlayerAttackRepeatOn();
}

// Starts an engagement. The enemy is remembered under its object name at first contact, so names
// must be unique among the enemies of an area. Touching a known enemy that is already dead changes
// the target name but does not stop the run.
void StagePlayer::OnCollisionEnter2D(const Collision2D& c) {
    if (!c.other || c.other->tag != Enemy::kTag) return;
    int enemyId = 1;
    bool boss = false;
    targetEnemyName = c.other->name;
    Enemy* e = c.other->GetComponent<Enemy>();
    if (targetEnemys.count(targetEnemyName)) {
        if (e && e->isDead) return;
    } else {
        targetEnemys[targetEnemyName] = e;
    }
    if (e) {
        enemyId = e->GetEnemyId();
        boss = e->bossFlg;
    }
    // Set together with StopMove: the flag stops FixedUpdate from writing the velocity, and
    // StopMove zeroes what is left.
    isWait = true;
    StopMove();
    if (battleController) {
        battleController->RequestShowEnemyName(enemyId);
        if (boss) battleController->RequestShowBossGauge();
    }
    StartBattleWaitAnim();
    BeforeBattlePhase();
}

void StagePlayer::BeforeBattlePhase() {
    if (battleController) battleController->RequestHideMapBackButton();
    if (playerIcon) playerIcon->ShowIcon();
    Vec2 p = transform().position();
    auto self = weakAs(this);
    // Hops one unit to the left. The fight opens in the completion callback, so until the landing
    // the enemy's timer stands still and slashes deal no damage.
    tween::Jump(gameObject(), {p.x - 1.f, p.y}, 0.3f, 1, 0.3f)->OnComplete([self] {
        if (auto* s = self.get()) s->CompleteBeforeBattlePhase();
    });
}

// Sets isBattle on the hero and the enemy together; the enemy's Update does nothing before this.
void StagePlayer::CompleteBeforeBattlePhase() {
    isBattle = true;
    if (playerIcon) playerIcon->HideIcon();
    if (Enemy* e = TargetEnemy()) e->isBattle = true;
}

Enemy* StagePlayer::TargetEnemy() const {
    auto it = targetEnemys.find(targetEnemyName);
    return it == targetEnemys.end() ? nullptr : it->second;
}

void StagePlayer::PlayerOptionSetting(const std::vector<int>& atkOptions,
                                      const std::vector<int>& etcOptions) {
    atkOptionList = atkOptions;
    etcOptionList = etcOptions;
}

void StagePlayer::StopMove() {
    hMoveValue = 0.f;
    if (playerRigidbody2D) playerRigidbody2D->SetVelocity({0.f, 0.f});
}

void StagePlayer::Play(const std::string& state) {
    if (playerAnimator) playerAnimator->Play(state);
}

void StagePlayer::StartDashAnim() {
    Play("BattleDash");
}
void StagePlayer::StopDashAnim() {
    Play("Wait");
}
void StagePlayer::StartBattleWaitAnim() {
    Play("BattleWait");
}
void StagePlayer::StartDownAnim() {
    Play("BattleDown");
}

// Alternates the two slash clips: the first call plays NormalSlash, the second NormalDownSlash,
// the third NormalSlash again, unless ResetSlashType restarts the pair.
void StagePlayer::StartSlashAnim() {
    if (!playerAnimator) return;
    isAttack = true;
    if (normalSlashType == 0) {
        Play("NormalSlash");
        normalSlashType = 1;
    } else {
        Play("NormalDownSlash");
        normalSlashType = 0;
    }
}

// Lands the slash at the clip's hit event. Outside battle, or without a target, the event has no
// effect.
void StagePlayer::NormalPlayerAttack() {
    Enemy* e = isBattle ? TargetEnemy() : nullptr;
    if (!e) return;
    BattleMasterData::PlayerHit hit =
        BattleMasterData::CalPlayerSlashHit(statusMinAtk, statusMaxAtk, atkOptionList, etcOptionList);
    // The number shown is what remains after the enemy's defence, not the calculated hit.
    int d = e->EnemyDamage(hit.damage, hit.isDefIgnore, BattleMasterData::kElementSlash);
    ShowHitDamage(e, d, hit.isCritical);
    ShowHitSpark(e);
    HitStop(0.1f);
    if (battleController) battleController->RequestCameraMiniShake();
}

// Closes a slash. A dead hero only reports the loss and leaves the enemy unsettled.
void StagePlayer::EndSlashAnim() {
    isAttack = false;
    if (isDead) {
        if (battleController) battleController->RequestCheckPlayerLose();
        return;
    }
    // If a skill has started meanwhile, the waiting pose must not replace its clip.
    if (!isGameOver && !isSkillNow) StartBattleWaitAnim();
    // The defeat is settled here rather than at the hit, so the slash plays out before the enemy
    // fades.
    if (Enemy* e = TargetEnemy()) e->CheckDefeat();
}

// Starts a skill by number, so 3 plays the state Skill3. The hit counter restarts at 0, and
// isSkillNow keeps the enemy from attacking until EndSkillAnim.
void StagePlayer::StartSkillAnim(int skillNo, bool isCutin) {
    isSkillNow = true;
    isSkillCutin = isCutin;
    if (isCutin && battleController) battleController->RequestShowPlayerSkillCutin();
    useSkillNo = skillNo;
    useSkillSubNo = 0;
    Play("Skill" + std::to_string(skillNo));
}

// Lands one hit of the skill. The counter goes into the calculation and rises afterwards, so the
// first event counts as 0 and the second as 1.
void StagePlayer::SkillAttack() {
    Enemy* e = TargetEnemy();
    if (!e) return;
    BattleMasterData::PlayerHit hit = BattleMasterData::CalPlayerSkillHit(
        statusStr, statusVit, statusAgi, statusInt, useSkillNo, useSkillSubNo, statusMinAtk, statusMaxAtk,
        atkOptionList, etcOptionList);
    int d = e->EnemyDamage(hit.damage, hit.isDefIgnore, hit.element);
    ShowHitDamage(e, d, hit.isCritical);
    HitStop(0.1f);
    useSkillSubNo += 1;
    if (battleController) battleController->RequestCameraShake();
}

// Closes a skill: frees the enemy's attacks, restarts the cool time and removes the skill name,
// plus the cut-in if this skill showed one. The enemy's defeat is checked last.
void StagePlayer::EndSkillAnim() {
    isAttack = false;
    isSkillNow = false;
    if (isDead) {
        if (battleController) battleController->RequestCheckPlayerLose();
        return;
    }
    if (!isGameOver) StartBattleWaitAnim();
    if (battleController) {
        if (isSkillCutin) battleController->RequestHidePlayerSkillCutin();
        battleController->RequestRestartCoolTime();
        battleController->RequestHidePlayerSkillName();
    }
    if (Enemy* e = TargetEnemy()) e->CheckDefeat();
}

void StagePlayer::ShowHitDamage(Enemy* e, int damage, bool isCritical) {
    Vec2 p = e->transform().position();
    float half = e->HalfSpriteHeight();
    GameObject* obj = ObjectPool::Instance()->GetObject("EnemyDamageText", p, 0.f);
    if (!obj) return;
    FloatingTextPlacer::Place(obj, effectParent, {p.x, p.y + half}, std::to_string(damage));
    if (auto* t = obj->GetComponent<DamageText>()) t->ShowDamageText(isCritical);
}

void StagePlayer::ShowHitSpark(Enemy* e) {
    // On the enemy's side facing the hero, at the height of its middle.
    Vec2 p = e->transform().position();
    float half = e->HalfSpriteHeight();
    // For a sprite 2 units tall, the spark sits 0.5 to the left of the enemy's position and 1
    // above it.
    if (GameObject* spark = Resources::Instantiate("HitSpark"))
        spark->transform.SetPosition({p.x - half * 0.5f, p.y + half});
}

// Only shows the number above the hero; no health is changed here. Without a sprite, 0.7 stands in
// for half the height.
void StagePlayer::PlayerDamage(int damage, bool isCritical) {
    Vec2 p = transform().position();
    float half = playerSprite ? playerSprite->bounds().h / 2.f : 0.7f;
    GameObject* obj = ObjectPool::Instance()->GetObject("PlayerDamageText", p, 0.f);
    if (!obj) return;
    FloatingTextPlacer::Place(obj, effectParent, {p.x, p.y + half}, std::to_string(damage));
    if (auto* t = obj->GetComponent<DamageText>()) t->ShowDamageText(isCritical);
}

// Freezes both fighters for the given seconds. The release runs on a sequence because a clip
// stopped at speed 0 cannot reach an event that would end the pause. The target is looked up again
// at that moment, and both animators return to speed 1.
void StagePlayer::HitStop(float time) {
    if (playerAnimator) playerAnimator->speed = 0.f;
    if (Enemy* e = TargetEnemy()) e->StartHitStop();
    auto self = weakAs(this);
    Sequence::Create(gameObject())->AppendInterval(time)->OnComplete([self] {
        auto* s = self.get();
        if (!s) return;
        if (s->playerAnimator) s->playerAnimator->speed = 1.f;
        if (Enemy* e = s->TargetEnemy()) e->EndHitStop();
    });
}

void StagePlayer::PlayerNormalHitStop() {
    HitStop(0.1f);
}
void StagePlayer::PlayerHitStop() {
    HitStop(0.1f);
}
void StagePlayer::SoundEffect(int no) {
    GameMasterManager::Instance()->RequestSE(no);
}
void StagePlayer::ResetSlashType() {
    normalSlashType = 0;
}

} // namespace rw
