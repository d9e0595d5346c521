#pragma once
#include "platform/Component.h"
#include <functional>
#include <string>

namespace rw {

class StageSceneManager;
namespace ui {
class Text;
} // namespace ui

// The clear screen: it swells in, then shows the coins of the run counting up, the items
// found by rarity, what the clear opened, and OK beside a rewarded video when the controller
// offers one. The buttons call the controller's actions.
class GameClearWindow : public Component {
public:
    static GameClearWindow* Build(GameObject* root, StageSceneManager& manager);

    GameObject* gameClearPanel = nullptr;
    GameObject* gameClearWindow = nullptr;
    GameObject* clearCoinIcon = nullptr;
    ui::Text* clearCoinValueText = nullptr;
    GameObject* clearItemBlock = nullptr;
    ui::Text* clearItemCountText[4] = {};
    GameObject* clearOkButton = nullptr;
    GameObject* popUpWindow = nullptr;
    ui::Text* popUpText = nullptr;
    GameObject* movieAdContents2 = nullptr;
    ui::Text* movieAdCoinText2 = nullptr;

    void SetPopUpText(const std::string& message);
    // Opens and plays the screen in; `showPopUp` reveals what opened, and `beforeOk` runs
    // just before OK appears (the controller's chance to offer a video).
    void Open(int totalCoin, const int (&itemTotals)[4], bool showPopUp, std::function<void()> beforeOk);
    void OfferMovieAd(int coins);
    void HideMovieAd();
    bool isOpen() const;

private:
    void GameClearPhase1();
    void GameClearPhase2();
    void GameClearPhase3();
    void GameClearPhase4();
    void PlaceOk(); // centred unless the video offer stands beside it
    int itemTotals_[4] = {};
    bool showPopUp_ = false;
    std::function<void()> beforeOk_;
};

} // namespace rw
