#pragma once
#include "platform/Component.h"
#include <string>
#include <vector>

namespace rw {

class Animator;
class SpriteRenderer;
class StageSceneManager;

// One enemy of an area: takes its numbers from its enemy table row, waits until the hero
// engages it, then attacks on its timer through its attack list. Animation events call
// NotificationAttack, EndEnemyAttack and SoundEffect<n>.
class Enemy : public Component {
public:
    static constexpr const char* kTag = "Enemy";

    int enemyId = 1;
    StageSceneManager* stageSceneScript = nullptr;
    SpriteRenderer* enemySprite = nullptr;
    Animator* enemyAnimator = nullptr;
    bool isBattle = false;
    bool isDead = false;
    bool isWait = false;
    bool isSkillNow = false;
    bool isSubSkillNow = false;
    bool clearFlg = false;
    bool bossFlg = false;
    int attackNowNo = 0;
    int attackSubNo = 0;
    int enemyHp = 1, enemyMaxHp = 1;
    int enemyAtk = 1, enemyDef = 1;
    int enemyAccuracy = 0;
    int enemyRgAttack = 0;
    int enemyRgFire = 0, enemyRgThunder = 0, enemyRgWater = 0;
    int enemyDropCoin = 0;
    int enemyExp = 0;
    bool isHitStop = false;
    std::string EnemySubSkillNameKey, EnemySkillNameKey;
    std::string EnemySubSkillName, EnemySkillName;
    float enemyWaitCountTime = 0.f;
    float enemyAttackTime = 1.f;
    float initEnemyAttackMaxTime = 1.4f;
    std::vector<int> enemyAttackPatterns;
    int patternCount = 0;
    std::vector<int> dropItemNos;
    std::vector<int> dropItemWeightTable;

    Enemy();
    void Start() override;
    void Update() override;

    void ParamInit();
    int GetEnemyId() const { return enemyId; }
    void EnemyAttack();
    void NotificationAttack();
    void EndEnemyAttack();
    int EnemyDamage(int damageValue, bool isDefIgnore, int attackElement);
    void CheckDefeat();
    void ShowCoinEffect();
    void ShowDropItemEffect(int rareLv);
    void enemyFadeComplete();
    void StartHitStop();
    void EndHitStop();
    void SoundEffect(int no);

    // Half the sprite's height in world units (effects are placed by it).
    float HalfSpriteHeight() const;
    // Name key of an attack number ("EnemySkill" + three digits).
    static std::string AttackNameKey(int attackNo);
    // Drop template for an item rarity.
    static const char* DropItemTemplate(int rareLv);
};

} // namespace rw
