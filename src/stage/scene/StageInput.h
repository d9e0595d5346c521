#pragma once
#include "platform/Component.h"

namespace rw {

// Desktop keys and game controller buttons for the stage's on-screen buttons. Each goes
// through its button exactly as a tap would (a locked or hidden button ignores it): hold
// Space or J (controller a) to slash, which held through a run slashes in every battle;
// 1/2/3 (x, y, b) attack skills, 4/5 (left and right shoulder) defence skills, Q/E (d-pad
// left and right) the HP and SP items; Escape / Backspace (Start) open the quit window.
class StageInput : public Component {
public:
    void Update() override;
    // A window over the screen (level-up, quit, game over, clear) takes the keys.
    bool WindowOpen() const;

private:
    bool slashHeld_ = false;
};

} // namespace rw
