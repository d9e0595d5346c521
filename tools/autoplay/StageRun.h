#pragma once
#include "Driver.h"
#include "StageRecord.h"
#include "Strategy.h"

namespace rw {
class StageSceneManager;
}

namespace rw::autoplay {

// One attempt at a stage or quest, from its first area to the clear or the game over: holds
// slash, closes the level-up windows with the points allotted, and (sensible) fires skills as
// they come off cool-down and drinks when low. Measures into the record as it goes.
class StageRun {
public:
    StageRun(Driver& d, Strategy s) : d_(d), strategy_(s) {}

    // In the stage scene: plays to the end and leaves the clear or game-over screen in the
    // state it was; true when the stage was won.
    bool Play(StageRecord& rec);

private:
    void AllotAndClose(StageSceneManager& m);
    void Act(StageSceneManager& m);
    void Measure(StageSceneManager& m, StageRecord& rec);

    Driver& d_;
    Strategy strategy_;
    // Measurement carried between frames of one scene visit.
    const StageSceneManager* last_ = nullptr;
    int lastHp_ = 0, lastPotion_[2] = {};
    int actionDamage_ = 0, actionEnemy_ = 0;
    bool inBoss_ = false;
    double lowHp_ = 1.0;
    bool drank_ = false;
};

} // namespace rw::autoplay
