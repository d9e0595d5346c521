/*
 * Declares the hero's state and the entry points that drive it. Movement, battle and skill flags
 * are public and shared with other classes: the enemy reads isDead and isSkillNow to decide
 * whether it may attack. The animation event methods expect a clip to have been started first, by
 * StartSlashAnim or StartSkillAnim, whose settings they use.
 */
#pragma once
#include "platform/Component.h"
#include <map>
#include <string>
#include <vector>

namespace rw {

class Animator;
class BattleController;
class Enemy;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class StateIcon;
class TargetIcon;

// The hero of the stage: runs right, stops at enemies, hops back into battle, slashes and
// uses skills; hits land at the animation events of its clips.
class StagePlayer : public Component {
public:
    BattleController* battleController = nullptr;
    SpriteRenderer* playerSprite = nullptr;
    TargetIcon* playerIcon = nullptr;
    StateIcon* poisonIcon = nullptr;
    StateIcon* paralysisIcon = nullptr;
    GameObject* effectParent = nullptr;
    Animator* playerAnimator = nullptr;
    Rigidbody2D* playerRigidbody2D = nullptr;
    // Key into targetEnemys for the current opponent; it changes at each enemy contact.
    std::string targetEnemyName;
    // Enemies met so far, by object name; the pointers are borrowed, and one may be null if the
    // object had no Enemy component.
    std::map<std::string, Enemy*> targetEnemys;
    float hMoveValue = 0.f;
    float moveSpeed = 3.f;
    float normalSpeed = 3.f;
    float highSpeed = 5.f;
    // Next slash clip: 0 for NormalSlash, anything else for NormalDownSlash.
    int normalSlashType = 0;
    // Blocks FixedUpdate from moving the hero; set on contact with an enemy.
    bool isWait = false;
    bool isSkillNow = false;
    bool isSkillCutin = false;
    bool isAttack = false;
    bool isAttackRepeat = false;
    // True from the landing of the hop; slashes need it to deal damage.
    bool isBattle = false;
    bool isDead = false;
    bool isGameOver = false;
    bool isPoison = false;
    bool isParalysis = false;
    int useSkillNo = 0;
    // Index of the next hit within the running skill, starting at 0.
    int useSkillSubNo = 0;
    int statusStr = 5, statusVit = 5, statusAgi = 5, statusInt = 5;
    int statusMinAtk = 0, statusMaxAtk = 0;
    std::vector<int> atkOptionList, etcOptionList;

    StagePlayer();
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const struct Collision2D& c) override;

    void PlayerOptionSetting(const std::vector<int>& atkOptions, const std::vector<int>& etcOptions);
    void SetSpeedSetting(int speed);
    void StopMove();
    void StartDashAnim();
    void StopDashAnim();
    void StartBattleWaitAnim();
    void StartDownAnim();
    void StartSlashAnim();
    void StartSkillAnim(int skillNo, bool isCutin);
    void PlayerDamage(int damage, bool isCritical);
    void HitStop(float time);

    // Animation events.
    void NormalPlayerAttack();
    void EndSlashAnim();
    void SkillAttack();
    void EndSkillAnim();
    void PlayerNormalHitStop();
    void PlayerHitStop();
    void SoundEffect(int no);
    void ResetSlashType();

    void BeforeBattlePhase();
    void CompleteBeforeBattlePhase();

    Enemy* TargetEnemy() const; // the enemy under targetEnemyName, or nullptr

private:
    void Play(const std::string& state);
    void ShowHitDamage(Enemy* e, int damage, bool isCritical);
    void ShowHitSpark(Enemy* e);
};

} // namespace rw
