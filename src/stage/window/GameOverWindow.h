#pragma once
#include "platform/Component.h"

namespace rw {

class StageSceneManager;
namespace ui {
class Text;
} // namespace ui

// The game-over screen: back to the town or to the map, and a rewarded video for coins when
// the controller offers one. The buttons call the controller's actions.
class GameOverWindow : public Component {
public:
    static GameOverWindow* Build(GameObject* root, StageSceneManager& manager);

    GameObject* gameOverPanel = nullptr;
    GameObject* gameOverWindow = nullptr;
    GameObject* movieAdContents1 = nullptr;
    ui::Text* movieAdCoinText1 = nullptr;

    void Open();
    void OfferMovieAd(int coins);
    void HideMovieAd();
    bool isOpen() const;
};

} // namespace rw
