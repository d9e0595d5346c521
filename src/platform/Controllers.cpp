/*
 * Turns SDL controller events into named button presses and releases on Input. Init must succeed
 * before Pump does anything; after that, events reach HandleEvent either from the caller or
 * through Pump, which takes them from SDL's queue itself. Opened pads, stick states and the
 * virtual pad live in one shared Pads object. The virtual pad has no shortcut into Input: its
 * presses become SDL events and take the same path as those of a real pad.
 */
#include "platform/Controllers.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include <SDL.h>
#include <filesystem>
#include <map>

namespace rw {

namespace {
// Maps are keyed by SDL's instance id, which stays with a pad while it is connected; device
// indices shift as pads come and go.
struct Pads {
    bool init = false;
    std::map<SDL_JoystickID, SDL_GameController*> open;
    int virtualIndex = -1;
    SDL_Joystick* virtualJoy = nullptr;
    // Left stick directions currently pushed (per pad), as button names.
    std::map<SDL_JoystickID, int> stickX, stickY; // -1, 0, 1
};
Pads& pads() {
    static Pads p;
    return p;
}

// Turns an analogue value into at most one held direction, with a gap between the two thresholds
// so that a stick resting near one does not flicker. From rest, 0.4 does nothing and 0.6 presses
// pos; falling back to 0.4 keeps it held, and 0.2 releases it.
void SetDirection(int& state, float v, const char* neg, const char* pos) {
    int want = state;
    if (v <= -Controllers::kStickPress)
        want = -1;
    else if (v >= Controllers::kStickPress)
        want = 1;
    else if (std::abs(v) < Controllers::kStickRelease)
        want = 0;
    if (want == state) return;
    // The old direction is released before the new one is pressed, so a jump from -0.8 to 0.8 in
    // one event never leaves both held.
    if (state < 0) Input::ReleaseButton(neg);
    if (state > 0) Input::ReleaseButton(pos);
    if (want < 0) Input::PressButton(neg);
    if (want > 0) Input::PressButton(pos);
    state = want;
}

// Takes a device index, valid only at this moment, and files the pad under its instance id.
void Open(int deviceIndex) {
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) {
        Log::Warn(std::string("Controllers: cannot open pad: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    if (pads().open.count(id)) {
        SDL_GameControllerClose(gc); // already ours (opening again only added a reference)
        return;
    }
    pads().open[id] = gc;
    const char* name = SDL_GameControllerName(gc);
    Log::Info(std::string("Controllers: connected '") + (name ? name : "pad") + "'");
}

void Close(SDL_JoystickID id) {
    auto it = pads().open.find(id);
    if (it == pads().open.end()) return;
    SDL_GameControllerClose(it->second);
    pads().open.erase(it);
    // What it held must not stay held.
    SetDirection(pads().stickX[id], 0.f, "stickleft", "stickright");
    SetDirection(pads().stickY[id], 0.f, "stickup", "stickdown");
    // Held buttons are not recorded per pad, so each button SDL has a name for is released.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (const char* n = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(b)))
            Input::ReleaseButton(n);
    Log::Info("Controllers: a pad was disconnected");
}

SDL_GameControllerButton ButtonNamed(const std::string& name) {
    return SDL_GameControllerGetButtonFromString(name.c_str());
}

// Creates the virtual pad on first use and returns true at once when it already exists. Init has
// to come first, since SDL can only attach the pad once its joystick support is running.
bool AttachVirtual() {
    Pads& p = pads();
    if (p.virtualJoy) return true;
    if (!Controllers::Init()) return false;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Subtracting one from the next power of two sets one bit for each button or axis: six axes
    // give 64 - 1 = 63, six set bits.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1u;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
    desc.name = "Virtual pad";
    p.virtualIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (p.virtualIndex < 0) {
        Log::Error(std::string("Controllers: no virtual pad: ") + SDL_GetError());
        return false;
    }
    // This joystick handle is for setting values; the game-controller handle is a separate one,
    // made by Open when the pump delivers the arrival.
    p.virtualJoy = SDL_JoystickOpen(p.virtualIndex);
    Controllers::Pump(); // the pad arrives like a plugged-in one
    return p.virtualJoy != nullptr;
}

// The left stick pushed fully one way reads as a button too ("stickleft").
struct StickName {
    const char* name;
    SDL_GameControllerAxis axis;
    Sint16 value;
};
// SDL's y axis grows downwards, so up is the negative end.
constexpr StickName kSticks[4] = {{"stickleft", SDL_CONTROLLER_AXIS_LEFTX, -32768},
                                  {"stickright", SDL_CONTROLLER_AXIS_LEFTX, 32767},
                                  {"stickup", SDL_CONTROLLER_AXIS_LEFTY, -32768},
                                  {"stickdown", SDL_CONTROLLER_AXIS_LEFTY, 32767}};
const StickName* StickNamed(const std::string& name) {
    for (const StickName& s : kSticks)
        if (name == s.name) return &s;
    return nullptr;
}

// Stick directions are looked up first, as SDL does not know them as button names. The pump after
// each change is needed because SDL turns a virtual value into an event only when its joysticks
// are updated.
bool SetVirtual(const std::string& button, bool down) {
    if (const StickName* st = StickNamed(button)) {
        if (!AttachVirtual()) return false;
        // Opposite directions share one axis, so releasing either of them centres it.
        if (SDL_JoystickSetVirtualAxis(pads().virtualJoy, int(st->axis), down ? st->value : 0) != 0)
            return false;
        Controllers::Pump();
        return true;
    }
    SDL_GameControllerButton b = ButtonNamed(button);
    // The name is tested before attaching, so an unknown one does not create a pad.
    if (b == SDL_CONTROLLER_BUTTON_INVALID || !AttachVirtual()) return false;
    // Virtual pads map their buttons in SDL's button order.
    if (SDL_JoystickSetVirtualButton(pads().virtualJoy, int(b), down ? 1 : 0) != 0) return false;
    Controllers::Pump();
    return true;
}
} // namespace

bool Controllers::Init() {
    Pads& p = pads();
    // The flag is set only on success, so a failed start is tried again on the next call.
    if (p.init) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warn(std::string("Controllers: no controller support: ") + SDL_GetError());
        return false;
    }
    p.init = true;
    AddMappingsFrom(Device::DataDirectory() + "gamecontrollerdb.txt");
    return true;
}

int Controllers::AddMappingsFrom(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return 0;
    int n = SDL_GameControllerAddMappingsFromFile(path.c_str());
    if (n < 0) {
        Log::Warn("Controllers: cannot read '" + path + "': " + SDL_GetError());
        return -1;
    }
    Log::Info("Controllers: " + std::to_string(n) + " mappings from '" + path + "'");
    return n;
}

bool Controllers::initialized() {
    return pads().init;
}

int Controllers::OpenCount() {
    return int(pads().open.size());
}

bool Controllers::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index; in the removal, button and axis events it
        // is an instance id.
        Open(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const char* n = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button));
        if (!n) return true;
        if (e.type == SDL_CONTROLLERBUTTONDOWN)
            Input::PressButton(n);
        else
            Input::ReleaseButton(n);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        // Full right gives 1 and full left slightly less than -1, which the thresholds tolerate. A
        // raw 16384 is just over 0.5 and presses; 16383 is just under and does not.
        float v = float(e.caxis.value) / 32767.f;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            SetDirection(pads().stickX[e.caxis.which], v, "stickleft", "stickright");
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) // SDL's y grows downwards
            SetDirection(pads().stickY[e.caxis.which], v, "stickup", "stickdown");
        return true;
    }
    default:
        return false;
    }
}

void Controllers::Pump() {
    if (!pads().init) return;
    SDL_PumpEvents();
    SDL_Event e;
    // The type range takes controller events only, leaving window and keyboard events queued for
    // the windowed loop.
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE) > 0)
        HandleEvent(e);
    // Headless nobody else reads the queue; keep it from filling up.
    if (Device::IsHeadless()) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool Controllers::KnownButton(const std::string& button) {
    return ButtonNamed(button) != SDL_CONTROLLER_BUTTON_INVALID || StickNamed(button);
}

bool Controllers::PressVirtual(const std::string& button) {
    return SetVirtual(button, true);
}

bool Controllers::ReleaseVirtual(const std::string& button) {
    return SetVirtual(button, false);
}

void Controllers::DetachVirtual() {
    Pads& p = pads();
    if (!p.virtualJoy) return;
    SDL_JoystickClose(p.virtualJoy);
    p.virtualJoy = nullptr;
    SDL_JoystickDetachVirtual(p.virtualIndex);
    p.virtualIndex = -1;
    // Delivers the removal event, so that Close drops the pad and releases whatever it still held.
    Pump();
}

} // namespace rw
