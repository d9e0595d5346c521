/*
 * Holds the counters of one stage or quest run and the fixed rules around it. A reset puts the
 * counters back to their start, while the unlock getters depend only on stageNo, which no reset
 * touches. A bought number is turned into a quest number, and that number selects the boss and
 * wave draws, the level and the localized names. Sound requests go to two handlers shared by the
 * whole process.
 */
#include "core/state/GameMasterManager.h"

#include "core/rules/WeightedLottery.h"
#include "platform/Random.h"

#include <array>

namespace rw {

namespace {

// Both stay empty until SetSoundHandlers is called.
GameMasterManager::SoundHandler seHandler;
GameMasterManager::SoundHandler bgmHandler;

// 7 gives 007 and 68 gives 068. Longer numbers skip the fill, because 3 - s.size() is unsigned and
// would wrap round to a huge count.
std::string Pad3(int n) {
    std::string s = std::to_string(n);
    return s.size() < 3 ? std::string(3 - s.size(), '0') + s : s;
}

} // namespace

void GameMasterManager::ResetRun(int mode) {
    stageMode = mode;
    waveTotalCoin = 0;
    waveTotalItem1 = waveTotalItem2 = waveTotalItem3 = waveTotalItem4 = 0;
    waveCount = 0;
    waveMax = 0;
    lastPoison = false;
    lastHp = lastSp = -1;
    stageSubNo = 1;
}

void GameMasterManager::ResetStage() {
    ResetRun(0);
}

void GameMasterManager::ResetQuest() {
    ResetRun(1);
}

// Rarity 7 has a counter of its own; a value outside 1 to 7 is not counted.
void GameMasterManager::CalWaveTotalItem(int rareLv) {
    if (rareLv == 1 || rareLv == 2)
        waveTotalItem1 += 1;
    else if (rareLv == 3 || rareLv == 4)
        waveTotalItem2 += 1;
    else if (rareLv == 5 || rareLv == 6)
        waveTotalItem3 += 1;
    else if (rareLv == 7)
        waveTotalItem4 += 1;
}

int GameMasterManager::GetOpenTownLv() const {
    switch (stageNo) {
    case 4:
        return 2;
    case 10:
        return 3;
    case 14:
        return 4;
    default:
        return 0;
    }
}

int GameMasterManager::GetOpenRumorLv() const {
    switch (stageNo) {
    case 18:
        return 2;
    case 20:
        return 3;
    case 25:
        return 4;
    default:
        return 0;
    }
}

int GameMasterManager::GetQuestLv(int questNo) {
    switch (questNo) {
    case 1:
        return 3;
    case 2:
    case 3:
        return 5;
    case 4:
    case 5:
        return 7;
    default:
        return 1;
    }
}

std::string GameMasterManager::GetQuestMapName(int questNo) {
    if (questNo < 1 || questNo > 5) return "";
    return GetLocalizeName("QuestStage" + Pad3(questNo));
}

std::string GameMasterManager::GetQuestBossName(int questNo, int questBossNo) {
    // Enemy numbers of each quest kind's bosses; 0 = no such boss.
    static constexpr std::array<std::array<int, 3>, 5> kBosses{{
        {20, 40, 26},
        {41, 57, 0},
        {39, 0, 0},
        {42, 45, 46},
        {68, 69, 70},
    }};
    // Both numbers are 1-based and must be checked before they index the table. Quest 2 with boss
    // 2 reads kBosses[1][1], 57, and looks up Enemy057.
    if (questNo < 1 || questNo > 5 || questBossNo < 1 || questBossNo > 3) return "";
    int enemyNo = kBosses[questNo - 1][questBossNo - 1];
    if (enemyNo == 0) return "";
    return GetLocalizeName("Enemy" + Pad3(enemyNo));
}

int GameMasterManager::GetCreateQuestNo(int buyNo) {
    switch (buyNo) {
    case 1:
        return 1;
    case 2:
        // Draws from 0 to 48 give quest 3, the rest quest 2.
        return Random::Range(0, 99) < 49 ? 3 : 2;
    case 3:
        return 4;
    case 4:
        return 5;
    default:
        return 1;
    }
}

// The upper bounds match the filled entries of each kBosses row; a higher one would draw a boss
// whose name is empty.
int GameMasterManager::GetCreateBossNo(int questNo) {
    switch (questNo) {
    case 1:
    case 4:
    case 5:
        return Random::Range(1, 3);
    case 2:
        return Random::Range(1, 2);
    default:
        return 1;
    }
}

int GameMasterManager::GetCreateWaveNum(int questNo) {
    switch (questNo) {
    case 1:
        return 3;
    case 2:
    case 3:
    case 5:
        return Random::Range(3, 5);
    case 4:
        // 6 equals kMaxQuestWaves, to which SaveSanitizer clamps a stored quest, so the two must
        // change together.
        return Random::Range(4, 6);
    default:
        return 1;
    }
}

int GameMasterManager::MovieRewardCoinNum(int lv) {
    // The limits rise, so the first match decides: 9 gives 300, 10 gives 500, 20 gives 1000.
    if (lv <= 9) return 300;
    if (lv <= 13) return 500;
    if (lv <= 19) return 700;
    return 1000;
}

int GameMasterManager::GetLotteryNo(std::span<const int> weightTable) {
    return WeightedLottery::GetLotteryNo(weightTable);
}

void GameMasterManager::RequestSE(int no) {
    // Calling an empty std::function throws, so a request without a handler is dropped.
    if (seHandler) seHandler(no);
}

void GameMasterManager::RequestBGM(int no) {
    if (bgmHandler) bgmHandler(no);
}

// Replaces both handlers at once. One that captures an object must be replaced before that object
// is destroyed.
void GameMasterManager::SetSoundHandlers(SoundHandler se, SoundHandler bgm) {
    seHandler = std::move(se);
    bgmHandler = std::move(bgm);
}

} // namespace rw
