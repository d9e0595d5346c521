#include "Campaign.h"

#include "Driver.h"
#include "StageRun.h"
#include "TownRoutine.h"

#include "core/master/MasterData.h"
#include "core/save/ItemData.h"
#include "core/save/QuestData.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "game/GameRegistry.h"
#include "map/MapSceneManager.h"
#include "platform/Harness.h"
#include "platform/Scene.h"

#include <algorithm>
#include <memory>

namespace rw::autoplay {

namespace {
// A task of the campaign: a story stage, or a rumor of a grade bought and its quest played.
struct Task {
    int stage = 0;      // story stage, or 0
    int rumorGrade = 0; // for a quest
};

// The quests come where their rumor is worth buying: grade 1 once its rematch bosses (those of
// stages 8, 10 and 16) can all be beaten, grade 2 (quests 2 and 3, drawn) after stage 18,
// grade 3 after stage 21, grade 4 after the last stage.
std::vector<Task> Schedule(int lastStage) {
    std::vector<Task> out;
    for (int s = 1; s <= lastStage; ++s) {
        out.push_back({s, 0});
        if (s == 16) out.push_back({0, 1});
        if (s == 18) out.push_back({0, 2}), out.push_back({0, 2});
        if (s == 21) out.push_back({0, 3});
        if (s == 25) out.push_back({0, 4});
    }
    return out;
}

QuestData HeldQuest() {
    return SaveData::GetClass<QuestData>(SaveKeys::QuestDataKey, QuestData{});
}

int BestEquippedRarity() {
    int best = 0;
    for (const ItemData& it : SaveData::GetList<ItemData>(SaveKeys::MyInventory, {}))
        if (it.isEquipped()) best = std::max(best, it.itemRareLv);
    return best;
}

void ChooseOnMap(Driver& d, const Task& t) {
    d.Click("MapMoveButton");
    d.UntilScene("MapScene", 5);
    if (t.stage == 0) {
        d.UntilButton("ShowRumorWindow", 5);
        d.Click("ShowRumorWindow");
        d.Click("RumorMoveDoneButton");
    } else {
        d.UntilButton("MapMoveDoneButton", 5);
        auto* map = Scene::Current().FindObjectOfType<MapSceneManager>();
        if (!map) throw Stuck("no map controller");
        for (int guard = 0; map->stageSelectNo != t.stage && guard < 40; ++guard)
            d.Click(map->stageSelectNo < t.stage ? "MapMovePageCursorButton1" : "MapMovePageCursorButton0");
        if (map->stageSelectNo != t.stage)
            throw Stuck("stage " + std::to_string(t.stage) + " not on the map");
        d.Click("MapMoveDoneButton");
    }
    d.UntilScene("StageScene", 5);
}

// From the clear or game-over screen back into the town.
void BackToTown(Driver& d, bool won) {
    if (won) {
        d.Click("GameClearOkButton");
        d.UntilScene("MapScene", 10);
        d.UntilButton("TownReturnButton", 5);
        d.Click("TownReturnButton");
    } else {
        d.Click("GameOverTownReturn");
    }
    d.UntilScene("HomeScene", 10);
}
} // namespace

bool Campaign::Run() {
    RegisterGame();
    AppOptions o;
    o.firstScene = "TitleScene";
    o.saveDir = opts_.saveDir;
    o.lang = opts_.lang;
    o.seed = opts_.seed;
    SaveData::ResetInstance();
    Harness h(o);
    Driver d(h);
    TownRoutine town(d, opts_.strategy);
    StageRun run(d, opts_.strategy, opts_.shotsDir);
    try {
        d.UntilButton("StartButton", 5);
        d.Click("StartButton");
        d.UntilScene("HomeScene", 5);
        d.Until([] { return SaveData::GetInt(SaveKeys::OpeningEvent) == 1; }, 90, "the opening");
        d.Frames(2);
        town.WaitOpen();
        town.ChooseHighSpeed();
        std::vector<Task> tasks = Schedule(opts_.lastStage);
        int reserve = 0; // coins kept back for a rumor that was too dear
        for (size_t i = 0; i < tasks.size(); ++i) {
            const Task t = tasks[i];
            StageRecord rec;
            rec.task = "S" + std::to_string(t.stage);
            rec.afterStage = SaveData::GetInt(SaveKeys::StageMaxNo) - 1;
            const int storyStage = t.stage ? t.stage : SaveData::GetInt(SaveKeys::StageMaxNo);
            if (t.stage == 0) {
                // Quests 2 and 3 share a grade: the second rumor is only bought if the first
                // draw did not already bring both.
                const int coinsBefore = SaveData::GetInt(SaveKeys::MyCoin);
                town.Prepare(storyStage, kRumorPrice[t.rumorGrade - 1]);
                auto clearedBefore = [&](int q) {
                    return std::any_of(rows_.begin(), rows_.end(), [&](const StageRecord& r) {
                        return r.cleared && r.task == "Q" + std::to_string(q);
                    });
                };
                bool bought = false;
                for (int tries = 0; tries < 4; ++tries) {
                    bought = town.BuyRumor(t.rumorGrade);
                    if (!bought || !clearedBefore(HeldQuest().questNo)) break;
                }
                if (!bought) {
                    // Too poor yet: saves for it through the next story stage and tries again.
                    const auto next = std::find_if(tasks.begin() + long(i) + 1, tasks.end(),
                                                   [](const Task& n) { return n.stage != 0; });
                    if (next == tasks.end()) {
                        failure_ = "rumor grade " + std::to_string(t.rumorGrade) + " never affordable";
                        return false;
                    }
                    reserve = kRumorPrice[t.rumorGrade - 1];
                    tasks.insert(next + 1, t);
                    continue;
                }
                reserve = 0;
                rec.coinsSpent = std::max(0, coinsBefore - SaveData::GetInt(SaveKeys::MyCoin));
                rec.task = "Q" + std::to_string(HeldQuest().questNo);
                if (clearedBefore(HeldQuest().questNo)) rec.task += "again";
            }
            bool won = false;
            const int limit = t.stage ? opts_.maxAttempts : opts_.maxQuestAttempts;
            while (!won && rec.attempts < limit) {
                if (rec.attempts > 0 || t.stage != 0) rec.coinsSpent += town.Prepare(storyStage, reserve);
                if (rec.attempts == 0) {
                    rec.levelIn = SaveData::GetInt(SaveKeys::PlayerLv);
                    rec.coinsIn = SaveData::GetInt(SaveKeys::MyCoin);
                    rec.potionsHeld = SaveData::GetInt(SaveKeys::RecoveryItem1);
                }
                rec.bestRarity = BestEquippedRarity();
                ++rec.attempts;
                const double start = d.Seconds();
                ChooseOnMap(d, t);
                won = run.Play(rec, rec.task);
                rec.seconds += d.Seconds() - start;
                BackToTown(d, won);
            }
            rec.cleared = won;
            rec.levelOut = SaveData::GetInt(SaveKeys::PlayerLv);
            rec.coinsOut = SaveData::GetInt(SaveKeys::MyCoin);
            rows_.push_back(rec);
            if (!won) {
                // A lost quest is given up (the next rumor replaces it); the story cannot go on.
                if (failure_.empty())
                    failure_ = rec.task + " not won in " + std::to_string(rec.attempts) + " attempts";
                if (t.stage) return false;
            }
        }
    } catch (const Stuck& e) {
        failure_ = e.what();
        return false;
    }
    return failure_.empty();
}

} // namespace rw::autoplay
