/*
 * Handles the presses in the options window: opening and closing, sound, walking speed, language,
 * credits, web pages and the return to the title. The values in force are kept in the manager, and
 * a sound or speed change goes through one setter that updates the manager, the buttons, the save
 * file and the running game in that order. Three manager flags gate the handlers: isShowWindow for
 * a main window, isShowSubWindow for one above it, and isSceneFade once the screen is being left.
 */
#include "town/options/OptionWindow.h"

#include "BuildConfig.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "shell/AudioManager.h"
#include "shell/FadeManager.h"
#include "shell/SoundNo.h"
#include "town/HomeSceneManager.h"
#include "town/TownPlayer.h"
#include "town/options/ControlsWindow.h"
#include "town/shop/TownWindowParts.h"

namespace rw {

using town::Show;

// Reads only the manager's values, so these must be set before the call. A setting of 1 or more
// means sound off or high speed; 0 or less means sound on or normal speed.
void OptionWindow::ShowLoadedSettings() {
    const HomeSceneManager& m = *manager;
    const bool off = m.soundSetting >= 1, high = m.speedSetting >= 1;
    // The value in force is drawn chosen, not greyed out.
    SetChosen(soundOffButton, off);
    SetChosen(soundOnButton, !off);
    SetChosen(highSpeedButton, high);
    SetChosen(normalSpeedButton, !high);
}

void OptionWindow::OnOptionMenuButton() {
    HomeSceneManager& m = *manager;
    // isShowWindow is shared with other town windows such as the reset shop, so the options do not
    // open on top of one.
    if (m.isOpening || m.isShowWindow) return;
    m.isShowWindow = true;
    Show(optionPanel, true);
    town::PlaySe(SeNo::Tap2);
}

void OptionWindow::OnOptionMenuCloseButton() {
    HomeSceneManager& m = *manager;
    if (m.isSceneFade || !m.isShowWindow) return;
    m.isShowWindow = false;
    Show(optionPanel, false);
    town::PlaySe(SeNo::Tap1);
}

// The setting is inverted with respect to its name: 0 is sound on and 1 is muted. The save does
// not depend on the audio manager, which may be absent.
void OptionWindow::SetSound(int setting) {
    HomeSceneManager& m = *manager;
    m.soundSetting = setting;
    ShowLoadedSettings();
    SaveData::SetInt(SaveKeys::Sound, setting);
    SaveData::Save();
    if (AudioManager* audio = AudioManager::Instance()) audio->MuteSound(setting >= 1);
}

void OptionWindow::OnSoundOnButton() {
    // Pressing the value already in force ends here, without another write to the save file. The
    // test mirrors the one in OnSoundOffButton, so each value counts as exactly one of on or off.
    if (manager->isSceneFade || manager->soundSetting <= 0) return;
    SetSound(0);
}

void OptionWindow::OnSoundOffButton() {
    if (manager->isSceneFade || manager->soundSetting > 0) return;
    SetSound(1);
}

// The value is stored first and then passed to the walking hero, if there is one, so the new speed
// applies without reloading the town.
void OptionWindow::SetSpeed(int setting) {
    HomeSceneManager& m = *manager;
    m.speedSetting = setting;
    ShowLoadedSettings();
    SaveData::SetInt(SaveKeys::Speed, setting);
    SaveData::Save();
    if (m.street.townPlayer) m.street.townPlayer->ChangeSpeed(setting);
}

void OptionWindow::OnNormalSpeedButton() {
    if (manager->isSceneFade || manager->speedSetting <= 0) return;
    SetSpeed(0);
}

void OptionWindow::OnHighSpeedButton() {
    if (manager->isSceneFade || manager->speedSetting > 0) return;
    SetSpeed(1);
}

// Any language other than "ja" marks the English button.
void OptionWindow::ShowLanguage() {
    const bool ja = Device::Language() == "ja";
    SetChosen(languageJaButton, ja);
    SetChosen(languageEnButton, !ja);
}

void OptionWindow::SetLanguage(const std::string& lang) {
    HomeSceneManager& m = *manager;
    if (m.isSceneFade || !m.isShowWindow || Device::Language() == lang) return;
    // The language has to be chosen before RebuildInPlace, which builds the screen's words anew.
    Settings::ChooseLanguage(lang);
    town::PlaySe(SeNo::Tap2);
    m.RebuildInPlace();
}

void OptionWindow::OnLanguageJaButton() {
    SetLanguage("ja");
}

void OptionWindow::OnLanguageEnButton() {
    SetLanguage("en");
}

void OptionWindow::OnCreditButton() {
    const HomeSceneManager& m = *manager;
    if (m.isSceneFade || !m.isShowWindow) return;
    ShowCreditWindow();
    town::PlaySe(SeNo::Tap1);
}

// Does nothing while another sub-window holds the flag; HideCreditWindow gives it back.
void OptionWindow::ShowCreditWindow() {
    HomeSceneManager& m = *manager;
    if (m.isShowSubWindow) return;
    m.isShowSubWindow = true;
    Show(creditPanel, true);
}

void OptionWindow::OnCreditCloseButton() {
    HideCreditWindow();
    town::PlaySe(SeNo::Tap1);
}

void OptionWindow::HideCreditWindow() {
    HomeSceneManager& m = *manager;
    if (!m.isShowSubWindow) return;
    m.isShowSubWindow = false;
    Show(creditPanel, false);
}

void OptionWindow::OnMyAppsButton() {
    if (!manager->isSceneFade) Device::OpenURL(build::kStoreUrl);
}

void OptionWindow::OnPrivacyButton() {
    if (!manager->isSceneFade) Device::OpenURL(build::kPrivacyUrl);
}

void OptionWindow::OnTitleBackButton() {
    HomeSceneManager& m = *manager;
    if (m.isSceneFade) return;
    // Set before anything else, so that a second press, or another button here that checks the
    // flag, is ignored during the half-second fade.
    m.isSceneFade = true;
    // Written before the scene change, and only when the manager's isDataSave is set.
    if (m.isDataSave) SaveData::Save();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM();
    FadeManager::Instance()->LoadScene("TitleScene", 0.5f);
    town::PlaySe(SeNo::Tap1);
}

} // namespace rw
