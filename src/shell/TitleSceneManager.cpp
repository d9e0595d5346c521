/*
 * Handles the title screen's start button, back key and quit window. Two flags steer it:
 * isShowWindow tells whether the window is open, and isFade is set once the player has chosen to
 * start or quit. After that choice, further starts, quits and window openings are ignored.
 */
#include "shell/TitleSceneManager.h"

#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "shell/AudioManager.h"
#include "shell/FadeManager.h"
#include "shell/SoundNo.h"

namespace rw {

void TitleSceneManager::Start() {
    isShowWindow = false;
    isFade = false;
    // The scene is built with the window active, so it is hidden here.
    if (modalPanel) modalPanel->SetActive(false);
    // The stored setting only ever mutes here; coming back with sound on leaves it on.
    if (SaveData::GetInt(SaveKeys::Sound) >= 1)
        if (auto* audio = AudioManager::Instance()) audio->MuteSound(true);
}

void TitleSceneManager::Update() {
    if (Input::BackKeyDown()) showQuitWindow();
}

void TitleSceneManager::showQuitWindow() {
    if (isFade || isShowWindow) return;
    isShowWindow = true;
    if (modalPanel) modalPanel->SetActive(true);
}

void TitleSceneManager::OnStartButton() {
    // FadeManager would run a second sequence for a second request, so a double press must stop
    // here.
    if (isFade) return;
    isFade = true;
    GameMasterManager::Instance()->RequestSE(SeNo::LvUp); // "lvup"
    FadeManager::Instance()->LoadScene("HomeScene", 0.5f);
}

void TitleSceneManager::onGameQuitWindowYesButton() {
    if (isFade) return;
    isFade = true;
    Device::Quit();
}

void TitleSceneManager::onGameQuitWindowNoButton() {
    // A press counts only while the window is open. Clearing the flag lets the back key open it
    // again.
    if (!isShowWindow) return;
    isShowWindow = false;
    if (modalPanel) modalPanel->SetActive(false);
}

} // namespace rw
