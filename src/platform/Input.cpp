/*
 * Keeps keyboard, controller and pointer input in one static State. Press and release calls fill
 * it and the Get methods read it: held names last until their release, while presses, key releases
 * and pointer events last until BeginFrame. Key names pass through Canon on the way in and out,
 * but controller names are compared exactly. Reset drops everything, held names included.
 */
#include "platform/Input.h"
#include <SDL.h>
#include <unordered_map>
#include <unordered_set>

namespace rw {

namespace {
struct State {
    std::unordered_set<std::string> held, down, up;
    std::unordered_set<std::string> buttonsHeld, buttonsDown;
    std::vector<PointerEvent> pointer;
    Vec2 pointerPos{};
    InputDevice last = InputDevice::Keyboard;
    bool anyPress = false;
};
State& st() {
    static State s;
    return s;
}

// Key names compare in SDL's spelling ("space" and "Space" are the same key).
std::string Canon(const std::string& name) {
    static std::unordered_map<std::string, std::string> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
    // An unknown name stays as it is and is cached too, so SDL is asked once per spelling.
    std::string c = k == SDLK_UNKNOWN ? name : std::string(SDL_GetKeyName(k));
    cache.emplace(name, c);
    return c;
}
} // namespace

bool Input::GetKey(const std::string& name) {
    return st().held.count(Canon(name)) > 0;
}
bool Input::GetKeyDown(const std::string& name) {
    return st().down.count(Canon(name)) > 0;
}
bool Input::GetKeyUp(const std::string& name) {
    return st().up.count(Canon(name)) > 0;
}
std::vector<std::string> Input::KeysDown() {
    // Comes from a hash set, so the order is unspecified.
    return {st().down.begin(), st().down.end()};
}
const std::vector<PointerEvent>& Input::PointerEvents() {
    // A reference to the live list, which BeginFrame empties; copy it to keep events longer.
    return st().pointer;
}
Vec2 Input::PointerPosition() {
    return st().pointerPos;
}
bool Input::GetButton(const std::string& name) {
    return st().buttonsHeld.count(name) > 0;
}
bool Input::GetButtonDown(const std::string& name) {
    return st().buttonsDown.count(name) > 0;
}
bool Input::BackKeyDown() {
    return GetKeyDown("Escape") || GetKeyDown("Backspace") || GetButtonDown("b");
}
InputDevice Input::LastDevice() {
    return st().last;
}
bool Input::AnyPressThisFrame() {
    return st().anyPress;
}
void Input::ConsumeKey(const std::string& name) {
    // The key stays in held, so GetKey still reports it and a repeated press event does not bring
    // the press back.
    st().down.erase(Canon(name));
}
void Input::ConsumeButton(const std::string& name) {
    st().buttonsDown.erase(name);
}

void Input::BeginFrame() {
    st().down.clear();
    st().up.clear();
    st().buttonsDown.clear();
    st().pointer.clear();
    st().anyPress = false;
}

void Input::PressKey(const std::string& name) {
    std::string c = Canon(name);
    // Insertion fails for a key already held, so key repeat is not a new press, though it still
    // updates the two fields below.
    if (st().held.insert(c).second) st().down.insert(c);
    st().last = InputDevice::Keyboard;
    st().anyPress = true;
}

void Input::ReleaseKey(const std::string& name) {
    std::string c = Canon(name);
    // Releasing a key that is not held, for instance after Reset, leaves no trace.
    if (st().held.erase(c)) st().up.insert(c);
}

void Input::PressButton(const std::string& name) {
    if (st().buttonsHeld.insert(name).second) st().buttonsDown.insert(name);
    st().last = InputDevice::Controller;
    st().anyPress = true;
}

void Input::ReleaseButton(const std::string& name) {
    st().buttonsHeld.erase(name);
}

void Input::Pointer(const PointerEvent& e) {
    st().pointer.push_back(e);
    if (e.phase != PointerPhase::Wheel) st().pointerPos = e.screen;
}

void Input::Reset() {
    st() = State{};
}

} // namespace rw
