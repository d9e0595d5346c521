#pragma once
#include "core/master/Localization.h"
#include "core/master/MasterData.h"
#include "core/rules/CharacterStats.h"
#include "core/rules/OptionList.h"
#include "core/rules/OptionLottery.h"
#include "core/state/Singleton.h"

#include <functional>
#include <span>
#include <string>

namespace rw {

// What travels between scenes for the whole run (never saved), the progression rules the
// scenes share, and the entry point for texts, statistics, option draws and sounds.
class GameMasterManager : public Singleton<GameMasterManager> {
public:
    // The text and experience tables every scene uses; loaded once for the process by
    // MasterData, so they are reached here rather than copied.
    const Entity_LocalizeData& localizeData() const { return MasterData::LocalizeTexts(); }
    const Entity_LocalizeNameData& localizeNameData() const { return MasterData::LocalizeNames(); }
    const Entity_ExpData& expData() const { return MasterData::ExpTable(); }

    int townNo = 1;         // town the player stands in (1-based)
    int stageMode = 0;      // 0 story stage, 1 quest
    int stageNo = 1;        // story stage being played (1-based)
    int stageSubNo = 1;     // area of the stage or quest being played
    int waveCount = 0;      // area changes made in this run
    int waveMax = 0;        // areas of the story stage being played
    int waveTotalCoin = 0;  // coins gained in this run
    int waveTotalItem1 = 0; // items gained in this run with rarity 1-2
    int waveTotalItem2 = 0; // rarity 3-4
    int waveTotalItem3 = 0; // rarity 5-6
    int waveTotalItem4 = 0; // rarity 7
    int lastHp = -1;        // HP carried into the next area; <= 0 starts it at full HP
    int lastSp = -1;        // SP carried into the next area; <= 0 starts it at full SP
    bool lastPoison = false;
    int movieAdCount = 0; // rewarded-video offer counter
    int interAdCount = 0; // interstitial counter
    // The town built again in place after a language change: where the hero and the camera
    // stood, so the player sees the same screen (with the options open) in the new language.
    struct TownRebuild {
        bool pending = false;
        float playerX = 0.f, cameraX = 0.f;
    } townRebuild;

    // Start of a story stage run (stageNo is set by the caller first) or of a quest run.
    void ResetStage();
    void ResetQuest();
    void WaveCountForward() { waveCount += 1; }
    void CalWaveTotalCoin(int coin) { waveTotalCoin += coin; }
    void CalWaveTotalItem(int rareLv);

    // What clearing the current story stage opens: 0 = nothing.
    int GetOpenTownLv() const;
    int GetOpenRumorLv() const;
    // True for the last story stage (stages after it are extra stages).
    bool GetLastStage() const { return stageNo == 20; }

    // Quests: difficulty, names and the draws that turn a bought rumor into a quest.
    static int GetQuestLv(int questNo);
    static std::string GetQuestMapName(int questNo);
    static std::string GetQuestBossName(int questNo, int questBossNo);
    static int GetCreateQuestNo(int buyNo);
    static int GetCreateBossNo(int questNo);
    static int GetCreateWaveNum(int questNo);

    // Coins for a watched rewarded video, by the highest opened stage.
    static int MovieRewardCoinNum(int lv);
    // Weighted draw: index i with probability weightTable[i] / sum; -1 when all weights are 0.
    static int GetLotteryNo(std::span<const int> weightTable);

    // ---- Localisation: forwards to core/master -------------------------------------------
    // 0 when the device language is Japanese, 1 otherwise (read on every call).
    static int GetLocalizeCode() { return Localization::GetLocalizeCode(); }
    // The text of the key in the device language; a missing key gives the key itself.
    static std::string GetLocalizeText(const std::string& searchKey) {
        return Localization::GetLocalizeText(searchKey);
    }
    static std::string GetLocalizeName(const std::string& searchKey) {
        return Localization::GetLocalizeName(searchKey);
    }
    // ---- end of localisation ------------------------------------------------------------

    // ---- Statistics and option lottery: forwards to core/rules ---------------------------
    // The composed final values of the hero are HeroStatus::Compose (core/rules/HeroStatus.h).
    static int GetNextExp(int lv) { return CharacterStats::GetNextExp(lv); }
    static int GetPlayerMaxHp(int lv, int vitality, const OptionList& defOptionList) {
        return CharacterStats::GetPlayerMaxHp(lv, vitality, defOptionList);
    }
    static int GetPlayerMaxSp(int lv, int intellect, const OptionList& defOptionList) {
        return CharacterStats::GetPlayerMaxSp(lv, intellect, defOptionList);
    }
    static int GetPlayerBaseMinAtk(int lv, int strength, const OptionList& atkOptionList) {
        return CharacterStats::GetPlayerBaseMinAtk(lv, strength, atkOptionList);
    }
    static int GetPlayerBaseMaxAtk(int lv, int strength, const OptionList& atkOptionList) {
        return CharacterStats::GetPlayerBaseMaxAtk(lv, strength, atkOptionList);
    }
    static int GetPlayerBaseDef(int lv, int agility, int etcOption, const OptionList& defOptionList,
                                const OptionList& etcOptionList) {
        return CharacterStats::GetPlayerBaseDef(lv, agility, etcOption, defOptionList, etcOptionList);
    }
    static int GetPlayerBaseAvd(int lv, int agility) { return CharacterStats::GetPlayerBaseAvd(lv, agility); }
    static int GetPlayerRgPoison(int intellect, int etcOption, const OptionList& defOptionList,
                                 const OptionList& etcOptionList) {
        return CharacterStats::GetPlayerRgPoison(intellect, etcOption, defOptionList, etcOptionList);
    }
    static int GetPlayerRgParalysis(int intellect, int etcOption, const OptionList& defOptionList,
                                    const OptionList& etcOptionList) {
        return CharacterStats::GetPlayerRgParalysis(intellect, etcOption, defOptionList, etcOptionList);
    }
    static int GetPlayerRgFire(int intellect, int etcOption, const OptionList& etcOptionList) {
        return CharacterStats::GetPlayerRgFire(intellect, etcOption, etcOptionList);
    }
    static int GetPlayerRgThunder(int intellect, int etcOption, const OptionList& etcOptionList) {
        return CharacterStats::GetPlayerRgThunder(intellect, etcOption, etcOptionList);
    }
    static int GetPlayerRgWater(int intellect, int etcOption, const OptionList& etcOptionList) {
        return CharacterStats::GetPlayerRgWater(intellect, etcOption, etcOptionList);
    }
    static float GetBattleEndHpRecovery(const OptionList& equipList) {
        return CharacterStats::GetBattleEndHpRecovery(equipList);
    }
    static float GetBattleEndSpRecovery(const OptionList& equipList) {
        return CharacterStats::GetBattleEndSpRecovery(equipList);
    }
    static OptionList GetLotteryAtkOption(int rareLv) { return OptionLottery::GetLotteryAtkOption(rareLv); }
    static OptionList GetLotteryDefOption(int rareLv) { return OptionLottery::GetLotteryDefOption(rareLv); }
    static OptionList GetLotteryEtcOption(int rareLv) { return OptionLottery::GetLotteryEtcOption(rareLv); }
    // ---- end of statistics and option lottery -------------------------------------------

    // ---- Sounds by number: the shell's sound manager installs the handlers ---------------
    void RequestSE(int no);
    void RequestBGM(int no);
    using SoundHandler = std::function<void(int no)>;
    static void SetSoundHandlers(SoundHandler se, SoundHandler bgm);
    // ---- end of sounds ------------------------------------------------------------------

private:
    void ResetRun(int mode);
};

} // namespace rw
