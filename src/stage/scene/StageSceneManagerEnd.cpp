// End of a stage visit: game over, clear bookkeeping and screen, the ending talk, adverts on
// the result screens and the quit-to-map window.
#include "ads/AdManager.h"
#include "ads/MovieAdManager.h"
#include "core/master/MasterData.h"
#include "core/rules/CoinRules.h"
#include "core/save/QuestData.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/AudioManager.h"
#include "shell/FadeManager.h"
#include "shell/SoundNo.h"
#include "stage/effects/StateIcon.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include "stage/window/GameClearWindow.h"
#include "stage/window/GameOverWindow.h"
#include "stage/window/QuitWindow.h"
#include "stage/window/StageTalkWindow.h"
#include <optional>

namespace rw {

// Takes the player out of a stage by defeat, by victory or through the quit window. On defeat,
// CheckPlayerLose latches the game-over flag and a delayed ShowGameOver saves and opens its
// window. On victory, BeforeGameClear records progress, builds the pop-up text and moves on to the
// result window, with a talk in between after the last stage. Both result screens step a shared
// interstitial counter and may offer a rewarded video. The exits share isFade, so once one has
// begun a scene load, later presses are dropped.
void StageSceneManager::CheckPlayerLose() {
    StagePlayer* p = stagePlayer;
    // A death during an attack or skill is held back until both flags are down, so this check has
    // to be called again afterwards. Once isGameOver is set, further calls do nothing.
    if (!p || p->isGameOver || p->isAttack || p->isSkillNow || !p->isDead) return;
    p->isGameOver = true;
    if (p->poisonIcon) p->poisonIcon->HideIcon();
    if (p->paralysisIcon) p->paralysisIcon->HideIcon();
    HidePlayerSkillName();
    HideSkillCutin();
    ResetSkillCoolTime();
    p->StartDownAnim();
    if (auto* audio = AudioManager::Instance()) audio->StopBGM();
    GameMasterManager::Instance()->RequestSE(SeNo::GameOver);
    Invoke("ShowGameOver", 1.5f);
}

void StageSceneManager::ShowGameOver() {
    SaveData::Save();
    ReadyMovieAd1();
    ReadyInterAd();
    if (endScreens.gameOver) endScreens.gameOver->Open();
}

void StageSceneManager::LeaveStage(const char* sceneName) {
    if (isFade) return;
    isFade = true;
    if (auto* fader = FadeManager::Instance()) fader->LoadScene(sceneName, 0.5f);
    GameMasterManager::Instance()->RequestSE(SeNo::Tap2);
}

void StageSceneManager::OnGameOverTownReturn() {
    LeaveStage("HomeScene");
}
void StageSceneManager::OnGameOverMapReturn() {
    LeaveStage("MapScene");
}
void StageSceneManager::OnGameClearOkButton() {
    LeaveStage("MapScene");
}

void StageSceneManager::BeforeGameClear() {
    // CheckStageClear only ever raises these flags, so they are lowered first. CreatePopUpMessage
    // then reads them, which fixes the order of the three steps.
    isPopUpTownLv = isPopUpRumorLv = isPopUpLastStage = false;
    CheckStageClear();
    CreatePopUpMessage();
    Invoke(GameMasterManager::Instance()->GetLastStage() ? "ShowStageTalk" : "ShowGameClear", 1.f);
}

void StageSceneManager::CheckStageClear() {
    auto* gm = GameMasterManager::Instance();
    if (gm->stageMode == 0) {
        // The save holds the stage after the highest one cleared. Clearing stage 7 stores 8, while
        // replaying stage 2 gives 3 and leaves a saved 8 alone.
        int n = gm->stageNo + 1;
        if (n > SaveData::GetInt(SaveKeys::StageMaxNo)) SaveData::SetInt(SaveKeys::StageMaxNo, n);
        // A level of 0 means this stage opens nothing. The pop-up flag is tied to a real rise over
        // the saved level, so a replay does not announce it again.
        int t = gm->GetOpenTownLv();
        if (t != 0 && t > SaveData::GetInt(SaveKeys::TownLv)) {
            SaveData::SetInt(SaveKeys::TownLv, t);
            isPopUpTownLv = true;
        }
        int r = gm->GetOpenRumorLv();
        if (r != 0 && r > SaveData::GetInt(SaveKeys::RumorLv)) {
            SaveData::SetInt(SaveKeys::RumorLv, r);
            isPopUpRumorLv = true;
            // Set only inside the rumor branch, so the last-stage line needs a rise in rumor level
            // as well as the last stage.
            isPopUpLastStage = gm->GetLastStage();
        }
    } else if (gm->stageMode == 1) {
        // The whole record is read, changed and written back so that its other fields survive the
        // reset of questNo.
        QuestData q = SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{});
        q.questNo = 0;
        SaveData::SetClass(SaveKeys::QuestDataKey, q);
    }
    SaveData::Save();
}

void StageSceneManager::CreatePopUpMessage() {
    // Past this return at least one line is appended, so the text is not empty and cutting its
    // last character below is valid.
    if (!isPopUpTownLv && !isPopUpRumorLv && !isPopUpLastStage) return;
    auto* gm = GameMasterManager::Instance();
    popUpMessage.clear();
    if (isPopUpLastStage) popUpMessage += gm->GetLocalizeText("Word025") + "\n";
    if (isPopUpTownLv) popUpMessage += gm->GetLocalizeText("Word023") + "\n";
    if (isPopUpRumorLv) popUpMessage += gm->GetLocalizeText("Word024") + "\n";
    // The label leaves out the last line break so the lines sit centred in the window.
    if (endScreens.gameClear)
        endScreens.gameClear->SetPopUpText(popUpMessage.substr(0, popUpMessage.size() - 1));
}

