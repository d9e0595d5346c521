// The game-over screen's layout: the title, the two ways back side by side, the video offer
// under them.
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "stage/scene/StageHudWidgets.h"
#include "stage/scene/StageSceneManager.h"
#include "stage/window/GameOverWindow.h"
#include "stage/window/StageWindowParts.h"

namespace rw {

using namespace stagehud;
using namespace stagewindow;

// Builds the screen and keeps only what changes later: the panel to switch on, the window to
// swell, and the offer with its coin label. The title and the two return buttons are fixed once
// made, so no pointers to them are stored.
GameOverWindow* GameOverWindow::Build(GameObject* root, StageSceneManager& m) {
    GameObject* win = nullptr;
    GameObject* panel = MakeModalPanel(root, "GameOverPanel", {640.f, 420.f}, &win);
    auto* w = panel->AddComponent<GameOverWindow>();
    w->gameOverPanel = panel;
    w->gameOverWindow = win;
    const Vec2 center{0.5f, 0.5f};
    MakeLabel(win, "Title", StageText("StageWord012"), 56.f, center, {0.f, 130.f}, {560.f, 80.f}, 1,
              Color::Rgba8(255, 110, 100));
    // The two buttons' centres are 280 apart and each is 240 wide, which leaves a gap of 40
    // between them.
    MakeTextButton(win, "GameOverTownReturn", StageText("StageWord010"), {-140.f, 10.f}, {240.f, 70.f},
                   Action(m, &StageSceneManager::OnGameOverTownReturn));
    MakeTextButton(win, "GameOverMapReturn", StageText("StageWord011"), {140.f, 10.f}, {240.f, 70.f},
                   Action(m, &StageSceneManager::OnGameOverMapReturn));
    w->movieAdContents1 = MakeMovieOffer(win, "MovieAdButton1", {0.f, -120.f}, &w->movieAdCoinText1,
                                         Action(m, &StageSceneManager::OnMovieAdButton1));
    return w;
}

} // namespace rw
