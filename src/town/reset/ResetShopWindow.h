#pragma once
#include "platform/Component.h"

namespace rw {
class HomeSceneManager;

// The status reset shop: for a fixed price the four base statistics return to 5 and the hero
// gets 5 status points per level above 1 to spend again. Refused while points are unspent;
// a done reset is written to the file at once.
class ResetShopWindow : public Component {
public:
    // Fills the reset shop's frame (the town builder made the frame, title, close and coins).
    static ResetShopWindow* Build(GameObject* frame, GameObject* root, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    GameObject* resetShopPanel = nullptr;
    GameObject* resetShopResultWindowPanel = nullptr;
    GameObject* resetShopResultError1 = nullptr; // unspent points remain
    GameObject* resetShopResultError2 = nullptr; // coins are short

    void OnResetShopBuyButton();
    void OnResetShopResultYesButton();
    void OnResetShopResultNoButton();
    void OnResetShopCloseButton();
    void HideResetShopWindow();
};

} // namespace rw