void StageSceneManager::ShowStageTalk() {
    // The talk is optional, but the chain to the result window must go on without it.
    if (!talk.window) return Invoke("ShowGameClear", 1.f);
    // The talk may close after this controller is gone, so the callback holds a weak handle and
    // does nothing in that case.
    auto weak = weakAs(this);
    talk.window->Open(MasterData::EventTalk(1, GameMasterManager::Instance()->GetLocalizeCode()), [weak] {
        if (auto* s = weak.get()) s->Invoke("ShowGameClear", 1.f);
    });
}

void StageSceneManager::ShowGameClear() {
    auto* gm = GameMasterManager::Instance();
    if (auto* audio = AudioManager::Instance()) audio->StopBGM();
    gm->RequestSE(SeNo::GameResult);
    ReadyInterAd();
    if (!endScreens.gameClear) return;
    const int items[4] = {gm->waveTotalItem1, gm->waveTotalItem2, gm->waveTotalItem3, gm->waveTotalItem4};
    auto weak = weakAs(this);
    // The third argument repeats the test that CreatePopUpMessage used to decide whether there is
    // text. The video offer waits for the window's callback instead of being made here.
    endScreens.gameClear->Open(gm->waveTotalCoin, items, isPopUpTownLv || isPopUpRumorLv || isPopUpLastStage,
                               [weak] {
                                   if (auto* s = weak.get()) s->ReadyMovieAd2();
                               });
}

void StageSceneManager::ReadyInterAd() {
    auto* gm = GameMasterManager::Instance();
    // The count lives in the game master and is stepped by both result screens. From 0, the first
    // two calls store 1 and 2, the third requests an advert and stores 3, and the fourth shows it
    // and returns to 0. The count moves even without an AdManager.
    int n = gm->interAdCount + 1;
    if (n == 3) {
        if (auto* ads = AdManager::Instance()) ads->RequestInterstitial();
        gm->interAdCount = 3;
    } else if (n >= 4) {
        if (auto* ads = AdManager::Instance()) ads->showInterstitial();
        gm->interAdCount = 0;
    } else {
        gm->interAdCount = n;
    }
}

std::optional<int> StageSceneManager::MovieAdCoins() const {
    auto* movie = MovieAdManager::Instance();
    // An empty result means no video can be played now, which callers treat as no offer.
    if (!movie || !movie->CanPlay()) return std::nullopt;
    return GameMasterManager::Instance()->MovieRewardCoinNum(SaveData::GetInt(SaveKeys::StageMaxNo));
}

void StageSceneManager::ReadyMovieAd1() {
    auto coins = MovieAdCoins();
    if (coins && endScreens.gameOver) endScreens.gameOver->OfferMovieAd(*coins);
}

void StageSceneManager::ReadyMovieAd2() {
    auto* gm = GameMasterManager::Instance();
    // A roll of 25 or less offers at once and clears the count. Otherwise misses add up: three
    // take it from 0 to 3, and a fourth makes n 4, which forces the offer and resets the count.
    // This happens before availability is asked, so an unplayable video still uses up the turn.
    bool offer = Random::Range(1, 100) <= 25;
    if (offer) {
        gm->movieAdCount = 0;
    } else {
        int n = gm->movieAdCount + 1;
        gm->movieAdCount = n >= 4 ? 0 : n;
        offer = n >= 4;
    }
    auto coins = offer ? MovieAdCoins() : std::nullopt;
    if (coins && endScreens.gameClear) endScreens.gameClear->OfferMovieAd(*coins);
}

void StageSceneManager::OnMovieAdButton1() {
    auto* movie = MovieAdManager::Instance();
    // Both result screens' buttons end up here and share isCheckAd, which is set before Play so
    // that a second press cannot start another video.
    if (isCheckAd || !movie || !movie->CanPlay()) return;
    isCheckAd = true;
    auto weak = weakAs(this);
    auto failed = [weak] {
        if (auto* s = weak.get()) s->OnWatchFailed();
    };
    movie->Play(
        [weak] {
            if (auto* s = weak.get()) s->OnWatchFinished();
        },
        failed, failed);
}

void StageSceneManager::OnMovieAdButton2() {
    OnMovieAdButton1();
}

void StageSceneManager::OnWatchFinished() {
    int coins = GameMasterManager::Instance()->MovieRewardCoinNum(SaveData::GetInt(SaveKeys::StageMaxNo));
    coinValue = CoinRules::AfterGain(coinValue, coins);
    SaveData::SetInt(SaveKeys::MyCoin, coinValue);
    SaveData::Save();
    // The callback does not know which result screen started the video, so the offer is hidden on
    // both.
    if (endScreens.gameOver) endScreens.gameOver->HideMovieAd();
    if (endScreens.gameClear) endScreens.gameClear->HideMovieAd();
}

void StageSceneManager::OnWatchFailed() {}

void StageSceneManager::OnMapBackButton() {
    if (isFade || isQuitWindow) return;
    isQuitWindow = true;
    // Game time stops while the question is open, so each answer has to set the scale back to 1.
    Time::timeScale = 0.f;
    if (endScreens.quit) endScreens.quit->Open();
}

void StageSceneManager::StageModalNoButton() {
    if (isFade || !isQuitWindow) return;
    isQuitWindow = false;
    Time::timeScale = 1.f;
    if (endScreens.quit) endScreens.quit->Close();
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StageSceneManager::StageModalYesButton() {
    if (isFade) return;
    isFade = true;
    // The time scale does not belong to this object, so the 0 set on opening is undone before the
    // scene change.
    Time::timeScale = 1.f;
    if (auto* fader = FadeManager::Instance()) fader->LoadScene("MapScene", 0.5f);
    GameMasterManager::Instance()->RequestSE(SeNo::Tap2);
}

} // namespace rw
