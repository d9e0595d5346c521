#pragma once
#include "platform/Component.h"

namespace rw {

class GameObject;

// The title: the start button fades to the town; the back key opens the quit window.
class TitleSceneManager : public Component {
public:
    GameObject* modalPanel = nullptr; // the quit confirmation window
    bool isShowWindow = false;
    bool isFade = false; // leaving or quitting: nothing reacts any more

    void Start() override;
    void Update() override;

    void OnStartButton();
    void showQuitWindow();
    void onGameQuitWindowYesButton();
    void onGameQuitWindowNoButton();
};

} // namespace rw
