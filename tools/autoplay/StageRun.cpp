/*
 * Plays one attempt at a stage by hooking into the driver's frame loop until a clear or game-over
 * button shows. Before each frame the hook first measures what changed since the last look, then
 * handles an open level-up window or else moves talk along and, for the sensible strategy, takes
 * at most one combat action. Per-attempt state is reset on entry to Play; the record itself
 * accumulates over attempts.
 */
#include "StageRun.h"

#include "core/master/MasterData.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "stage/fighter/Enemy.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include "stage/skill/SkillCoolTime.h"
#include "stage/window/StageTalkWindow.h"

#include <algorithm>

namespace rw::autoplay {

namespace {
// Null for an empty slot (0 or less) as well as for a number the master data lacks, so callers
// test a single case.
const SkillRow* SkillOf(int skillNo) {
    return skillNo > 0 ? MasterData::Skill(skillNo) : nullptr;
}
int SkillCost(int skillNo) {
    const SkillRow* r = SkillOf(skillNo);
    // An unknown skill gets a cost of about a million, so the SP checks in Act reject it without a
    // separate test.
    return r ? r->Cost : 1 << 20;
}
bool Healing(int skillNo) {
    const SkillRow* r = SkillOf(skillNo);
    return r && (r->SkillType == 1 || r->SkillType == 4 || r->SkillType == 5);
}
// Types 4 and 5 also count as healing, so such a skill can be picked for low HP or for the
// matching ailment; type 6 answers either ailment.
bool Curing(int skillNo, const StagePlayer& p) {
    const SkillRow* r = SkillOf(skillNo);
    if (!r) return false;
    const int t = r->SkillType;
    return (p.isPoison && (t == 2 || t == 4 || t == 6)) || (p.isParalysis && (t == 3 || t == 5 || t == 6));
}
} // namespace

bool StageRun::Play(StageRecord& rec, const std::string& task) {
    // A null last_ makes the first Measure of the attempt take a baseline only, so nothing left
    // from an earlier attempt is counted as damage or a drink.
    last_ = nullptr;
    talkPages_ = 0;
    talkShot_ = false;
    lowHp_ = 1.0;
    drank_ = false;
    inBoss_ = false;
    Input::PressKey("Space");
    bool won = false;
    d_.Until(
        [&] {
            // The assignment is intended: it notes the win and ends the wait in one expression.
            if (d_.Has("GameClearOkButton")) return won = true;
            return d_.Has("GameOverTownReturn");
        },
        900, "the stage's end",
        [&] {
            StageSceneManager* m = StageSceneManager::Find();
            if (!m || !m->stagePlayer) return;
            // Comes before the clicks and before the level-up return, so no frame with a player
            // goes unmeasured; a potion used by Act shows as a lower count at the next call.
            Measure(*m, rec);
            if (d_.Has("LvUpDoneButton")) return AllotAndClose(*m);
            // Has to precede the StageNextTalk click, which could turn the page before it is shot.
            if (!shotsDir_.empty()) ShootTalk(*m, task);
            d_.TryClick("StageNextTalk");
            if (strategy_ == Strategy::Sensible) Act(*m);
        });
    Input::ReleaseKey("Space");
    if (won) {
        // Written only on a win, so lost attempts leave these two fields alone while the totals
        // keep growing.
        rec.bossLowHp = lowHp_;
        rec.bossNeedDrink = drank_;
    } else if (inBoss_) {
        ++rec.bossLosses;
    }
    return won;
}

void StageRun::AllotAndClose(StageSceneManager& m) {
    // Starts from the base values plus points already placed in this window, then counts each
    // click locally so the next pick sees it.
    int s[4] = {m.statusStr + m.statusUp.Row(1), m.statusVit + m.statusUp.Row(2),
                m.statusAgi + m.statusUp.Row(3), m.statusInt + m.statusUp.Row(4)};
    for (int guard = 0; m.statusUp.canPoint > 0 && guard < 1000; ++guard) {
        const int row = NextStatusRow(s[0], s[1], s[2], s[3]);
        // A missing button ends the allotting but not the method: the window is still closed
        // below, so the stage can go on.
        if (!d_.TryClick("LvUpIncrease" + std::to_string(row))) break;
        ++s[row - 1];
    }
    d_.TryClick("LvUpDoneButton");
}

// Tries actions in order of urgency and returns after the first that succeeds: HP potion, healing
// or cure, attack skill, SP potion.
void StageRun::Act(StageSceneManager& m) {
    StagePlayer& p = *m.stagePlayer;
    if (p.isDead || m.isGameClear || m.isEnemySkillNow || p.isSkillNow) return;
    // An unset maximum counts as full health. With 40 of 100 HP the share is 0.4, which triggers a
    // potion against a boss (below 0.45) but not otherwise (0.3).
    const double hp = m.playerMaxHp > 0 ? double(m.playerHp) / m.playerMaxHp : 1.0;
    const Enemy* e = p.TargetEnemy();
    const bool boss = p.isBattle && e && e->bossFlg;
    // Against a boss a blow can take half the bar: drink before that can be the end.
    if (hp < (boss ? 0.45 : 0.3) && m.recoveryItemCount1 > 0 && d_.TryClick("UseRecoveryItem1")) return;
    if (!p.isBattle) return;
    for (int i = 0; i < 2; ++i) {
        const int no = m.defSkillNo[i];
        // A cure ignores the HP share; healing waits until it is below 0.6.
        if (((hp < 0.6 && Healing(no)) || Curing(no, p)) && m.playerSp >= SkillCost(no) &&
            d_.TryClick("DefSkillButton" + std::to_string(i + 1)))
            return;
    }
    // Stays at this value when no attack skill is set, which rules out the SP potion below. Skills
    // on cool-down still count: with costs 30 and 50, 40 SP drinks nothing even while the cheaper
    // one cools, but 20 SP does.
    int cheapest = 1 << 20;
    for (int i = 0; i < 3; ++i) {
        const int no = m.atkSkillNo[i];
        if (no <= 0) continue;
        cheapest = std::min(cheapest, SkillCost(no));
        const SkillCoolTime* cool = m.skills.atkSkillCoolTime[i];
        if (cool && cool->isCoolTime) continue;
        if (m.playerSp >= SkillCost(no) && d_.TryClick("AtkSkillButton" + std::to_string(i + 1))) return;
    }
    if (boss && cheapest < (1 << 20) && m.playerSp < cheapest && m.recoveryItemCount2 > 0)
        d_.TryClick("UseRecoveryItem2");
}

void StageRun::Measure(StageSceneManager& m, StageRecord& rec) {
    // A different scene manager brings its own HP and potion counts, so differences against the
    // old ones would mean nothing; start afresh.
    if (&m != last_) {
        last_ = &m;
        lastHp_ = m.playerHp;
        lastPotion_[0] = m.recoveryItemCount1;
        lastPotion_[1] = m.recoveryItemCount2;
        actionDamage_ = 0;
        return;
    }
    const StagePlayer& p = *m.stagePlayer;
    const Enemy* e = p.TargetEnemy();
    const bool boss = p.isBattle && e && e->bossFlg;
    if (boss) inBoss_ = true;
    // Clamped so that gaining a potion is not counted as a negative drink.
    const int hpDrink = std::max(0, lastPotion_[0] - m.recoveryItemCount1);
    rec.hpPotions += hpDrink;
    rec.spPotions += std::max(0, lastPotion_[1] - m.recoveryItemCount2);
    if (boss && hpDrink > 0) drank_ = true;
    lastPotion_[0] = m.recoveryItemCount1;
    lastPotion_[1] = m.recoveryItemCount2;

    // One enemy action: a single hit, or everything taken while an enemy skill plays.
    const int lost = std::max(0, lastHp_ - std::max(m.playerHp, 0));
    const bool skill = m.isEnemySkillNow || m.isEnemySubSkillNow;
    // Remembered because the target may be gone by the time the action is closed.
    if (lost > 0 && e) actionEnemy_ = e->enemyId;
    actionDamage_ += lost;
    // While a skill plays, losses only pile up. Losing 10, 15 and 5 of 100 HP over its frames
    // gives one share of 0.30 when the flags drop; outside a skill each frame's loss is judged
    // alone.
    if (!skill) {
        if (m.playerMaxHp > 0 && actionDamage_ > 0) {
            const double share = double(actionDamage_) / m.playerMaxHp;
            if (share > rec.worstHit) rec.worstHit = share, rec.worstHitEnemy = actionEnemy_;
        }
        actionDamage_ = 0;
    }
    lastHp_ = m.playerHp;
    if (boss && m.playerMaxHp > 0) lowHp_ = std::min(lowHp_, std::max(0, m.playerHp) / double(m.playerMaxHp));
}

void StageRun::ShootTalk(StageSceneManager& m, const std::string& task) {
    const bool open = m.talk.window->stageTalkWindow && m.talk.window->stageTalkWindow->activeInHierarchy();
    const bool printed =
        open && m.talk.window->stageTalkNextIcon && m.talk.window->stageTalkNextIcon->activeInHierarchy();
    // Shoots only when the next icon appears, not on each frame it stays; the icon has to vanish
    // before another page counts.
    if (printed && !talkShot_)
        d_.harness().Shot(shotsDir_ + "/" + task + "-" + std::to_string(++talkPages_) + ".png");
    talkShot_ = printed;
}

} // namespace rw::autoplay
