/*
 * Runs one enemy through a battle and its defeat. Update lets a timer run while the enemy is
 * engaged and free, EnemyAttack starts a clip, and that clip's events come back through
 * NotificationAttack for the hits and EndEnemyAttack for releasing the locks. Damage enters
 * through EnemyDamage, which only marks the death; CheckDefeat, called when the hero's own clip
 * ends, gives the reward and starts the fade that hands control back to the stage. The skill flags
 * are mirrored on the stage, so both copies have to be set and cleared together.
 */
#include "stage/fighter/Enemy.h"
#include "core/master/MasterData.h"
#include "core/rules/BattleMasterData.h"
#include "core/rules/WeightedLottery.h"
#include "core/state/GameMasterManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "shell/SoundNo.h"
#include "stage/StageKeys.h"
#include "stage/effects/CoinEffect.h"
#include "stage/effects/DropItemEffect.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"

namespace rw {

Enemy::Enemy() {
    BindMethod("NotificationAttack", [this] { NotificationAttack(); });
    BindMethod("EndEnemyAttack", [this] { EndEnemyAttack(); });
    BindMethod("enemyFadeComplete", [this] { enemyFadeComplete(); });
    // The clip event carries the sound number as its parameter.
    BindMethod("SoundEffect", [this] {
        // Outside a firing event there is no parameter to read, so no sound is requested.
        auto* a = gameObject()->GetComponent<Animator>();
        if (const AnimationEvent* ev = a ? a->firingEvent() : nullptr) SoundEffect(ev->intParameter);
    });
}

std::string Enemy::AttackNameKey(int attackNo) {
    return Key3("EnemySkill", attackNo);
}

// Rarities 3 and 4 share one template, as do 5 and 6; anything outside 3 to 7, such as 1 or 8,
// falls to the plain one.
const char* Enemy::DropItemTemplate(int rareLv) {
    switch (rareLv) {
    case 3:
    case 4:
        return "DropItem2";
    case 5:
    case 6:
        return "DropItem3";
    case 7:
        return "DropItem4";
    default:
        return "DropItem1";
    }
}

void Enemy::Start() {
    isBattle = false;
    enemySprite = gameObject()->GetComponent<SpriteRenderer>();
    enemyAnimator = gameObject()->GetComponent<Animator>();
    stageSceneScript = StageSceneManager::Find();
    ParamInit();
    // The timer starts at a random point, so enemies do not all strike equally soon. With the
    // default limits, a start of 0.3 leaves 0.7 seconds to wait, while 1.2 is already past the
    // attack time and strikes on the first engaged frame.
    enemyWaitCountTime = Random::RangeF(0.f, initEnemyAttackMaxTime);
}

void Enemy::ParamInit() {
    const EnemyRow* row = MasterData::Enemy(enemyId);
    if (!row) return; // logged by the table; the template's defaults stay
    enemyHp = enemyMaxHp = row->Hp;
    enemyAtk = row->Atk;
    enemyDef = row->Def;
    enemyAccuracy = row->Accuracy;
    enemyRgAttack = row->RgAttack;
    enemyRgFire = row->RgFire;
    enemyRgThunder = row->RgThunder;
    enemyRgWater = row->RgWater;
    enemyDropCoin = row->DropCoin;
    enemyExp = row->Exp;
}

void Enemy::Update() {
    auto* stage = stageSceneScript;
    StagePlayer* hero = stage ? stage->stagePlayer : nullptr;
    // Returning before the timer is advanced freezes it, so a pause, or the enemy's own attack
    // clip, does not count towards the next attack.
    if (isHitStop || isWait || isSkillNow || !isBattle) return;
    if ((hero && hero->isDead) || (stage && stage->isQuitWindow)) return;
    enemyWaitCountTime += Time::deltaTime;
    // The hero's skill holds back the attack but not the timer, so an overdue enemy strikes on the
    // first free frame after the skill. The reset comes after the attack, and isWait then keeps
    // the timer at zero until EndEnemyAttack, so the interval runs from the end of the clip.
    if (enemyWaitCountTime > enemyAttackTime && !(hero && hero->isSkillNow)) {
        EnemyAttack();
        enemyWaitCountTime = 0.f;
    }
}

void Enemy::EnemyAttack() {
    if (enemyAttackPatterns.empty()) return;
    attackSubNo = 0;
    // Guards the index in case the list has become shorter since the last attack.
    if (patternCount >= int(enemyAttackPatterns.size())) patternCount = 0;
    attackNowNo = enemyAttackPatterns[size_t(patternCount)];
    auto* gm = GameMasterManager::Instance();
    switch (BattleMasterData::GetEnemyAttackType(attackNowNo)) {
    case BattleMasterData::kAttackNamed:
        if (enemyAnimator) enemyAnimator->Play("Attack");
        // Stays set until EndEnemyAttack or CheckDefeat clears it; without either, Update would
        // never attack again.
        isWait = true;
        isSubSkillNow = true;
        if (stageSceneScript) stageSceneScript->isEnemySubSkillNow = true;
        EnemySubSkillNameKey = AttackNameKey(attackNowNo);
        EnemySubSkillName = gm->GetLocalizeName(EnemySubSkillNameKey);
        if (stageSceneScript) stageSceneScript->ShowEnemySkillNameAutoHide(EnemySubSkillName, 1.f);
        break;
    case BattleMasterData::kAttackSkill:
        if (enemyAnimator) enemyAnimator->Play("Skill");
        isWait = true;
        isSkillNow = true;
        if (stageSceneScript) stageSceneScript->isEnemySkillNow = true;
        EnemySkillNameKey = AttackNameKey(attackNowNo);
        EnemySkillName = gm->GetLocalizeName(EnemySkillNameKey);
        if (stageSceneScript) {
            stageSceneScript->ShowEnemySkillCutin();
            stageSceneScript->ShowEnemySkillNameAutoHide(EnemySkillName, 1.f);
        }
        break;
    default:
        if (enemyAnimator) enemyAnimator->Play("Attack");
        isWait = true;
        break;
    }
    // Walks the list in order and wraps: three entries are used as 0, 1, 2, 0.
    patternCount += 1;
    if (patternCount >= int(enemyAttackPatterns.size())) patternCount = 0;
}

// Lands one hit of the running clip. Each event calculates its own damage from attackNowNo, so a
// clip with two such events hits twice; events that arrive after the enemy's death do nothing.
void Enemy::NotificationAttack() {
    if (isDead || !stageSceneScript) return;
    BattleMasterData::EnemyHit hit = BattleMasterData::CalEnemyAttackHit(enemyAtk, attackNowNo);
    attackSubNo += 1;
    stageSceneScript->BattlePlayerDamage(hit.damage, hit.element, enemyAccuracy, hit.isCritical,
                                         hit.isDefIgnore);
}

// Ends the attack: frees the timer, clears the skill flags here and on the stage, then applies the
// after-effects. attackNowNo still names the attack that just ended, because only EnemyAttack
// changes it.
void Enemy::EndEnemyAttack() {
    isWait = false;
    if (isSkillNow) {
        isSkillNow = false;
        if (stageSceneScript) {
            stageSceneScript->isEnemySkillNow = false;
            stageSceneScript->HideEnemySkillCutin();
        }
    }
    if (isSubSkillNow) {
        isSubSkillNow = false;
        if (stageSceneScript) stageSceneScript->isEnemySubSkillNow = false;
    }
    if (enemyAnimator) enemyAnimator->Play("Wait");
    if (!stageSceneScript) return;
    int p = BattleMasterData::GetEnemyPoisonAttackRate(attackNowNo);
    int q = BattleMasterData::GetEnemyParalysisAttackRate(attackNowNo);
    stageSceneScript->BattlePlayerPoison(p, p > 0);
    stageSceneScript->BattlePlayerParalysis(q, q != 0);
    // Asked last, after the hits and status effects of this attack have been passed to the stage.
    stageSceneScript->CheckPlayerLose();
}

// Applies the defence step and returns the damage dealt, which the hero shows as a number. The
// result is not cut to the remaining health: 5 health hit for 8 returns 8 and leaves 0. Death is
// only flagged here; the reward waits for CheckDefeat.
int Enemy::EnemyDamage(int damageValue, bool isDefIgnore, int attackElement) {
    BattleMasterData::EnemyDefence d{enemyDef, enemyRgAttack, enemyRgFire, enemyRgThunder, enemyRgWater};
    int dealt = BattleMasterData::CalEnemyDefenceStep(damageValue, isDefIgnore, attackElement, d);
    enemyHp -= dealt;
    if (bossFlg && stageSceneScript) stageSceneScript->UpdateBossHpBar(enemyHp, enemyMaxHp);
    if (enemyHp <= 0) {
        enemyHp = 0;
        isDead = true;
    }
    return dealt;
}

float Enemy::HalfSpriteHeight() const {
    return enemySprite ? enemySprite->bounds().h / 2.f : 0.5f;
}

// Settles the defeat once: isBattle is cleared at the start, so a later call returns at the first
// check. An enemy that is still alive passes through unchanged.
void Enemy::CheckDefeat() {
    if (!isBattle || !isDead) return;
    isBattle = false;
    if (enemyAnimator) enemyAnimator->Play("Wait");
    // An attack cut short by the defeat never reaches its end event: release what it holds,
    // or the next battle would start with the player's skills locked.
    isWait = false;
    // The flags are handed over before they are cleared below, since they tell the stage which
    // kind of attack to release.
    if (stageSceneScript) stageSceneScript->ReleaseEnemyAttackState(isSkillNow, isSubSkillNow);
    isSkillNow = false;
    isSubSkillNow = false;
    if (stageSceneScript) stageSceneScript->BattleEndNotification();
    if (enemySprite) enemySprite->color = Color{1.f, 0.f, 0.f, 1.f};
    if (GameObject* smoke = Resources::Instantiate("SmokeEffect"))
        smoke->transform.SetPosition(transform().position());
    auto* gm = GameMasterManager::Instance();
    gm->RequestSE(SeNo::Finish);
    int itemNo = -1, coins = 0;
    // A boss goes to the item draw regardless of the random number. An index outside dropItemNos
    // leaves itemNo at -1, which leads to coins.
    if (Random::Range(0, 9) < 4 || bossFlg) {
        int i = WeightedLottery::GetLotteryNo(dropItemWeightTable);
        if (i >= 0 && i < int(dropItemNos.size())) itemNo = dropItemNos[size_t(i)];
    }
    // The reward is either an item or coins: the item branch leaves coins at 0, and the other
    // resets itemNo to -1 before the stage is told.
    if (itemNo > 0) {
        const ItemRow* item = MasterData::Item(itemNo);
        if (stageSceneScript) stageSceneScript->ShowDropItemWindow(itemNo);
        ShowDropItemEffect(item ? item->RareLv : 1);
    } else {
        itemNo = -1;
        coins = enemyDropCoin;
        ShowCoinEffect();
        if (stageSceneScript) stageSceneScript->ShowDropCoinWindow(coins);
    }
    if (stageSceneScript) {
        stageSceneScript->CheckCollection(enemyId, itemNo);
        stageSceneScript->ShowExpAndCoinTexts(HalfSpriteHeight(), transform().position(), enemyExp, coins);
    }
    // The callback holds a weak handle, so it does nothing if the enemy is gone when the sequence
    // ends, two seconds later (0.5 fade plus 1.5 pause).
    auto self = weakAs(this);
    Sequence::Create(gameObject())
        ->Append(tween::Fade(enemySprite, 0.f, 0.5f))
        ->AppendInterval(1.5f)
        ->OnComplete([self] {
            if (auto* e = self.get()) e->enemyFadeComplete();
        });
}

// Takes the enemy off the stage and passes on its experience and clear flag. If the hero is dead,
// the end phase is skipped.
void Enemy::enemyFadeComplete() {
    if (bossFlg && stageSceneScript) stageSceneScript->HideBossGauge();
    gameObject()->SetActive(false);
    StagePlayer* hero = stageSceneScript ? stageSceneScript->stagePlayer : nullptr;
    if (stageSceneScript && !(hero && hero->isDead)) stageSceneScript->BattleEndPhase(enemyExp, clearFlg);
}

void Enemy::ShowCoinEffect() {
    float half = HalfSpriteHeight();
    Vec2 p = transform().position();
    if (GameObject* fx = Resources::Instantiate("CoinEffects")) {
        // The effect starts half a sprite above the enemy's position and is given slightly less
        // than that height: a sprite 2 units tall gives an offset of 1 and a value of 0.8.
        fx->transform.SetPosition({p.x, p.y + half});
        if (auto* c = fx->GetComponent<CoinEffect>()) c->StartCoinEffect(half - 0.2f);
    }
}

void Enemy::ShowDropItemEffect(int rareLv) {
    float half = HalfSpriteHeight();
    Vec2 p = transform().position();
    if (GameObject* fx = Resources::Instantiate(DropItemTemplate(rareLv))) {
        fx->transform.SetPosition({p.x, p.y + half});
        if (auto* d = fx->GetComponent<DropItemEffect>()) d->StartDropItemEffect(half - 0.2f);
    }
}

// Stops both the clip and, through the check in Update, the attack timer; EndHitStop must follow
// or the enemy stays frozen.
void Enemy::StartHitStop() {
    isHitStop = true;
    if (enemyAnimator) enemyAnimator->speed = 0.f;
}

void Enemy::EndHitStop() {
    isHitStop = false;
    if (enemyAnimator) enemyAnimator->speed = 1.f;
}

void Enemy::SoundEffect(int no) {
    GameMasterManager::Instance()->RequestSE(no);
}

} // namespace rw
