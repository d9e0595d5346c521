#pragma once
#include "platform/Component.h"

namespace rw {
class HomeSceneManager;
namespace ui {
class Button;
}

// The options window of the town screen: sound on or off and the walking speed (both stored
// and written to the file at once), the credits, the two web pages, and the way back to the
// title. Of each pair of option buttons the one of the current state is not interactable.
class OptionWindow : public Component {
public:
    // Builds the options button and its window on the town's safe-area node.
    static OptionWindow* Build(GameObject* root, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    GameObject* optionPanel = nullptr;
    GameObject* creditPanel = nullptr;
    ui::Button* soundOnButton = nullptr;
    ui::Button* soundOffButton = nullptr;
    ui::Button* normalSpeedButton = nullptr;
    ui::Button* highSpeedButton = nullptr;

    // The button states for the loaded soundSetting and speedSetting (town start).
    void ShowLoadedSettings();

    void OnOptionMenuButton();
    void OnOptionMenuCloseButton();
    void OnSoundOnButton();
    void OnSoundOffButton();
    void OnNormalSpeedButton();
    void OnHighSpeedButton();
    void OnCreditButton();
    void ShowCreditWindow();
    void OnCreditCloseButton();
    void HideCreditWindow();
    void OnMyAppsButton();
    void OnPrivacyButton();
    void OnTitleBackButton();

private:
    void SetSound(int setting);
    void SetSpeed(int setting);
};

} // namespace rw
