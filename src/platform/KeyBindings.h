#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace rw {

// The action -> keys table every scene reads its keys through, so the player can rebind them.
// The game defines its actions once at start-up (name, group, default keys in SDL key names);
// the player's changes live in the settings file's "keys" section, and only the actions that
// differ from their defaults are stored there. Two actions of one group (keys that work at
// the same time) may never share a key; actions of different groups may.
class KeyBindings {
public:
    static constexpr int kSlots = 2; // keys per action

    struct Action {
        std::string name;  // "Slash"
        std::string group; // "stage"
        std::vector<std::string> defaults;
        bool rebindable = true; // false: listed nowhere, always its defaults
    };

    // Defining an action again replaces its defaults (the player's keys stay).
    static void Define(const std::string& name, const std::string& group, std::vector<std::string> defaults,
                       bool rebindable = true);
    static const std::vector<Action>& Actions();
    static const Action* Find(const std::string& name);

    // The keys of an action now (the player's or the defaults); an unknown action has none
    // (logged once).
    static const std::vector<std::string>& Keys(const std::string& action);
    // The keys as the player reads them: "Space / J".
    static std::string Label(const std::string& action);
    static bool Held(const std::string& action);
    static bool Down(const std::string& action);
    static bool Up(const std::string& action);

    // Why a key cannot go into that slot of the action ("" when it can): a reserved key, a
    // key SDL does not know, or the name of the action of the same group holding it already.
    struct Refusal {
        enum class Kind { None, Reserved, Unknown, Conflict } kind = Kind::None;
        std::string otherAction; // for Conflict
        explicit operator bool() const { return kind != Kind::None; }
    };
    static Refusal Check(const std::string& action, int slot, const std::string& key);
    // Puts the key into the slot when Check allows it, then writes the settings file.
    static Refusal Rebind(const std::string& action, int slot, const std::string& key);
    // Every action back to its defaults, written to the settings file.
    static void ResetToDefaults();
    static bool IsDefault(); // no action differs from its defaults

    // While the player is choosing a new key (and for the rest of the frame that ends it), no
    // other key handling may act on key presses: Held/Down/Up report nothing, and focus moves
    // and the back key check Capturing().
    static void SetCapturing(bool on);
    static bool Capturing();

    // Keys no action may take: back/cancel and the window keys.
    static bool IsReserved(const std::string& key);

    // The player's keys from / for the settings file's "keys" section. Entries of unknown
    // actions are kept; malformed ones (not a list of known key names, a duplicate key, or a
    // conflict within a group) are dropped with a warning and the action keeps its defaults.
    static void FromJson(const nlohmann::json& keys);
    static nlohmann::json ToJson();
    static void ClearPlayerKeys(); // in memory only; ends a capture
};

} // namespace rw
