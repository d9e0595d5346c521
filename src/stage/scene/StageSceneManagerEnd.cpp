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
#include "platform/Tweens.h"
#include "platform/Typewriter.h"
#include "platform/ui/Text.h"
#include "shell/AudioManager.h"
#include "shell/FadeManager.h"
#include "shell/SoundNo.h"
#include "stage/effects/StateIcon.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include <algorithm>

namespace rw {

namespace {
void Pulse(GameObject* window) {
    if (!window) return;
    Sequence::Create(window)
        ->Append(tween::Scale(window, {1.25f, 1.25f}, 0.2f))
        ->Append(tween::Scale(window, {1.f, 1.f}, 0.2f));
}
} // namespace

void StageSceneManager::CheckPlayerLose() {
    StagePlayer* p = stagePlayer;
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
    if (endScreens.gameOverPanel) endScreens.gameOverPanel->SetActive(true);
    Pulse(endScreens.gameOverWindow);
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
    isPopUpTownLv = isPopUpRumorLv = isPopUpLastStage = false;
    CheckStageClear();
    CreatePopUpMessage();
    Invoke(GameMasterManager::Instance()->GetLastStage() ? "ShowStageTalk" : "ShowGameClear", 1.f);
}

void StageSceneManager::CheckStageClear() {
    auto* gm = GameMasterManager::Instance();
    if (gm->stageMode == 0) {
        int n = gm->stageNo + 1;
        if (n > SaveData::GetInt(SaveKeys::StageMaxNo)) SaveData::SetInt(SaveKeys::StageMaxNo, n);
        int t = gm->GetOpenTownLv();
        if (t != 0 && t > SaveData::GetInt(SaveKeys::TownLv)) {
            SaveData::SetInt(SaveKeys::TownLv, t);
            isPopUpTownLv = true;
        }
        int r = gm->GetOpenRumorLv();
        if (r != 0 && r > SaveData::GetInt(SaveKeys::RumorLv)) {
            SaveData::SetInt(SaveKeys::RumorLv, r);
            isPopUpRumorLv = true;
            isPopUpLastStage = gm->GetLastStage();
        }
    } else if (gm->stageMode == 1) {
        QuestData q = SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{});
        q.questNo = 0;
        SaveData::SetClass(SaveKeys::QuestDataKey, q);
    }
    SaveData::Save();
}

void StageSceneManager::CreatePopUpMessage() {
    if (!isPopUpTownLv && !isPopUpRumorLv && !isPopUpLastStage) return;
    auto* gm = GameMasterManager::Instance();
    popUpMessage.clear();
    if (isPopUpLastStage) popUpMessage += gm->GetLocalizeText("Word025") + "\n";
    if (isPopUpTownLv) popUpMessage += gm->GetLocalizeText("Word023") + "\n";
    if (isPopUpRumorLv) popUpMessage += gm->GetLocalizeText("Word024") + "\n";
    // The label leaves out the last line break so the lines sit centred in the window.
    if (endScreens.popUpText) endScreens.popUpText->SetText(popUpMessage.substr(0, popUpMessage.size() - 1));
}

void StageSceneManager::HookStageTalk() {
    if (!talk.stageTalkPrinter) return;
    auto weak = weakAs(this);
    talk.stageTalkPrinter->onTextPrinted.AddListener([weak] {
        if (auto* s = weak.get()) s->StageTalkEnd();
    });
    talk.stageTalkPrinter->onCharacterPrinted.AddListener([weak](const std::string&) {
        if (auto* s = weak.get()) s->StageTalkPrinted();
    });
}

