#pragma once
#include "platform/Component.h"

#include <string>
#include <vector>

namespace rw {
class HomeSceneManager;
namespace ui {
class Button;
class Text;
} // namespace ui

// The Controls page of the options: every rebindable action with its two keys. Choosing a
// key button waits for the next key press and binds it there; a key another action of the
// same screen uses, or one the game keeps (Escape, F11), is refused with a message; Escape
// cancels the wait. "Reset to defaults" brings every key back. Changes are written to the
// settings file at once.
class ControlsWindow : public Component {
public:
    // The window (hidden) under root; it is a sub-window of the options.
    static ControlsWindow* Build(GameObject* root, HomeSceneManager& manager);

    HomeSceneManager* manager = nullptr;
    GameObject* controlsPanel = nullptr;
    ui::Text* messageText = nullptr;

    void OnControlsButton(); // opens it
    void OnControlsCloseButton();
    void OnKeyButton(const std::string& action, int slot);
    void OnKeyResetButton();
    bool IsOpen() const;
    bool IsWaitingForKey() const { return !waitAction_.empty(); }

    void Update() override;
    void OnDestroy() override;

private:
    struct Row {
        std::string action;
        ui::Button* keys[2] = {nullptr, nullptr};
    };
    std::vector<Row> rows_;
    std::string waitAction_;
    int waitSlot_ = 0;
    long waitFrom_ = 0; // keys count from this frame on (not the press that chose the button)

    static std::string ActionName(const std::string& action); // the action's name in the language
    void ShowKeys();
    void EndWait(const std::string& message);
};

} // namespace rw
