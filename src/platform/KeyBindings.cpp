/*
 * Keeps the defined actions in one list and the player's own keys in a map beside it; a lookup
 * tries the map first and falls back to the action's defaults. Key names are brought to SDL's
 * spelling before they enter the map, so they can be compared as plain text. Define() and
 * FromJson() may come in either order, since both finish by dropping player keys that clash.
 * Changes made through Rebind() and ResetToDefaults() go to the settings at once.
 */
#include "platform/KeyBindings.h"

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Time.h"

#include <SDL.h>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace rw {

namespace {
struct State {
    std::vector<KeyBindings::Action> actions;
    std::map<std::string, std::vector<std::string>> player; // only actions that differ
    bool capturing = false;
    long releasedFrame = -1; // the frame the last capture ended in
};
State& st() {
    static State s;
    return s;
}

// SDL's spelling of a key name ("space" -> "Space"); "" for a name SDL does not know.
std::string Canon(const std::string& key) {
    SDL_Keycode k = SDL_GetKeyFromName(key.c_str());
    return k == SDLK_UNKNOWN ? std::string() : std::string(SDL_GetKeyName(k));
}

bool Has(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The action of the group, other than `except`, whose keys hold the key.
const KeyBindings::Action* Holder(const std::string& group, const std::string& except,
                                  const std::string& key) {
    // Keys() gives the keys in force, so an action on its defaults holds them as firmly as one the
    // player has changed.
    for (const auto& a : st().actions)
        if (a.group == group && a.name != except && Has(KeyBindings::Keys(a.name), key)) return &a;
    return nullptr;
}

// Drops player keys that clash inside a group until none do (a hand-edited or older file).
void DropConflicts() {
    // A pass that finds a clash erases one player entry and starts again, because the defaults
    // that come back may clash with the player keys of another action. The map only shrinks, so
    // the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& a : st().actions) {
            if (!st().player.count(a.name)) continue;
            for (const std::string& k : KeyBindings::Keys(a.name))
                if (const auto* other = Holder(a.group, a.name, k)) {
                    Log::Warn("KeyBindings: '" + a.name + "' and '" + other->name + "' share the key '" + k +
                              "'; '" + a.name + "' is back on its defaults");
                    // `k` lives in the list erased here, so the inner loop must be left before it
                    // advances.
                    st().player.erase(a.name);
                    changed = true;
                    break;
                }
            if (changed) break;
        }
    }
}

void Store() {
    Settings::SetKeys(KeyBindings::ToJson());
    Settings::Save();
}
} // namespace

// Pointers from Find() and references from Keys() do not outlive a call: adding an action can move
// the whole list, and replacing one assigns new defaults.
void KeyBindings::Define(const std::string& name, const std::string& group, std::vector<std::string> defaults,
                         bool rebindable) {
    Action a{name, group, std::move(defaults), rebindable};
    auto it = std::find_if(st().actions.begin(), st().actions.end(),
                           [&](const Action& x) { return x.name == name; });
    if (it != st().actions.end())
        *it = std::move(a);
    else
        st().actions.push_back(std::move(a));
    // FromJson() keeps entries whose action is not defined yet, so one may be waiting for an
    // action the player may not change.
    if (!rebindable) st().player.erase(name);
    DropConflicts();
}

const std::vector<KeyBindings::Action>& KeyBindings::Actions() {
    return st().actions;
}

const KeyBindings::Action* KeyBindings::Find(const std::string& name) {
    for (const auto& a : st().actions)
        if (a.name == name) return &a;
    return nullptr;
}

const std::vector<std::string>& KeyBindings::Keys(const std::string& action) {
    if (auto it = st().player.find(action); it != st().player.end()) return it->second;
    if (const Action* a = Find(action)) return a->defaults;
    Log::WarnOnce("KeyBindings: no action named '" + action + "'");
    static const std::vector<std::string> none;
    return none;
}

std::string KeyBindings::Label(const std::string& action) {
    std::string out;
    for (const std::string& k : Keys(action))
        out += (out.empty() ? "" : " / ") + k;
    return out;
}

// True when the test holds for one of the action's keys (never while a key is being chosen).
static bool AnyKey(const std::string& action, bool (*test)(const std::string&)) {
    if (KeyBindings::Capturing()) return false;
    for (const std::string& k : KeyBindings::Keys(action))
        if (test(k)) return true;
    return false;
}

