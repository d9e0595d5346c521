#pragma once
#include "Driver.h"
#include "Strategy.h"

namespace rw {
class HomeSceneManager;
}

namespace rw::autoplay {

// The rumor shop's prices by grade, as the town sets them (HomeSceneManager).
inline constexpr int kRumorPrice[4] = {500, 2500, 4000, 6500};

// The player's round in the first town between two stages: points, gear, junk sold,
// provisions and rumors, all through the town's windows and walking to the shopkeepers.
class TownRoutine {
public:
    TownRoutine(Driver& d, Strategy s) : d_(d), strategy_(s) {}

    // In the town after it opened: allots the free points, equips the best carried gear,
    // sells the rest and (sensible) buys potions, keeping `reserve` coins. Returns coins spent.
    int Prepare(int stageNo, int reserve);
    // Buys a rumor of that grade (1..4) and accepts the drawn quest; false when unaffordable.
    bool BuyRumor(int grade);
    // Waits until the town's opening talk and fades are over and its buttons answer.
    void WaitOpen();
    // Turns on the hero's high running speed in the options (a player's first choice).
    void ChooseHighSpeed();

private:
    HomeSceneManager& Town();
    void AllotPoints();
    void EquipBestAndSell();
    void BuyPotions(int stageNo, int reserve);
    void Buy(int item, int count);
    // Walks to the townsperson with that talk number and talks until his window opens.
    void TalkTo(int talkNo, const std::string& opens);

    Driver& d_;
    Strategy strategy_;
};

} // namespace rw::autoplay
