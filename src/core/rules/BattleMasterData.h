#pragma once
#include "core/rules/OptionList.h"

namespace rw {

// Every number that decides a hit in a stage. Stateless: each rule is a function of its
// arguments and the shared random source, and each rule that needs a percent roll draws its
// own (1..100, an event of p percent happens when the roll is at most p). Fractional
// factors are single-precision and products are truncated toward zero. Option lists are
// the stage's copies of the equipped items' options; an empty list is an item without
// options or an empty slot, and rolls are drawn exactly as with any other list.
class BattleMasterData {
public:
    // Element codes.
    static constexpr int kElementNone = 0;
    static constexpr int kElementFire = 1;
    static constexpr int kElementThunder = 2;
    static constexpr int kElementWater = 3;
    static constexpr int kElementSlash = 4; // a normal slash: physical, meets attack resistance

    // Enemy attack types.
    static constexpr int kAttackPlain = 0;
    static constexpr int kAttackNamed = 1; // its name is shown
    static constexpr int kAttackSkill = 2; // cut-in and name shown

    // One hero hit before the enemy's defence, in the order the hero fighter resolves it.
    struct PlayerHit {
        int damage = 0;
        int element = kElementNone;
        bool isCritical = false;
        bool isDefIgnore = false;
    };

    // One enemy hit before the hero's defence.
    struct EnemyHit {
        int damage = 0;
        int element = kElementNone;
        bool isCritical = false;
        bool isDefIgnore = false;
    };

    // The enemy values its defence step reads (enemy table columns).
    struct EnemyDefence {
        int def = 0;
        int rgAttack = 0;
        int rgFire = 0;
        int rgThunder = 0;
        int rgWater = 0;
    };

    // The hero values its defence step reads (composed statistics and bad state).
    struct HeroDefence {
        int def = 0;
        int avd = 0;
        int rgFire = 0;
        int rgThunder = 0;
        int rgWater = 0;
        bool isPoison = false;
    };

    // --- hero attacking (results before the enemy's defence) ---
    static int CalNormalPlayerSlash(int minAtk, int maxAtk, const OptionList& atkOptionList);
    // vit, intelli and skillSubNo take no part; kept so every caller passes the same set.
    static int CalPlayerSkillDamage(int str, int vit, int agi, int intelli, int skillNo, int skillSubNo,
                                    int minAtk, int maxAtk, const OptionList& atkOptionList);
    static int CalPlayerSkillDamageUp(int damage, const OptionList& atkOptionList);
    static int CheckPlayerSkillElement(int skillNo);
    static bool CalPlayerCriticalAttack(const OptionList& atkOptionList, const OptionList& etcOptionList);
    static int CalPlayerCriticalDamage(int damage, const OptionList& atkOptionList,
                                       const OptionList& etcOptionList);
    static bool CheckPlayerDefIgnore(const OptionList& atkOptionList);

    // Slash: damage, critical check, defence-ignore check; element is kElementSlash.
    static PlayerHit CalPlayerSlashHit(int minAtk, int maxAtk, const OptionList& atkOptionList,
                                       const OptionList& etcOptionList);
    // Attack skill: element, damage, skill damage factor, critical check, defence-ignore check.
    static PlayerHit CalPlayerSkillHit(int str, int vit, int agi, int intelli, int skillNo, int skillSubNo,
                                       int minAtk, int maxAtk, const OptionList& atkOptionList,
                                       const OptionList& etcOptionList);

    // --- the enemy's defence step ---
    static int CalEnemyDamage(int damage, int enemyDef, bool isDefIgnore);
    // Elements 1 to 3 only; any other element leaves the damage as it is.
    static int CalEnemyElementDamage(int damage, int element, int rgFire, int rgThunder, int rgWater);
    // Slash only, and only when the defence is not ignored.
    static int CalEnemyAttackResistance(int damage, int element, bool isDefIgnore, int rgAttack);
    // The three steps in order; the damage dealt, at least 1.
    static int CalEnemyDefenceStep(int damage, bool isDefIgnore, int element, const EnemyDefence& enemy);

    // --- enemy attacking (results before the hero's defence) ---
    // skillNo is the enemy's attack number; skillSubNo takes no part.
    static int CalEnemyAttackDamage(int atk, int skillNo, int skillSubNo);
    static bool CheckEnemyCriticalAttack();
    static int CalEnemyCriticalDamage(int damage);
    static int GetEnemyAttackType(int attackNo);
    static int CheckEnemySkillElement(int attackNo);
    static bool CheckEnemyDefIgnoreAttack(int attackNo);
    static int GetEnemyPoisonAttackRate(int attackNo);
    static int GetEnemyParalysisAttackRate(int attackNo);

    // Damage, element, critical check, defence-ignore, in the enemy fighter's order.
    static EnemyHit CalEnemyAttackHit(int atk, int attackNo);

    // --- the hero's defence step ---
    static int CalPlayerDamage(int damage, int playerDef, bool isDefIgnore, bool isPoison,
                               const OptionList& defOptionList, const OptionList& etcOptionList);
    static int CalPlayerElementDamage(int damage, int element, int rgFire, int rgThunder, int rgWater);
    static int CalPlayerDodge(int damage, int playerAvd, int accuracy);
    static int CalPlayerSpecialDamageCut(int damage, const OptionList& defOptionList);
    // Pass -1 as the resistance of the state that is not asked for.
    static bool CalPlayerBadState(int poisonRate, int paralysisRate, int rgPoison, int rgParalysis);
    // The steps in order (dodge only when canDodge: a plain attack); the damage taken, at least 1.
    static int CalPlayerDefenceStep(int damage, int element, bool isDefIgnore, bool canDodge, int accuracy,
                                    const HeroDefence& hero, const OptionList& defOptionList,
                                    const OptionList& etcOptionList);

    // --- recovery ---
    // Share of maximum HP a recovery skill restores; recoveryNo is the skill's table row.
    static float GetRecoverySkillValue(int recoveryNo);
};

} // namespace rw
