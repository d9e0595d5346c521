/*
 * Plays the clear screen as a timed sequence. Open stores the results and queues four phases that
 * reveal the coin icon, the coin total, the item counts and finally the notice and OK. The later
 * phases read the stored members, not Open's arguments. OK's place depends on whether the video
 * offer is showing, so each change to the offer places it again.
 */
#include "stage/window/GameClearWindow.h"
#include "core/state/GameMasterManager.h"
#include "platform/GameObject.h"
#include "platform/TweenSequence.h"
#include "platform/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/SoundNo.h"
#include "stage/window/GameClearWindowLayout.h"
#include "stage/window/StageWindowParts.h"
#include <algorithm>
#include <iterator>

namespace rw {

void GameClearWindow::SetPopUpText(const std::string& message) {
    popUpText->SetText(message);
}

void GameClearWindow::Open(int totalCoin, const int (&itemTotals)[4], bool showPopUp,
                           std::function<void()> beforeOk) {
    // Copied because phase 3 reads the counts well after Open has returned.
    std::copy(std::begin(itemTotals), std::end(itemTotals), itemTotals_);
    showPopUp_ = showPopUp;
    beforeOk_ = std::move(beforeOk);
    gameClearPanel->SetActive(true);
    auto weak = weakAs(this);
    // Wraps a phase so that it runs only while the window still exists.
    auto call = [weak](void (GameClearWindow::*fn)()) {
        return [weak, fn] {
            if (auto* w = weak.get()) (w->*fn)();
        };
    };
    // After the swell, the icon comes at 0.3 s, the coin text at 0.6 s, the items at 1.6 s (0.8 s
    // of counting and a 0.2 s pause later) and OK at 1.9 s.
    stagewindow::Pulse(gameClearWindow)
        ->AppendInterval(0.3f)
        ->AppendCallback(call(&GameClearWindow::GameClearPhase1))
        ->AppendInterval(0.3f)
        ->AppendCallback(call(&GameClearWindow::GameClearPhase2))
        ->Append(tween::TextTo(clearCoinValueText, std::to_string(totalCoin), 0.8f, false,
                               tween::Scramble::Digits))
        ->AppendInterval(0.2f)
        ->AppendCallback(call(&GameClearWindow::GameClearPhase3))
        ->AppendInterval(0.3f)
        ->AppendCallback(call(&GameClearWindow::GameClearPhase4));
}

void GameClearWindow::GameClearPhase1() {
    clearCoinIcon->SetActive(true);
}

void GameClearWindow::GameClearPhase2() {
    clearCoinValueText->gameObject()->SetActive(true);
}

void GameClearWindow::GameClearPhase3() {
    for (int i = 0; i < 4; ++i)
        clearItemCountText[i]->SetText(std::to_string(itemTotals_[i]));
    clearItemBlock->SetActive(true);
}

void GameClearWindow::GameClearPhase4() {
    if (showPopUp_) {
        popUpWindow->SetActive(true);
        GameMasterManager::Instance()->RequestSE(SeNo::LvUp);
    }
    // Must come before PlaceOk: the callback may call OfferMovieAd, and OK then appears at its
    // final place at once.
    if (beforeOk_) beforeOk_();
    PlaceOk();
    clearOkButton->SetActive(true);
}

void GameClearWindow::OfferMovieAd(int coins) {
    stagewindow::ShowMovieOffer(movieAdContents2, movieAdCoinText2, coins);
    PlaceOk();
}

void GameClearWindow::HideMovieAd() {
    movieAdContents2->SetActive(false);
    PlaceOk();
}

void GameClearWindow::PlaceOk() {
    auto* rt = clearOkButton->GetComponent<ui::RectTransform>();
    // Reads the offer's own active flag, so showing or hiding the offer has to come before this
    // call.
    rt->anchoredPosition.x = movieAdContents2->activeSelf() ? GameClearWindowLayout::kOkBesideOfferX
                                                            : GameClearWindowLayout::kOkAloneX;
}

bool GameClearWindow::isOpen() const {
    return gameClearPanel->activeInHierarchy();
}

} // namespace rw
