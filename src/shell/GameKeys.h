#pragma once

namespace rw {

// The game's keyboard actions, read through KeyBindings (platform/KeyBindings.h) by the
// scenes: KeyBindings::Held(GameKeys::kSlash). The defaults are the game's original keys.
// Groups: "town" walking and talking, "stage" battle buttons, "map" stage select, "menu"
// focus moves in windows (fixed, not offered for rebinding).
struct GameKeys {
    static constexpr const char* kWalkLeft = "WalkLeft";
    static constexpr const char* kWalkRight = "WalkRight";
    static constexpr const char* kTalk = "Talk";

    static constexpr const char* kSlash = "Slash";
    static constexpr const char* kAttackSkill1 = "AttackSkill1";
    static constexpr const char* kAttackSkill2 = "AttackSkill2";
    static constexpr const char* kAttackSkill3 = "AttackSkill3";
    static constexpr const char* kDefenceSkill1 = "DefenceSkill1";
    static constexpr const char* kDefenceSkill2 = "DefenceSkill2";
    static constexpr const char* kHpPotion = "HpPotion";
    static constexpr const char* kSpPotion = "SpPotion";

    static constexpr const char* kMapPrevious = "MapPrevious";
    static constexpr const char* kMapNext = "MapNext";
    static constexpr const char* kMapPreviousFive = "MapPreviousFive";
    static constexpr const char* kMapNextFive = "MapNextFive";
    static constexpr const char* kMapGo = "MapGo";

    static constexpr const char* kMenuUp = "MenuUp";
    static constexpr const char* kMenuDown = "MenuDown";
    static constexpr const char* kMenuLeft = "MenuLeft";
    static constexpr const char* kMenuRight = "MenuRight";
    static constexpr const char* kMenuPress = "MenuPress";
    static constexpr const char* kMenuBack = "MenuBack";

    // Defines every action with its defaults (RegisterShell calls it).
    static void Define();
};

} // namespace rw
