#pragma once
#include "StageRecord.h"
#include "Strategy.h"

#include <string>
#include <vector>

namespace rw::autoplay {

// A new save played from the title through the story stages and the quests, the quests at
// the point where the rumor for them is worth buying. The rows are kept as they finish, so a
// stuck campaign still reports what came before.
class Campaign {
public:
    struct Options {
        Strategy strategy = Strategy::Sensible;
        unsigned seed = 1;
        int lastStage = 25;       // story stages 1..lastStage and the quests scheduled before
        int maxAttempts = 12;     // per story stage, then the campaign stops there
        int maxQuestAttempts = 6; // per quest, then the quest is given up and the story goes on
        std::string saveDir;      // a fresh directory for this campaign's save
        std::string lang = "en";  // "en" or "ja"
        std::string shotsDir;     // when set, a shot of every story talk page after a clear
    };

    explicit Campaign(Options o) : opts_(std::move(o)) {}
    // Plays everything; false when the game got stuck or a task was never won (see failure()).
    bool Run();
    const std::vector<StageRecord>& rows() const { return rows_; }
    const std::string& failure() const { return failure_; }

private:
    Options opts_;
    std::vector<StageRecord> rows_;
    std::string failure_;
};

} // namespace rw::autoplay
