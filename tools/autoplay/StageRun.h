#pragma once
#include "Driver.h"
#include "StageRecord.h"
#include "Strategy.h"

#include <string>

namespace rw {
class StageSceneManager;
}

namespace rw::autoplay {

// One attempt at a stage or quest, from its first area to the clear or the game over: holds
// slash, closes the level-up windows with the points allotted, and (sensible) fires skills as
// they come off cool-down and drinks when low. Measures into the record as it goes.
class StageRun {
public:
    // shotsDir: when set, every page of a story talk is shot once printed (<task>-<page>.png).
    StageRun(Driver& d, Strategy s, std::string shotsDir = {})
        : d_(d), strategy_(s), shotsDir_(std::move(shotsDir)) {}

    // In the stage scene: plays to the end and leaves the clear or game-over screen in the
    // state it was; true when the stage was won.
    bool Play(StageRecord& rec, const std::string& task);

private:
    void AllotAndClose(StageSceneManager& m);
    void Act(StageSceneManager& m);
    void Measure(StageSceneManager& m, StageRecord& rec);
    void ShootTalk(StageSceneManager& m, const std::string& task);

    Driver& d_;
    Strategy strategy_;
    std::string shotsDir_;
    int talkPages_ = 0;
    bool talkShot_ = false;
    // Measurement carried between frames of one scene visit.
    const StageSceneManager* last_ = nullptr;
    int lastHp_ = 0, lastPotion_[2] = {};
    int actionDamage_ = 0, actionEnemy_ = 0;
    bool inBoss_ = false;
    double lowHp_ = 1.0;
    bool drank_ = false;
};

} // namespace rw::autoplay
