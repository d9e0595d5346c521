#pragma once
#include "platform/Component.h"

#include <string>

namespace rw {
class ControlsWindow;
class HomeSceneManager;
namespace ui {
class Button;
}

// The options window of the town screen: sound on or off and the walking speed (both stored
// and written to the file at once), the language (kept in the settings file; choosing one
// shows the same screen in it at once), the controls page, the credits, the two web pages,
// and the way back to the title. Of each pair of option buttons the one of the current state
// is not interactable.
class OptionWindow : public Component {
public:
    // The options button of the town screen; made early, under the other windows.
    static ui::Button* BuildMenuButton(GameObject* root);
    // The window, above every other one, opened by that button.
    static OptionWindow* Build(GameObject* root, ui::Button* menuButton, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    GameObject* optionPanel = nullptr;
    GameObject* creditPanel = nullptr;
    ui::Button* soundOnButton = nullptr;
    ui::Button* soundOffButton = nullptr;
    ui::Button* normalSpeedButton = nullptr;
    ui::Button* highSpeedButton = nullptr;
    ui::Button* languageJaButton = nullptr;
    ui::Button* languageEnButton = nullptr;
    ControlsWindow* controlsWindow = nullptr;

    // The button states for the loaded soundSetting and speedSetting (town start).
    void ShowLoadedSettings();

    void OnOptionMenuButton();
    void OnOptionMenuCloseButton();
    void OnSoundOnButton();
    void OnSoundOffButton();
    void OnNormalSpeedButton();
    void OnHighSpeedButton();
    void OnLanguageJaButton();
    void OnLanguageEnButton();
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
    void SetLanguage(const std::string& lang);
    void ShowLanguage();
};

} // namespace rw
