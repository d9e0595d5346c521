/*
 * Computes battle damage for both sides in two halves: an attack step that rolls a hit and a
 * defence step that reduces it. CalPlayerSlashHit and CalPlayerSkillHit build the hero's hit for
 * CalEnemyDefenceStep; CalEnemyAttackHit builds the enemy's for CalPlayerDefenceStep. Both defence
 * steps end with at least 1 damage. Products are cut to an integer at each stage, so the order of
 * stages changes results. Hero skills and enemy attacks are table rows indexed by their number,
 * and bonuses depend on numbered options in the lists passed in.
 */
#include "core/rules/BattleMasterData.h"

#include "platform/Random.h"

#include <algorithm>
#include <array>

namespace rw {
namespace {

// Rolls are compared with <=, so a chance of 25 passes on 1 to 25 and a chance of 0 never passes.
int Percent() {
    return Random::Range(1, 100);
}

// Single-precision product of an integer and a factor, cut toward zero.
int Mul(int value, float factor) {
    // Single precision is part of the result: 10 × 1.3f rounds to exactly 13 as a float, while a
    // double product stays just below 13 and would be cut to 12.
    return static_cast<int>(static_cast<float>(value) * factor);
}

// Chance (percent) that a hit uses the maximum attack: the strongest present option wins.
int MaxAtkChance(const OptionList& atk) {
    // Tested from strongest to weakest because the first match returns; options 25 and 5 together
    // give 50, not 70.
    if (HasOption(atk, 25)) return 50;
    if (HasOption(atk, 18)) return 40;
    if (HasOption(atk, 11)) return 30;
    if (HasOption(atk, 5)) return 20;
    return 0;
}

// Element factor against a resistance: 1.3 at no resistance, falling a hundredth per point
// (negative beyond 130, which the final floor of 1 absorbs).
float ElementFactor(int resistance) {
    // At resistance 50 the factor is about 0.8, so 101 damage becomes 80; at resistance 0 or below
    // it is 1.3, and 101 becomes 131.
    return resistance >= 1 ? 1.3f - static_cast<float>(resistance) / 100.0f : 1.3f;
}

// Every element other than fire and thunder falls through to water, so callers filter with
// IsMagicElement first.
int ResistanceFor(int element, int rgFire, int rgThunder, int rgWater) {
    switch (element) {
    case BattleMasterData::kElementFire:
        return rgFire;
    case BattleMasterData::kElementThunder:
        return rgThunder;
    default:
        return rgWater;
    }
}

bool IsMagicElement(int element) {
    // A range test, so it relies on the thunder constant lying between fire and water and on every
    // other element lying outside.
    return element >= BattleMasterData::kElementFire && element <= BattleMasterData::kElementWater;
}

// Hero skill formula: a-factor × a + str-factor × str + agi-factor × agi + larger-factor ×
// max(str, agi), each term truncated by itself.
struct SkillFormula {
    float a;
    float str;
    float agi;
    float larger;
};

// The index is the skill number, so rows must not be moved. The elements noted beside rows 8 to 10
// and 15 to 17 are not stored here; CheckPlayerSkillElement assigns them by number and has to be
// changed together with the rows.
constexpr std::array<SkillFormula, 26> kSkillFormulas{{
    {1.0f, 0, 0, 0},       // 0: plain roll (unused slot)
    {1.5f, 0, 0, 0},       // 1
    {1.5f, 2, 0, 0},       // 2
    {1.5f, 0, 2, 0},       // 3
    {2.0f, 0, 0, 0},       // 4
    {2.0f, 2, 0, 0},       // 5
    {2.0f, 0, 2, 0},       // 6
    {2.0f, 1.5f, 1.5f, 0}, // 7
    {1.8f, 0, 0, 2},       // 8 fire
    {1.8f, 0, 0, 2},       // 9 thunder
    {1.8f, 0, 0, 2},       // 10 water
    {1.5f, 0, 0, 0},       // 11
    {1.5f, 2, 0, 0},       // 12
    {1.5f, 0, 2, 0},       // 13
    {3.0f, 1.6f, 1.6f, 0}, // 14
    {2.6f, 0, 0, 2},       // 15 fire
    {2.6f, 0, 0, 2},       // 16 thunder
    {2.6f, 0, 0, 2},       // 17 water
    {2.3f, 0, 0, 0},       // 18
    {1.2f, 2.5f, 0, 0},    // 19
    {1.2f, 0, 2.5f, 0},    // 20
    {1.3f, 2, 2, 0},       // 21
    {3.0f, 0, 0, 0},       // 22
    {2.5f, 2.5f, 0, 0},    // 23
    {3.3f, 0, 2.5f, 0},    // 24
    {2.5f, 2, 2, 0},       // 25
}};

// One row of the enemy attack table. factor 0 keeps the roll; fixed > 0 replaces it.
struct EnemyAttack {
    int type;
    float factor;
    int fixed;
    int element;
    // This and paralysis are percent rates; no row of the table sets both.
    int poison;
    int paralysis;
    bool ignoresDef;
};

// Short names that keep the table narrow: N and S fill the type column, F, T and W the element
// column.
constexpr int N = BattleMasterData::kAttackNamed;
constexpr int S = BattleMasterData::kAttackSkill;
constexpr int F = BattleMasterData::kElementFire;
constexpr int T = BattleMasterData::kElementThunder;
constexpr int W = BattleMasterData::kElementWater;

// The index is the attack number. Attack 20, for example, deals 1.3 times the roll and ignores
// defence, while attack 26 deals 350 whatever the attacker's strength. Every row with a fixed
// amount also ignores defence, and no row sets both a factor and a fixed amount.
constexpr std::array<EnemyAttack, 54> kEnemyAttacks{{
    {0, 0, 0, 0, 0, 0, false},     // 0: plain (unused slot)
    {N, 1.2f, 0, 0, 0, 0, false},  // 1
    {N, 1.2f, 0, 0, 0, 0, false},  // 2
    {N, 1.2f, 0, 0, 0, 0, false},  // 3
    {N, 1.2f, 0, 0, 0, 0, false},  // 4
    {N, 0, 0, 0, 40, 0, false},    // 5
    {N, 0, 0, 0, 0, 40, false},    // 6
    {N, 0, 0, 0, 40, 0, false},    // 7
    {N, 0, 0, 0, 0, 50, false},    // 8
    {N, 0, 0, 0, 40, 0, false},    // 9
    {N, 0, 0, 0, 0, 50, false},    // 10
    {N, 0, 0, 0, 50, 0, false},    // 11
    {N, 0, 0, 0, 0, 50, false},    // 12
    {N, 0, 0, 0, 0, 50, false},    // 13
    {N, 1.3f, 0, 0, 0, 0, false},  // 14
    {N, 0, 0, W, 0, 0, false},     // 15
    {N, 0, 0, F, 0, 0, false},     // 16
    {N, 1.3f, 0, 0, 0, 0, false},  // 17
    {N, 1.3f, 0, F, 0, 0, false},  // 18
    {N, 1.3f, 0, 0, 0, 0, false},  // 19
    {N, 1.3f, 0, 0, 0, 0, true},   // 20
    {N, 1.1f, 0, F, 0, 0, false},  // 21
    {N, 1.1f, 0, T, 0, 0, false},  // 22
    {N, 1.1f, 0, W, 0, 0, false},  // 23
    {N, 1.15f, 0, T, 0, 0, false}, // 24
    {N, 1.2f, 0, W, 0, 0, false},  // 25
    {S, 0, 350, 0, 0, 0, true},    // 26
    {S, 1.3f, 0, 0, 0, 0, false},  // 27
    {S, 0, 360, 0, 0, 0, true},    // 28
    {S, 1.3f, 0, T, 0, 0, false},  // 29
    {S, 1.2f, 0, T, 0, 0, false},  // 30
    {S, 1.3f, 0, 0, 0, 0, true},   // 31
    {S, 1.25f, 0, F, 0, 0, false}, // 32
    {S, 1.25f, 0, F, 0, 0, false}, // 33
    {S, 1.3f, 0, W, 0, 0, false},  // 34
    {S, 1.3f, 0, T, 0, 0, false},  // 35
    {S, 0, 0, 0, 0, 0, false},     // 36
    {S, 0, 600, 0, 0, 0, true},    // 37
    {S, 0, 340, 0, 0, 0, true},    // 38
    {N, 1.2f, 0, F, 0, 0, false},  // 39
    {N, 0, 0, 0, 0, 60, false},    // 40
    {N, 0, 750, 0, 0, 0, true},    // 41
    {S, 0, 4599, 0, 0, 0, true},   // 42
    {N, 0, 600, 0, 0, 0, true},    // 43
    {N, 0, 0, 0, 50, 0, false},    // 44
    {N, 0, 650, 0, 0, 0, true},    // 45
    {N, 0, 0, 0, 75, 0, false},    // 46
    {N, 1.4f, 0, 0, 0, 0, false},  // 47
    {S, 0, 500, 0, 0, 0, true},    // 48
    {N, 1.25f, 0, W, 0, 0, false}, // 49
    {S, 1.4f, 0, W, 0, 0, false},  // 50
    {N, 0, 0, 0, 65, 0, false},    // 51
    {N, 0, 0, 0, 0, 65, false},    // 52
    {S, 0, 900, 0, 0, 0, true},    // 53
}};

// Attack numbers outside the table are plain attacks.
const EnemyAttack& EnemyAttackRow(int attackNo) {
    // Valid numbers are 1 to 53. Row 0 has no factor, fixed amount or rates, so 0, -1 and 54 all
    // yield the unmodified roll.
    if (attackNo < 1 || attackNo >= static_cast<int>(kEnemyAttacks.size())) return kEnemyAttacks[0];
    return kEnemyAttacks[attackNo];
}

} // namespace

// --- hero attacking ---

int BattleMasterData::CalNormalPlayerSlash(int minAtk, int maxAtk, const OptionList& atkOptionList) {
    const int d = Random::Range(minAtk, maxAtk);
    const int p = MaxAtkChance(atkOptionList);
    // Testing p first means no percent roll is drawn without an option. With option 18, rolls of 1
    // to 40 replace d by maxAtk.
    if (p > 0 && Percent() <= p) return maxAtk;
    return d;
}

int BattleMasterData::CalPlayerSkillDamage(int str, int /*vit*/, int agi, int /*intelli*/, int skillNo,
                                           int /*skillSubNo*/, int minAtk, int maxAtk,
                                           const OptionList& atkOptionList) {
    int a = Random::Range(minAtk, maxAtk);
    // Unlike the slash, the roll is drawn even without a maximum-attack option.
    if (Percent() <= MaxAtkChance(atkOptionList)) a = maxAtk;
    // A skill number without a formula, such as 0 or 26, deals the plain roll, including a maximum
    // attack already won above.
    if (skillNo < 1 || skillNo >= static_cast<int>(kSkillFormulas.size())) return a;
    const SkillFormula& f = kSkillFormulas[skillNo];
    // Skill 7 with a = 101, str = 15 and agi = 21 gives 202 + 22 + 31 = 255; cutting only the sum
    // would give 256.
    return Mul(a, f.a) + Mul(str, f.str) + Mul(agi, f.agi) + Mul(std::max(str, agi), f.larger);
}

// The options do not stack: the strongest one present sets the factor. With options 24 and 4, 101
// damage becomes 131. Without any of the four the damage returns unchanged.
int BattleMasterData::CalPlayerSkillDamageUp(int damage, const OptionList& atkOptionList) {
    float m;
    if (HasOption(atkOptionList, 24))
        m = 1.3f;
    else if (HasOption(atkOptionList, 17))
        m = 1.2f;
    else if (HasOption(atkOptionList, 10))
        m = 1.15f;
    else if (HasOption(atkOptionList, 4))
        m = 1.1f;
    else
        return damage;
    return Mul(damage, m);
}

// The case numbers mirror the fire, thunder and water rows of kSkillFormulas. Any other skill has
// no element and is also not a slash, so CalEnemyAttackResistance leaves it alone.
int BattleMasterData::CheckPlayerSkillElement(int skillNo) {
    switch (skillNo) {
    case 8:
    case 15:
        return kElementFire;
    case 9:
    case 16:
        return kElementThunder;
    case 10:
    case 17:
        return kElementWater;
    default:
        return kElementNone;
    }
}

bool BattleMasterData::CalPlayerCriticalAttack(const OptionList& atkOptionList,
                                               const OptionList& etcOptionList) {
    // Here the options do add up, unlike those for maximum attack: all seven reach 80 percent, so
    // a critical hit is never certain. The roll is drawn even when the chance is 0.
    int chance = 0;
    if (HasOption(atkOptionList, 2)) chance += 5;
    if (HasOption(atkOptionList, 8)) chance += 10;
    if (HasOption(atkOptionList, 15)) chance += 15;
    if (HasOption(atkOptionList, 22)) chance += 20;
    if (HasOption(etcOptionList, 62)) chance += 5;
    if (HasOption(etcOptionList, 70)) chance += 10;
    if (HasOption(etcOptionList, 79)) chance += 15;
    return Percent() <= chance;
}

int BattleMasterData::CalPlayerCriticalDamage(int damage, const OptionList& atkOptionList,
                                              const OptionList& etcOptionList) {
    // Option 3 raises the base and the others add to the same factor before one multiplication.
    // With options 3 and 16 the factor is 1.6, so 101 damage becomes 161; all of them together
    // reach 2.4.
    float m = HasOption(atkOptionList, 3) ? 1.4f : 1.3f;
    if (HasOption(atkOptionList, 9)) m += 0.15f;
    if (HasOption(atkOptionList, 16)) m += 0.2f;
    if (HasOption(atkOptionList, 23)) m += 0.3f;
    if (HasOption(etcOptionList, 63)) m += 0.05f;
    if (HasOption(etcOptionList, 71)) m += 0.1f;
    if (HasOption(etcOptionList, 80)) m += 0.2f;
    return Mul(damage, m);
}

bool BattleMasterData::CheckPlayerDefIgnore(const OptionList& atkOptionList) {
    // The option is tested first, so a hero without it draws no roll.
    return HasOption(atkOptionList, 26) && Percent() <= 10;
}

BattleMasterData::PlayerHit BattleMasterData::CalPlayerSlashHit(int minAtk, int maxAtk,
                                                                const OptionList& atkOptionList,
                                                                const OptionList& etcOptionList) {
    PlayerHit hit;
    hit.element = kElementSlash;
    hit.damage = CalNormalPlayerSlash(minAtk, maxAtk, atkOptionList);
    // The critical factor applies before the enemy's defence is subtracted, which makes it worth
    // more: 100 raised to 130 against a defence of 50 leaves 80, while raising the remaining 50
    // would give 65.
    if (CalPlayerCriticalAttack(atkOptionList, etcOptionList)) {
        hit.damage = CalPlayerCriticalDamage(hit.damage, atkOptionList, etcOptionList);
        hit.isCritical = true;
    }
    hit.isDefIgnore = CheckPlayerDefIgnore(atkOptionList);
    return hit;
}

BattleMasterData::PlayerHit BattleMasterData::CalPlayerSkillHit(int str, int vit, int agi, int intelli,
                                                                int skillNo, int skillSubNo, int minAtk,
                                                                int maxAtk, const OptionList& atkOptionList,
                                                                const OptionList& etcOptionList) {
    PlayerHit hit;
    hit.element = CheckPlayerSkillElement(skillNo);
    hit.damage =
        CalPlayerSkillDamage(str, vit, agi, intelli, skillNo, skillSubNo, minAtk, maxAtk, atkOptionList);
    // Runs before the critical step with its own cut: 75 with option 4 becomes 82, then 106 with a
    // 1.3 critical; a single combined factor would give 107.
    hit.damage = CalPlayerSkillDamageUp(hit.damage, atkOptionList);
    if (CalPlayerCriticalAttack(atkOptionList, etcOptionList)) {
        hit.damage = CalPlayerCriticalDamage(hit.damage, atkOptionList, etcOptionList);
        hit.isCritical = true;
    }
    hit.isDefIgnore = CheckPlayerDefIgnore(atkOptionList);
    return hit;
}

// --- the enemy's defence step ---

int BattleMasterData::CalEnemyDamage(int damage, int enemyDef, bool isDefIgnore) {
    // The result may be zero or negative, as with 30 damage against a defence of 50;
    // CalEnemyDefenceStep raises it to 1 at the end.
    return isDefIgnore ? damage : damage - enemyDef;
}

int BattleMasterData::CalEnemyElementDamage(int damage, int element, int rgFire, int rgThunder, int rgWater) {
    // Slashes and hits without an element skip the factor, so they do not get the 1.3 that a magic
    // element has against zero resistance.
    if (!IsMagicElement(element)) return damage;
    return Mul(damage, ElementFactor(ResistanceFor(element, rgFire, rgThunder, rgWater)));
}

int BattleMasterData::CalEnemyAttackResistance(int damage, int element, bool isDefIgnore, int rgAttack) {
    // Ignoring defence bypasses this resistance too, but not the element resistances. With
    // rgAttack 25, a slash of 101 becomes 75.
    if (element != kElementSlash || isDefIgnore || rgAttack < 1) return damage;
    return Mul(damage, 1.0f - static_cast<float>(rgAttack) / 100.0f);
}

int BattleMasterData::CalEnemyDefenceStep(int damage, bool isDefIgnore, int element,
                                          const EnemyDefence& enemy) {
    // Defence comes off before the factors. A fire hit of 201 against def 50 and rgFire 50 goes to
    // 151, then 120; applying the factor first would leave 110.
    int d = CalEnemyDamage(damage, enemy.def, isDefIgnore);
    d = CalEnemyElementDamage(d, element, enemy.rgFire, enemy.rgThunder, enemy.rgWater);
    d = CalEnemyAttackResistance(d, element, isDefIgnore, enemy.rgAttack);
    // Catches results that high defence or resistance pushed to zero or below, so every hit costs
    // the enemy at least 1.
    return std::max(d, 1);
}

// --- enemy attacking ---

int BattleMasterData::CalEnemyAttackDamage(int atk, int skillNo, int /*skillSubNo*/) {
    // The range starts at four fifths of atk, cut down: atk 101 rolls from 80. It is drawn before
    // the row is looked at, so fixed-damage attacks use up a roll as well.
    const int roll = Random::Range(Mul(atk, 0.8f), atk);
    const EnemyAttack& row = EnemyAttackRow(skillNo);
    // A fixed amount is tested first and makes both the roll and atk irrelevant.
    if (row.fixed > 0) return row.fixed;
    if (row.factor > 0) return Mul(roll, row.factor);
    return roll;
}

bool BattleMasterData::CheckEnemyCriticalAttack() {
    // A flat 10 percent; neither the attack number nor the hero's options change it.
    return Percent() <= 10;
}

int BattleMasterData::CalEnemyCriticalDamage(int damage) {
    return Mul(damage, 1.25f);
}

int BattleMasterData::GetEnemyAttackType(int attackNo) {
    return EnemyAttackRow(attackNo).type;
}

int BattleMasterData::CheckEnemySkillElement(int attackNo) {
    return EnemyAttackRow(attackNo).element;
}

bool BattleMasterData::CheckEnemyDefIgnoreAttack(int attackNo) {
    return EnemyAttackRow(attackNo).ignoresDef;
}

int BattleMasterData::GetEnemyPoisonAttackRate(int attackNo) {
    return EnemyAttackRow(attackNo).poison;
}

int BattleMasterData::GetEnemyParalysisAttackRate(int attackNo) {
    return EnemyAttackRow(attackNo).paralysis;
}

BattleMasterData::EnemyHit BattleMasterData::CalEnemyAttackHit(int atk, int attackNo) {
    EnemyHit hit;
    hit.damage = CalEnemyAttackDamage(atk, attackNo, 0);
    hit.element = CheckEnemySkillElement(attackNo);
    // Fixed damage can be critical as well: the 350 of attack 26 becomes 437.
    if (CheckEnemyCriticalAttack()) {
        hit.damage = CalEnemyCriticalDamage(hit.damage);
        hit.isCritical = true;
    }
    hit.isDefIgnore = CheckEnemyDefIgnoreAttack(attackNo);
    return hit;
}

// --- the hero's defence step ---

int BattleMasterData::CalPlayerDamage(int damage, int playerDef, bool isDefIgnore, bool isPoison,
                                      const OptionList& defOptionList, const OptionList& etcOptionList) {
    // Poison raises the incoming damage before defence is taken off, so 101 becomes 151 and,
    // against a defence of 50, leaves 101.
    int d = isPoison ? Mul(damage, 1.5f) : damage;
    if (!isDefIgnore) d -= playerDef;
    // The cuts add up to one percentage, at most 95 with all six options, so they alone never
    // remove the whole damage. They still apply when the hit ignores defence.
    int cut = 0;
    if (HasOption(defOptionList, 30)) cut += 10;
    if (HasOption(defOptionList, 34)) cut += 15;
    if (HasOption(defOptionList, 40)) cut += 20;
    if (HasOption(defOptionList, 46)) cut += 25;
    if (HasOption(etcOptionList, 72)) cut += 10;
    if (HasOption(etcOptionList, 81)) cut += 15;
    if (cut >= 1) {
        const float fd = static_cast<float>(d);
        // The cut works on what defence left over: 101 with a cut of 25 becomes 75.75 and is
        // stored as 75.
        d = static_cast<int>(fd + fd * (static_cast<float>(cut) / -100.0f));
    }
    return d;
}

int BattleMasterData::CalPlayerElementDamage(int damage, int element, int rgFire, int rgThunder,
                                             int rgWater) {
    // The hero uses the same factor as the enemy, so zero resistance to a magic element means 1.3
    // times the damage.
    if (!IsMagicElement(element)) return damage;
    return Mul(damage, ElementFactor(ResistanceFor(element, rgFire, rgThunder, rgWater)));
}

int BattleMasterData::CalPlayerDodge(int damage, int playerAvd, int accuracy) {
    int chance = 0;
    // The double threshold has to be tested first, since reaching it normally means reaching the
    // single one. Against accuracy 20, an avoidance of 40 gives 50 percent, 25 gives 25 percent
    // and 19 gives none.
    if (playerAvd >= 2 * accuracy)
        chance = 50;
    else if (playerAvd >= accuracy)
        chance = 25;
    // A dodged hit still costs 1, and no roll is drawn when there is no chance to dodge.
    if (chance > 0 && Percent() <= chance) return 1;
    return damage;
}

int BattleMasterData::CalPlayerSpecialDamageCut(int damage, const OptionList& defOptionList) {
    // A second way down to 1 that depends on neither accuracy nor element; the roll is drawn only
    // with option 49.
    if (HasOption(defOptionList, 49) && Percent() <= 5) return 1;
    return damage;
}

bool BattleMasterData::CalPlayerBadState(int poisonRate, int paralysisRate, int rgPoison, int rgParalysis) {
    bool result = false;
    // A resistance of -1 means full immunity: the check and its roll are skipped. Any other value
    // is subtracted from the rate, so a rate of 75 against 30 leaves 45 percent.
    if (rgPoison != -1) {
        const int r = Percent();
        const int chance = poisonRate - rgPoison;
        if (chance > 0 && r <= chance) result = true;
    }
    if (rgParalysis != -1) {
        // Drawn before the chance is known, so a rate of 0 uses up a roll too.
        const int r = Percent();
        const int chance = paralysisRate - rgParalysis;
        if (chance >= 1 && r <= chance) result = true;
    }
    // True if either state took hold; the caller cannot tell from it which one did.
    return result;
}

int BattleMasterData::CalPlayerDefenceStep(int damage, int element, bool isDefIgnore, bool canDodge,
                                           int accuracy, const HeroDefence& hero,
                                           const OptionList& defOptionList, const OptionList& etcOptionList) {
    // Defence, poison and percentage cuts come first, then the element factor. The dodge and the
    // option 49 check follow because they replace the damage outright, and a later factor would
    // alter their 1.
    int d = CalPlayerDamage(damage, hero.def, isDefIgnore, hero.isPoison, defOptionList, etcOptionList);
    if (element != kElementNone)
        d = CalPlayerElementDamage(d, element, hero.rgFire, hero.rgThunder, hero.rgWater);
    // With canDodge false no avoidance roll takes place, but the option 49 check below still does.
    if (canDodge) d = CalPlayerDodge(d, hero.avd, accuracy);
    d = CalPlayerSpecialDamageCut(d, defOptionList);
    return std::max(d, 1);
}

// --- recovery ---

float BattleMasterData::GetRecoverySkillValue(int recoveryNo) {
    // The values are fractions, from 0.3 up to the full 1.0. Any number without its own case, 0
    // included, gets 0.4 and not zero, so a new recovery number needs a case unless 0.4 suits it.
    switch (recoveryNo) {
    case 4:
        return 0.6f;
    case 5:
        return 0.75f;
    case 8:
    case 9:
        return 0.3f;
    case 24:
        return 0.5f;
    case 25:
        return 0.7f;
    case 26:
        return 1.0f;
    default:
        return 0.4f;
    }
}

} // namespace rw
