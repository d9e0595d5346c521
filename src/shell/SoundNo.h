#pragma once

// Request numbers of the sound manager's tables (AudioManager.cpp: effect n plays kSeTable[n],
// music n kBgmTable[n]). Scenes request sounds by these names, never by bare numbers.
namespace rw::SeNo {

inline constexpr int Tap1 = 0;         // "tap1"
inline constexpr int Tap2 = 1;         // "tap2"
inline constexpr int Tap3 = 2;         // "tap3"
inline constexpr int Tap4 = 3;         // "tap4"
inline constexpr int Cancel = 4;       // "cancel"
inline constexpr int GameResult = 5;   // "gameresult"
inline constexpr int GameOver = 6;     // "gameover"
inline constexpr int CoinGet = 7;      // "coinget"
inline constexpr int ItemGet = 8;      // "itemget"
inline constexpr int RareItemGet = 9;  // "rareitemget"
inline constexpr int ItemUse = 10;     // "itemuse"
inline constexpr int Recovery = 11;    // "recovery"
inline constexpr int LvUp = 12;        // "lvup"
inline constexpr int Slash1 = 13;      // "slash1"
inline constexpr int Slash2 = 14;      // "slash2"
inline constexpr int Slash3 = 15;      // "slash3"
inline constexpr int Slash4 = 16;      // "slash4"
inline constexpr int Slash5 = 17;      // "slash5"
inline constexpr int SmallAttack = 18; // "smallattack"
inline constexpr int BigAttack1 = 19;  // "bigattack1"
inline constexpr int BigAttack2 = 20;  // "bigattack2"
inline constexpr int BigAttack3 = 21;  // "bigattack3"
inline constexpr int BigAttack4 = 22;  // "bigattack4"
inline constexpr int Finish = 23;      // "finish"
inline constexpr int Fire1 = 24;       // "fire1"
inline constexpr int Fire2 = 25;       // "fire2"
inline constexpr int Thunder1 = 26;    // "thunder1"
inline constexpr int Water1 = 27;      // "water1"
inline constexpr int Water2 = 28;      // "water2"
inline constexpr int Wind1 = 29;       // "wind1"
inline constexpr int Wind2 = 30;       // "wind2"
inline constexpr int Ice1 = 31;        // "ice1"
inline constexpr int Ice2 = 32;        // "ice2"
inline constexpr int Poison = 33;      // "poison"
inline constexpr int Talk = 34;        // "talk"
inline constexpr int kCount = 35;

} // namespace rw::SeNo

namespace rw::BgmNo {

inline constexpr int StageBgm1 = 0; // "stagebgm1"
inline constexpr int StageBgm2 = 1; // "stagebgm2"
inline constexpr int TownBgm = 2;   // "townbgm"
inline constexpr int BossBgm1 = 3;  // "bossbgm1"
inline constexpr int BossBgm2 = 4;  // "bossbgm2"
inline constexpr int BossBgm3 = 5;  // "bossbgm3"
inline constexpr int kCount = 6;

} // namespace rw::BgmNo