void StageSceneManager::ShowStageTalk() {
    if (talk.stageTalkText) talk.stageTalkText->SetText("");
    stageTalkList.clear();
    if (talk.stageTalkWindow) talk.stageTalkWindow->SetActive(true);
    std::string talk = MasterData::EventTalk(1, GameMasterManager::Instance()->GetLocalizeCode());
    size_t start = 0;
    while (true) {
        size_t bar = talk.find('|', start);
        stageTalkList.push_back(
            talk.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    StageNextTalk();
}

void StageSceneManager::StageTalkStart() {
    if (talk.stageTalkNextIcon) talk.stageTalkNextIcon->SetActive(false);
}

void StageSceneManager::StageTalkEnd() {
    if (talk.stageTalkNextIcon) talk.stageTalkNextIcon->SetActive(true);
    Invoke("StageNextTalk", 1.5f);
}

void StageSceneManager::StageTalkPrinted() {
    GameMasterManager::Instance()->RequestSE(SeNo::Talk);
}

void StageSceneManager::StageNextTalk() {
    if (!stageTalkList.empty()) {
        std::string line = stageTalkList.front();
        stageTalkList.erase(stageTalkList.begin());
        StageTalkStart();
        if (talk.stageTalkPrinter)
            talk.stageTalkPrinter->Play(line);
        else
            StageTalkEnd();
        return;
    }
    if (talk.stageTalkWindow) talk.stageTalkWindow->SetActive(false);
    Invoke("ShowGameClear", 1.f);
}

void StageSceneManager::ShowGameClear() {
    auto* gm = GameMasterManager::Instance();
    if (auto* audio = AudioManager::Instance()) audio->StopBGM();
    gm->RequestSE(SeNo::GameResult);
    ReadyInterAd();
    std::string total = std::to_string(gm->waveTotalCoin);
    if (endScreens.gameClearPanel) endScreens.gameClearPanel->SetActive(true);
    if (!endScreens.gameClearWindow) return;
    auto weak = weakAs(this);
    auto call = [weak](void (StageSceneManager::*fn)()) {
        return [weak, fn] {
            if (auto* s = weak.get()) (s->*fn)();
        };
    };
    auto seq = Sequence::Create(endScreens.gameClearWindow);
    seq->Append(tween::Scale(endScreens.gameClearWindow, {1.25f, 1.25f}, 0.2f))
        ->Append(tween::Scale(endScreens.gameClearWindow, {1.f, 1.f}, 0.2f))
        ->AppendInterval(0.3f)
        ->AppendCallback(call(&StageSceneManager::GameClearPhase1))
        ->AppendInterval(0.3f)
        ->AppendCallback(call(&StageSceneManager::GameClearPhase2));
    if (endScreens.clearCoinValueText)
        seq->Append(
            tween::TextTo(endScreens.clearCoinValueText, total, 0.8f, false, tween::Scramble::Digits));
    seq->AppendInterval(0.2f)
        ->AppendCallback(call(&StageSceneManager::GameClearPhase3))
        ->AppendInterval(0.3f)
        ->AppendCallback(call(&StageSceneManager::GameClearPhase4));
}

void StageSceneManager::GameClearPhase1() {
    if (endScreens.clearCoinIcon) endScreens.clearCoinIcon->SetActive(true);
}

void StageSceneManager::GameClearPhase2() {
    if (endScreens.clearCoinValueText) endScreens.clearCoinValueText->gameObject()->SetActive(true);
}

void StageSceneManager::GameClearPhase3() {
    auto* gm = GameMasterManager::Instance();
    const int totals[4] = {gm->waveTotalItem1, gm->waveTotalItem2, gm->waveTotalItem3, gm->waveTotalItem4};
    for (int i = 0; i < 4; ++i)
        if (endScreens.clearItemCountText[i])
            endScreens.clearItemCountText[i]->SetText(std::to_string(totals[i]));
    if (endScreens.clearItemBlock) endScreens.clearItemBlock->SetActive(true);
}

void StageSceneManager::GameClearPhase4() {
    if (isPopUpTownLv || isPopUpRumorLv || isPopUpLastStage) {
        if (endScreens.popUpWindow) endScreens.popUpWindow->SetActive(true);
        GameMasterManager::Instance()->RequestSE(SeNo::LvUp);
    }
    ReadyMovieAd2();
    if (endScreens.clearOkButton) endScreens.clearOkButton->SetActive(true);
}

void StageSceneManager::ReadyInterAd() {
    auto* gm = GameMasterManager::Instance();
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

void StageSceneManager::OfferMovieAd(GameObject* contents, ui::Text* coinText) {
    auto* movie = MovieAdManager::Instance();
    if (!movie || !movie->CanPlay()) return;
    int coins = GameMasterManager::Instance()->MovieRewardCoinNum(SaveData::GetInt(SaveKeys::StageMaxNo));
    if (coinText) coinText->SetText("+" + std::to_string(coins));
    if (contents) contents->SetActive(true);
}

void StageSceneManager::ReadyMovieAd1() {
    OfferMovieAd(endScreens.movieAdContents1, endScreens.movieAdCoinText1);
}

void StageSceneManager::ReadyMovieAd2() {
    auto* gm = GameMasterManager::Instance();
    if (Random::Range(1, 100) <= 25) {
        gm->movieAdCount = 0;
        OfferMovieAd(endScreens.movieAdContents2, endScreens.movieAdCoinText2);
        return;
    }
    int n = gm->movieAdCount + 1;
    gm->movieAdCount = n >= 4 ? 0 : n;
    if (n >= 4) OfferMovieAd(endScreens.movieAdContents2, endScreens.movieAdCoinText2);
}

void StageSceneManager::OnMovieAdButton1() {
    auto* movie = MovieAdManager::Instance();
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
    if (endScreens.movieAdContents1) endScreens.movieAdContents1->SetActive(false);
    if (endScreens.movieAdContents2) endScreens.movieAdContents2->SetActive(false);
}

void StageSceneManager::OnWatchFailed() {}

void StageSceneManager::OnMapBackButton() {
    if (isFade || isQuitWindow) return;
    isQuitWindow = true;
    Time::timeScale = 0.f;
    if (endScreens.quitPanel) endScreens.quitPanel->SetActive(true);
}

void StageSceneManager::StageModalNoButton() {
    if (isFade || !isQuitWindow) return;
    isQuitWindow = false;
    Time::timeScale = 1.f;
    if (endScreens.quitPanel) endScreens.quitPanel->SetActive(false);
    GameMasterManager::Instance()->RequestSE(SeNo::Tap1);
}

void StageSceneManager::StageModalYesButton() {
    if (isFade) return;
    isFade = true;
    Time::timeScale = 1.f;
    if (auto* fader = FadeManager::Instance()) fader->LoadScene("MapScene", 0.5f);
    GameMasterManager::Instance()->RequestSE(SeNo::Tap2);
}

} // namespace rw
