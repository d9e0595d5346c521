/*
 * Switches the game-over screen on with a swell, and shows or hides its video offer, whose coming
 * and going moves no other button.
 */
#include "stage/window/GameOverWindow.h"
#include "platform/GameObject.h"
#include "stage/window/StageWindowParts.h"

namespace rw {

void GameOverWindow::Open() {
    gameOverPanel->SetActive(true);
    stagewindow::Pulse(gameOverWindow);
}

void GameOverWindow::OfferMovieAd(int coins) {
    stagewindow::ShowMovieOffer(movieAdContents1, movieAdCoinText1, coins);
}

void GameOverWindow::HideMovieAd() {
    movieAdContents1->SetActive(false);
}

bool GameOverWindow::isOpen() const {
    // Also false while a parent of the panel is inactive.
    return gameOverPanel->activeInHierarchy();
}

} // namespace rw