bool KeyBindings::Held(const std::string& action) {
    return AnyKey(action, &Input::GetKey);
}
bool KeyBindings::Down(const std::string& action) {
    return AnyKey(action, &Input::GetKeyDown);
}
bool KeyBindings::Up(const std::string& action) {
    return AnyKey(action, &Input::GetKeyUp);
}

void KeyBindings::SetCapturing(bool on) {
    // Only the real end of a capture marks the frame; switching off what is already off blocks no
    // keys.
    if (st().capturing && !on) st().releasedFrame = long(Time::frameCount);
    st().capturing = on;
}
bool KeyBindings::Capturing() {
    // The key that ended a capture (Escape, or the new key) is the capture's for its whole frame.
    return st().capturing || st().releasedFrame == long(Time::frameCount);
}

bool KeyBindings::IsReserved(const std::string& key) {
    const std::string k = Canon(key);
    return k == "Escape" || k == "F11" || k == "AC Back";
}

// An action that is undefined or not rebindable, or a slot outside 0 to kSlots - 1, also comes
// back as Unknown. That test stays first, because the later ones read `a`.
KeyBindings::Refusal KeyBindings::Check(const std::string& action, int slot, const std::string& key) {
    Refusal r;
    const Action* a = Find(action);
    const std::string k = Canon(key);
    if (!a || !a->rebindable || k.empty() || slot < 0 || slot >= kSlots) {
        r.kind = Refusal::Kind::Unknown;
    } else if (IsReserved(k)) {
        r.kind = Refusal::Kind::Reserved;
    } else if (const Action* other = Holder(a->group, a->name, k)) {
        r.kind = Refusal::Kind::Conflict;
        r.otherAction = other->name;
    }
    return r;
}

KeyBindings::Refusal KeyBindings::Rebind(const std::string& action, int slot, const std::string& key) {
    Refusal r = Check(action, slot, key);
    if (r) return r;
    const std::string k = Canon(key);
    std::vector<std::string> keys = Keys(action);
    keys.erase(std::remove(keys.begin(), keys.end(), k), keys.end()); // a key moving between slots
    // From "Space / J", putting Space into slot 1 leaves J alone and then appends, giving "J /
    // Space". Putting J into slot 0 overwrites Space, so only J remains.
    if (slot < int(keys.size()))
        keys[size_t(slot)] = k;
    else
        keys.push_back(k);
    // A list equal to the defaults must leave the map, or IsDefault() would report a change and
    // ToJson() would save it.
    if (keys == Find(action)->defaults)
        st().player.erase(action);
    else
        st().player[action] = std::move(keys);
    Store();
    return r;
}

void KeyBindings::ResetToDefaults() {
    st().player.clear();
    Store();
}

bool KeyBindings::IsDefault() {
    // Entries kept for undefined actions do not count here.
    for (const auto& a : st().actions)
        if (st().player.count(a.name)) return false;
    return true;
}

void KeyBindings::FromJson(const nlohmann::json& keys) {
    st().player.clear();
    if (!keys.is_object()) return;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        const nlohmann::json& v = it.value();
        std::vector<std::string> list;
        bool ok = v.is_array() && !v.empty() && v.size() <= size_t(kSlots);
        for (size_t i = 0; ok && i < v.size(); ++i) {
            std::string k = v[i].is_string() ? Canon(v[i].get<std::string>()) : std::string();
            // One bad key refuses the whole entry. Comparing SDL's spellings makes "space" and
            // "Space" duplicates.
            ok = !k.empty() && !IsReserved(k) && !Has(list, k);
            list.push_back(k);
        }
        const Action* a = Find(it.key());
        if (!ok || (a && !a->rebindable)) {
            Log::Warn("Settings: the keys of '" + it.key() + "' are not usable; using its defaults");
            continue;
        }
        st().player[it.key()] = std::move(list);
    }
    // Clashes are judged only once all entries are in: two actions that swapped keys would seem to
    // clash halfway through.
    DropConflicts();
}

nlohmann::json KeyBindings::ToJson() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, keys] : st().player)
        out[name] = keys;
    return out;
}

void KeyBindings::ClearPlayerKeys() {
    st().player.clear();
    st().capturing = false;
    st().releasedFrame = -1;
}

} // namespace rw
