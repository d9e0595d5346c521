/*
 * Binds each action name to its group and default keys in KeyBindings, where scenes later look the
 * actions up by the same names.
 */
#include "shell/GameKeys.h"

#include "platform/KeyBindings.h"

namespace rw {

// Keys repeat across groups but not within one: "Left" walks in "town", steps back in "map" and
// moves the focus in "menu".
void GameKeys::Define() {
    using K = KeyBindings;
    K::Define(kWalkLeft, "town", {"Left", "A"});
    K::Define(kWalkRight, "town", {"Right", "D"});
    K::Define(kTalk, "town", {"Return", "Up"});

    K::Define(kSlash, "stage", {"Space", "J"});
    K::Define(kAttackSkill1, "stage", {"1"});
    K::Define(kAttackSkill2, "stage", {"2"});
    K::Define(kAttackSkill3, "stage", {"3"});
    K::Define(kDefenceSkill1, "stage", {"4"});
    K::Define(kDefenceSkill2, "stage", {"5"});
    K::Define(kHpPotion, "stage", {"Q"});
    K::Define(kSpPotion, "stage", {"E"});

    K::Define(kMapPrevious, "map", {"Left"});
    K::Define(kMapNext, "map", {"Right"});
    K::Define(kMapPreviousFive, "map", {"PageUp"});
    K::Define(kMapNextFive, "map", {"PageDown"});
    K::Define(kMapGo, "map", {"Return"});

    // The false marks the menu actions as fixed, so windows stay operable whatever the player
    // rebinds elsewhere.
    K::Define(kMenuUp, "menu", {"Up", "W"}, false);
    K::Define(kMenuDown, "menu", {"Down", "S"}, false);
    K::Define(kMenuLeft, "menu", {"Left", "A"}, false);
    K::Define(kMenuRight, "menu", {"Right", "D"}, false);
    K::Define(kMenuPress, "menu", {"Return", "Space"}, false);
    K::Define(kMenuBack, "menu", {"Escape", "Backspace"}, false);
}

} // namespace rw
