#pragma once
#include "platform/Component.h"

namespace rw {

class StageSceneManager;

// Asks whether to leave the stage for the map; its buttons call the controller's
// StageModalYesButton and StageModalNoButton.
class QuitWindow : public Component {
public:
    static QuitWindow* Build(GameObject* root, StageSceneManager& manager);

    GameObject* quitPanel = nullptr;

    void Open();
    void Close();
    bool isOpen() const;
};

} // namespace rw
