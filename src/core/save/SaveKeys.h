#pragma once
#include "core/save/SaveData.h"

namespace rw::SaveKeys {

// Integer keys with the default every reader passes. A new game is an empty store.
inline constexpr SaveIntKey Sound{"SOUND", 0};   // 0 sound on, 1 muted
inline constexpr SaveIntKey Speed{"SPEED", 0};   // 0 normal, 1 high speed
inline constexpr SaveIntKey MyCoin{"MYCOIN", 0}; // 0..50000
inline constexpr SaveIntKey PlayerLv{"PLAYERLV", 1};
inline constexpr SaveIntKey PlayerExp{"PLAYEREXP", 0};
inline constexpr SaveIntKey StatusPoint{"STATUSPOINT", 0};
inline constexpr SaveIntKey StatusStr{"STATUSSTR", 5};
inline constexpr SaveIntKey StatusVit{"STATUSVIT", 5};
inline constexpr SaveIntKey StatusAgi{"STATUSAGI", 5};
inline constexpr SaveIntKey StatusInt{"STATUSINT", 5};
inline constexpr SaveIntKey RecoveryItem1{"RECOVERYITEM1", 0}; // HP potions, 0..10
inline constexpr SaveIntKey RecoveryItem2{"RECOVERYITEM2", 0}; // SP potions, 0..10
inline constexpr SaveIntKey TownLv{"TOWNLV", 1};               // towns open, 1..4
inline constexpr SaveIntKey RumorLv{"RUMORLV", 1};             // 1..4
inline constexpr SaveIntKey StageMaxNo{"STAGEMAXNO", 1};       // highest story stage open
inline constexpr SaveIntKey LastStageNo{"LASTSTAGENO", 1};     // stage last chosen on the map
inline constexpr SaveIntKey OpeningEvent{"OPENINGEVENT", 0};   // 1 = opening event done

// Record keys. Their defaults: an empty list, CollectionData{} and QuestData{}.
inline constexpr const char* MyInventory = "MYINVENTORY";   // list of ItemData, at most 32
inline constexpr const char* MyItemBox = "MYITEMBOX";       // list of ItemData, at most 64
inline constexpr const char* MyCollection = "MYCOLLECTION"; // CollectionData
inline constexpr const char* QuestDataKey = "QUESTDATA";    // QuestData

inline constexpr int kInventoryCapacity = 32;
inline constexpr int kItemBoxCapacity = 64;
inline constexpr int kMaxCoin = 50000;
// The other ranges a stored value is held to (SaveSanitizer).
inline constexpr int kMaxPotions = 10;
inline constexpr int kTownCount = 4;
inline constexpr int kRumorLevels = 4;
inline constexpr int kStageCount = 25; // STAGEMAXNO reaches kStageCount + 1 once the last is cleared
inline constexpr int kMaxLevel = 99;
inline constexpr int kBaseStatus = 5;     // each statistic of a new hero
inline constexpr int kPointsPerLevel = 5; // status points each level past the first gives
inline constexpr int kQuestKinds = 5;
inline constexpr int kMaxQuestWaves = 6;
inline constexpr int kMaxQuestBosses = 3;

} // namespace rw::SaveKeys
