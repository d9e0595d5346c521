#pragma once
#include "platform/Component.h"

namespace rw {

// Desktop keys and game controller buttons for the stage's on-screen buttons. Each goes
// through its button exactly as a tap would (a locked or hidden button ignores it): hold
// Slash (Space or J, controller a), which held through a run slashes in every battle; the
// attack skills (1/2/3; x, y, b), defence skills (4/5; left and right shoulder), the HP and
// SP items (Q/E; d-pad left and right). Keys are the player's bindings
// (GameKeys). Escape / Backspace (controller Start) open the quit window.
class StageInput : public Component {
public:
    void Update() override;
    // A window over the screen (level-up, quit, game over, clear) takes the keys.
    bool WindowOpen() const;

private:
    bool slashHeld_ = false;
};

} // namespace rw
