// Skill buttons, cool-down gauges, skill name labels and the shared cut-in.
#include "core/master/MasterData.h"
#include "core/state/GameMasterManager.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stage/StageKeys.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include "stage/skill/SkillCoolTime.h"

namespace rw {

namespace {
// A number of 0 or less means an empty slot, so the path ends in `none`: 0 with "atkskillnone"
// gives "SkillIcons/atkskillnone".
std::string SkillIconPath(int skillNo, const char* none) {
    if (skillNo <= 0) return std::string("SkillIcons/") + none;
    return Key3("SkillIcons/skill", skillNo);
}

// Image and gauge are each optional. An empty slot or a number without a master row gets a
// cool-down of 0 s, which the gauge treats as over on its next running Update.
void SetupButton(int skillNo, ui::Image* image, SkillCoolTime* gauge, const char* none) {
    if (image) image->sprite = Resources::GetSprite(SkillIconPath(skillNo, none));
    if (gauge) {
        const SkillRow* row = skillNo > 0 ? MasterData::Skill(skillNo) : nullptr;
        gauge->coolTime = row ? row->CoolTime : 0.f;
    }
}
} // namespace

// Derives the five skill slots from what is worn: the item with equipNo 1 fills the three attack
// slots, the one with equipNo 2 the two defence slots.
void StageSceneManager::loadSkillData() {
    // Cleared first, so that with no inventory, no matching item or no master row the slots stay
    // 0. UsableSkill refuses 0, and no skill of earlier equipment lingers.
    for (int& n : atkSkillNo)
        n = 0;
    for (int& n : defSkillNo)
        n = 0;
    if (hasInventory) {
        for (const ItemData& it : inventoryList) {
            if (it.equipNo != 1) continue;
            if (const ItemRow* row = MasterData::Item(it.itemId)) {
                atkSkillNo[0] = row->EquipSkill1;
                atkSkillNo[1] = row->EquipSkill2;
                atkSkillNo[2] = row->EquipSkill3;
            }
            // The first item with this equipNo decides, even when its master row is absent.
            break;
        }
        for (const ItemData& it : inventoryList) {
            if (it.equipNo != 2) continue;
            if (const ItemRow* row = MasterData::Item(it.itemId)) {
                defSkillNo[0] = row->EquipSkill1;
                defSkillNo[1] = row->EquipSkill2;
            }
            break;
        }
    }
    // Runs with or without an inventory, so empty slots get their "none" icon too.
    for (int i = 0; i < 3; ++i)
        SetupButton(atkSkillNo[i], skills.atkSkillImage[i], skills.atkSkillCoolTime[i], "atkskillnone");
    for (int i = 0; i < 2; ++i)
        SetupButton(defSkillNo[i], skills.defSkillImage[i], skills.defSkillCoolTime[i], "defskillnone");
}

// The one gate both kinds of button pass: returns the skill's row when it may be used now, else
// null. It changes nothing, so a refused press costs nothing.
const SkillRow* StageSceneManager::UsableSkill(int skillNo, const SkillCoolTime* gauge) const {
    const StagePlayer* p = stagePlayer;
    if (!p || p->isGameOver || isGameClear || p->isDead || !p->isBattle || p->isSkillNow || isEnemySkillNow)
        return nullptr;
    // A frozen gauge blocks its skill just as a running one does. A slot without a gauge is not
    // held back by cool-down.
    if (skillNo <= 0 || (gauge && (gauge->isStop || gauge->isCoolTime))) return nullptr;
    const SkillRow* row = MasterData::Skill(skillNo);
    // Paralysis blocks only skills whose row lacks CanParalysis. SP equal to the cost is enough:
    // 10 SP pay for a cost of 10, 9 do not.
    if (!row || (!row->CanParalysis && p->isParalysis) || playerSp < row->Cost) return nullptr;
    return row;
}

// Expects a row that UsableSkill has just returned, since it checks neither the cost nor the
// cool-down itself.
void StageSceneManager::SpendSkill(const SkillRow& row, SkillCoolTime* gauge) {
    playerSp = std::max(0, playerSp - row.Cost);
    UpdatePlayerSp();
    if (gauge) gauge->StartCoolTime();
}

void StageSceneManager::OnAtkSkillButton(int no) {
    if (no < 0 || no > 2) return;
    SkillCoolTime* gauge = skills.atkSkillCoolTime[no];
    const SkillRow* row = UsableSkill(atkSkillNo[no], gauge);
    if (!row) return;
    SpendSkill(*row, gauge);
    // Freezes all gauges, including the one just filled, so this skill's own cool-down starts to
    // drain only once isStop is cleared.
    StopSkillCoolTime();
    // stagePlayer needs no check here: UsableSkill returns a row only when the player exists.
    stagePlayer->StartSkillAnim(row->AtkSkillNo, row->IsCutin);
    ShowPlayerSkillName(GameMasterManager::Instance()->GetLocalizeName(row->SkillName));
}

// Tells whether a recovery skill would have something to heal. Types 1 to 3 each look at one
// condition, 4 to 6 at a pair of which one is enough: type 4 passes at full HP if the player is
// poisoned. An unknown type is refused.
bool StageSceneManager::CheckDefSkillCanUse(int typeNo) const {
    bool hurt = playerHp < playerMaxHp;
    bool poison = stagePlayer && stagePlayer->isPoison;
    bool paralysis = stagePlayer && stagePlayer->isParalysis;
    switch (typeNo) {
    case 1:
        return hurt;
    case 2:
        return poison;
    case 3:
        return paralysis;
    case 4:
        return hurt || poison;
    case 5:
        return hurt || paralysis;
    case 6:
        return poison || paralysis;
    default:
        return false;
    }
}

void StageSceneManager::OnDefSkillButton(int no) {
    if (no < 0 || no > 1) return;
    int skillNo = defSkillNo[no];
    SkillCoolTime* gauge = skills.defSkillCoolTime[no];
    const SkillRow* row = UsableSkill(skillNo, gauge);
    // Tested before SpendSkill, so a recovery with nothing to heal takes no SP and starts no
    // cool-down.
    if (!row || !CheckDefSkillCanUse(row->SkillType)) return;
    SpendSkill(*row, gauge);
    int type = row->SkillType;
    // The cures follow the type, not the present state: type 4 used for lost HP alone still calls
    // CurePoison. Type 6 calls both cures.
    if (type == 2 || type == 4 || type == 6) CurePoison();
    if (type == 3 || type == 5 || type == 6) CureParalysis();
    ShowRecoveryEffectAndUse(skillNo - 1, type);
}

// Holds each gauge at its present fill. As UsableSkill also reads isStop, this locks the skills
// that had finished cooling down.
void StageSceneManager::StopSkillCoolTime() {
    for (auto* g : skills.atkSkillCoolTime)
        if (g) g->isStop = true;
    for (auto* g : skills.defSkillCoolTime)
        if (g) g->isStop = true;
}

// Lets the gauges go on from the fill they were frozen at; cool-downs are not shortened or
// restarted.
void StageSceneManager::RestartSkillCoolTime() {
    for (auto* g : skills.atkSkillCoolTime)
        if (g) g->isStop = false;
    for (auto* g : skills.defSkillCoolTime)
        if (g) g->isStop = false;
}

// Ends cool-downs and freezes alike, leaving each gauge ready.
void StageSceneManager::ResetSkillCoolTime() {
    for (auto* g : skills.atkSkillCoolTime)
        if (g) g->ResetCoolTime();
    for (auto* g : skills.defSkillCoolTime)
        if (g) g->ResetCoolTime();
}

void StageSceneManager::ShowPlayerSkillName(const std::string& name) {
    if (skills.playerSkillName) skills.playerSkillName->SetText(name);
    if (skills.playerSkillNameObject) skills.playerSkillNameObject->SetActive(true);
}

void StageSceneManager::HidePlayerSkillName() {
    if (skills.playerSkillNameObject) skills.playerSkillNameObject->SetActive(false);
}

void StageSceneManager::ShowPlayerSkillCutin() {
    if (!skills.skillCutin) return;
    if (stagePlayer) {
        Vec2 c = skills.skillCutin->transform.position();
        // The cut-in follows the player along x only: with the player at x 5 it stands at 7, its
        // own y kept. Without a player it stays where it was last.
        skills.skillCutin->transform.SetPosition({stagePlayer->transform().position().x + 2.f, c.y});
    }
    skills.skillCutin->SetActive(true);
    if (skills.skillCutinAnimator) skills.skillCutinAnimator->Play("PlayerSkillCutin");
}

// Leaves the gauges frozen, unlike HideEnemySkillCutin.
void StageSceneManager::HideSkillCutin() {
    if (skills.skillCutin) skills.skillCutin->SetActive(false);
}

void StageSceneManager::ShowEnemySkillNameAutoHide(const std::string& name, float duration) {
    if (skills.enemySkillName) skills.enemySkillName->SetText(name);
    if (skills.enemySkillNameObject) skills.enemySkillNameObject->SetActive(true);
    // The method is called by its name as a string, so renaming HideEnemySkillName means changing
    // this too.
    Invoke("HideEnemySkillName", duration);
}

void StageSceneManager::HideEnemySkillName() {
    if (skills.enemySkillNameObject) skills.enemySkillNameObject->SetActive(false);
}

// Uses the same cut-in object as the player's skill, with another animation.
void StageSceneManager::ShowEnemySkillCutin() {
    if (skills.skillCutin) {
        if (stagePlayer) {
            Vec2 c = skills.skillCutin->transform.position();
            skills.skillCutin->transform.SetPosition({stagePlayer->transform().position().x + 2.f, c.y});
        }
        skills.skillCutin->SetActive(true);
        if (skills.skillCutinAnimator) skills.skillCutinAnimator->Play("EnemySkillCutin");
    }
    // Outside the check above, so the gauges freeze even when the scene has no cut-in.
    StopSkillCoolTime();
}

void StageSceneManager::HideEnemySkillCutin() {
    if (skills.skillCutin) skills.skillCutin->SetActive(false);
    RestartSkillCoolTime();
}

// Undoes only what the finished attack had set. A plain attack changes nothing; a sub-skill clears
// its flag and the name but leaves the gauges alone; a full skill also lifts the isEnemySkillNow
// block in UsableSkill.
void StageSceneManager::ReleaseEnemyAttackState(bool wasSkill, bool wasSubSkill) {
    if (wasSubSkill) isEnemySubSkillNow = false;
    if (wasSkill || wasSubSkill) HideEnemySkillName();
    if (!wasSkill) return;
    isEnemySkillNow = false;
    HideEnemySkillCutin(); // also restarts the gauges the skill froze
}

} // namespace rw
