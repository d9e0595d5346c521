#pragma once
#include "platform/Component.h"
#include <vector>

namespace rw::ui {

class Button;

// What a screen tells the focus navigator about one of its buttons (on the button's object).
class FocusHint : public Component {
public:
    bool preferred = false; // takes the focus when its window opens, or when it appears later
    bool back = false;      // Escape / Backspace / controller B press it
    bool reachable = false; // the navigator's: could be pressed last frame

    void Awake() override;
    void OnDestroy() override;
    ~FocusHint() override;
    static const std::vector<FocusHint*>& All();
};

// The button a window opens focused on.
void FocusFirst(Button* b);
// The window's way back (its Close / No / Cancel).
void FocusBack(Button* b);
// A confirmation's harmless choice: focused when it opens, and the way back.
void FocusSafeChoice(Button* b);

} // namespace rw::ui
