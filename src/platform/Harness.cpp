/*
 * Steps the engine at a fixed frame time and turns actions such as clicks, key presses and waits
 * into calls on buttons, Input and Controllers. Input actions change state first and then run a
 * frame, so the scene has seen them before the next action. A script goes from RunScript line by
 * line to RunLine, which picks the matching method; a failure comes back as false with its reason
 * in error_, which a later success does not clear. Scene, input and time are static state outside
 * the harness, so they are reset before the app is built.
 */
#include "platform/Harness.h"
#include "platform/Ads.h"
#include "platform/Controllers.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/NumberParse.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Time.h"
#include "platform/ui/ButtonBase.h"
#include "platform/ui/FocusNavigator.h"
#include <SDL.h>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace rw {

namespace {
// Works on its own copy of the options and overrides whatever the caller chose for headless.
AppOptions Headless(AppOptions o) {
    o.headless = true;
    return o;
}

} // namespace

void Harness::ResetEngineState() {
    Scene::Current().ClearAll();
    Scene::Current().physics().Clear();
    // A load requested before the reset would otherwise still be waiting when the next run takes
    // its first frame.
    SceneManager::CancelPendingLoad();
    Scheduler::Clear();
    Time::Reset();
    Input::Reset();
    Controllers::DetachVirtual();
    ui::FocusNavigator::Reset();
    Device::Reset();
    // A fresh ad provider of the same kind: its load clock must not carry over between runs.
    ads::SetProvider(ads::MakeProvider(ads::Provider().name()));
}

namespace {

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, because substr with npos as its start would throw.
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Accepts the text only when all of it is a number: for "12x" parsing stops at the x, so p is not
// the end and the result is false, though out already holds 12. A number too large for int fails
// through ec.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Lets null through, so the result of a button search can be passed straight in and tested once.
ui::ButtonBase* ButtonOf(GameObject* o) {
    return o ? o->GetComponent<ui::ButtonBase>() : nullptr;
}

// Active buttons of the scene in creation order; interactable ones only when asked.
// Up accepts any: a held button may have been switched off meanwhile.
std::vector<GameObject*> Buttons(bool interactableOnly) {
    std::vector<GameObject*> out;
    for (auto& o : Scene::Current().objects())
        if (!o->isDestroyed() && o->activeInHierarchy())
            if (auto* b = ButtonOf(o.get()); b && b->enabled() && (!interactableOnly || b->interactable()))
                out.push_back(o.get());
    return out;
}

// The name is compared first: until-button asks every frame, and most objects are no match.
GameObject* ButtonNamed(const std::string& name, bool interactableOnly) {
    // With duplicate names the first matching object in the scene's list wins.
    for (auto& o : Scene::Current().objects())
        if (o->name == name && !o->isDestroyed() && o->activeInHierarchy())
            if (auto* b = ButtonOf(o.get()); b && b->enabled() && (!interactableOnly || b->interactable()))
                return o.get();
    return nullptr;
}
} // namespace

Harness::Harness(AppOptions opts) {
    ResetEngineState();
    app_ = std::make_unique<App>(Headless(std::move(opts)));
    // This frame carries out the load, so the first scene is there when the constructor returns.
    // Without a first scene no frame is run.
    if (!app_->FirstSceneName().empty()) app_->Step(kFrameTime);
}

Harness::~Harness() = default;

App& Harness::app() {
    return *app_;
}

std::string Harness::SceneName() const {
    return SceneManager::ActiveSceneName();
}

bool Harness::LoadScene(const std::string& name) {
    // Checked before the request, so an unknown name leaves the current scene alone and runs no
    // frame.
    if (!SceneManager::Has(name)) {
        error_ = "unknown scene '" + name + "'";
        return false;
    }
    SceneManager::LoadScene(name);
    return Frames(1);
}

// A count of 0 succeeds without stepping.
bool Harness::Frames(int n) {
    if (n < 0) {
        error_ = "negative frame count";
        return false;
    }
    for (int i = 0; i < n; ++i)
        app_->Step(kFrameTime);
    return true;
}

namespace {
// Game time of one frame; while paused (time scale 0) real frame time counts, so waits end.
float Progress() {
    return Time::timeScale > 0.f ? Time::deltaTime : Time::unscaledDeltaTime;
}
} // namespace

bool Harness::Wait(float seconds) {
    // Written as a negation so that NaN is refused too: seconds < 0 would be false for NaN and let
    // it through.
    if (!(seconds >= 0.f)) {
        error_ = "wait needs a non-negative time";
        return false;
    }
    double passed = 0.0;
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame: a
    // sum of 0.99995 already ends a wait of 1. A wait of 0 runs no frame.
    while (passed < seconds - 1e-4) {
        app_->Step(kFrameTime);
        passed += Progress();
    }
    return true;
}

GameObject* Harness::FindButton(const std::string& name) const {
    return ButtonNamed(name, true);
}

std::vector<std::string> Harness::ActiveButtonNames() const {
    std::vector<std::string> names;
    for (GameObject* o : Buttons(true))
        names.push_back(o->name);
    return names;
}

bool Harness::Click(const std::string& name) {
    ui::ButtonBase* b = ButtonOf(FindButton(name));
    if (!b) {
        error_ = "no active, interactable button '" + name + "' in scene '" + SceneName() + "'";
        return false;
    }
    // The three calls happen before the next frame, so no frame sees the button held down. Use
    // Down and Up with frames between them for that.
    b->PointerDown();
    b->PointerUp();
    b->Click();
    return Frames(1);
}

bool Harness::Down(const std::string& name) {
    ui::ButtonBase* b = ButtonOf(FindButton(name));
    if (!b) {
        error_ = "no active, interactable button '" + name + "' in scene '" + SceneName() + "'";
        return false;
    }
    // No release is sent here; the press lasts until a matching Up.
    b->PointerDown();
    return Frames(1);
}

bool Harness::Up(const std::string& name) {
    ui::ButtonBase* b = ButtonOf(ButtonNamed(name, false));
    if (!b) {
        error_ = "no active button '" + name + "' in scene '" + SceneName() + "'";
        return false;
    }
    b->PointerUp();
    return Frames(1);
}

namespace {
bool KnownKey(const std::string& name) {
    // Input keeps a name SDL does not know just as it is given, so a misspelled key would be held
    // without any error. This lookup stops it first.
    return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}
} // namespace

bool Harness::KeyDown(const std::string& name) {
    if (!KnownKey(name)) {
        error_ = "unknown key '" + name + "'";
        return false;
    }
    // Pressed before the frame runs, so the scene finds the key in GetKeyDown during that frame.
    // It stays held until KeyUp.
    Input::PressKey(name);
    return Frames(1);
}

bool Harness::KeyUp(const std::string& name) {
    if (!KnownKey(name)) {
        error_ = "unknown key '" + name + "'";
        return false;
    }
    Input::ReleaseKey(name);
    return Frames(1);
}

bool Harness::Key(const std::string& name) {
    return KeyDown(name) && KeyUp(name);
}

bool Harness::PadDown(const std::string& name) {
    if (!Controllers::KnownButton(name)) {
        error_ = "unknown controller button '" + name + "'";
        return false;
    }
    // A known name can still be refused by the virtual controller, so the two cases have separate
    // messages.
    if (!Controllers::PressVirtual(name)) {
        error_ = "the virtual controller cannot press '" + name + "'";
        return false;
    }
    return Frames(1);
}

bool Harness::PadUp(const std::string& name) {
    if (!Controllers::KnownButton(name)) {
        error_ = "unknown controller button '" + name + "'";
        return false;
    }
    if (!Controllers::ReleaseVirtual(name)) {
        error_ = "the virtual controller cannot release '" + name + "'";
        return false;
    }
    return Frames(1);
}

bool Harness::Pad(const std::string& name) {
    return PadDown(name) && PadUp(name);
}

bool Harness::Shot(const std::string& path) {
    if (!app_->SaveScreenshot(path)) {
        error_ = "cannot write screenshot '" + path + "'";
        return false;
    }
    return true;
}

std::string Harness::DumpText() {
    // The ordered type keeps insertion order, so the scene name comes first in the text, which
    // makes dumps easy to compare.
    nlohmann::ordered_json j;
    j["scene"] = SceneName();
    App::FillDump(j);
    j["buttons"] = ActiveButtonNames();
    return j.dump(2);
}

bool Harness::Dump(const std::string& path) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent and needs no directory. The error code is not read: if
    // the directory could not be made, opening the file below fails and is reported there.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Binary mode keeps line ends as a plain newline on every platform.
    std::ofstream out(path, std::ios::binary);
    if (out) out << DumpText() << '\n';
    // One test after the write also covers a stream that never opened.
    if (!out) {
        error_ = "cannot write dump '" + path + "'";
        return false;
    }
    return true;
}

bool Harness::ExpectScene(const std::string& name) {
    // Looks at the scene as it is now and runs no frame; UntilScene is the one that waits.
    if (SceneName() == name) return true;
    error_ = "scene is '" + SceneName() + "', expected '" + name + "'";
    return false;
}

bool Harness::UntilScene(const std::string& name, float maxSeconds) {
    double passed = 0.0;
    // The scene is tested before the limit, so one that is already active succeeds without a
    // frame, and one that arrives in the very frame that uses up the time still counts. A limit of
    // 0 is a check without waiting.
    while (SceneName() != name) {
        if (passed >= maxSeconds) {
            // A stream prints 2.5 as "2.5", where std::to_string would give "2.500000".
            std::ostringstream msg;
            msg << "scene is still '" << SceneName() << "' after " << maxSeconds << " s, expected '" << name
                << "'";
            error_ = msg.str();
            return false;
        }
        app_->Step(kFrameTime);
        passed += Progress();
    }
    return true;
}

bool Harness::UntilButton(const std::string& name, float maxSeconds) {
    double passed = 0.0;
    // Same order of tests as in UntilScene. It returns as soon as the button can be found and does
    // not press it, so a click has to follow as its own step.
    while (!FindButton(name)) {
        if (passed >= maxSeconds) {
            std::ostringstream msg;
            msg << "no active, interactable button '" << name << "' after " << maxSeconds << " s in scene '"
                << SceneName() << "'";
            error_ = msg.str();
            return false;
        }
        app_->Step(kFrameTime);
        passed += Progress();
    }
    return true;
}

bool Harness::RunLine(const std::string& raw) {
    std::string line = raw;
    // A hash cuts the line wherever it stands: "click Start # go on" runs as "click Start". A name
    // containing one therefore cannot be written in a script.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) return true;
    size_t sp = line.find_first_of(" \t");
    std::string cmd = line.substr(0, sp);
    // The whole rest of the line is one argument, so names may contain spaces: "click New Game"
    // looks for "New Game".
    std::string arg = sp == std::string::npos ? "" : Trim(line.substr(sp));
    // Used on the left of && below, so the action is not run with an empty name and error_ keeps
    // this message.
    auto needArg = [&]() {
        if (!arg.empty()) return true;
        error_ = cmd + " needs an argument";
        return false;
    };
    if (cmd == "wait") {
        float s = 0;
        if (!ParseFloat(arg, s)) {
            error_ = "wait needs seconds, not '" + arg + "'";
            return false;
        }
        return Wait(s);
    }
    if (cmd == "frames") {
        int n = 0;
        if (!ParseInt(arg, n) || n < 0) {
            error_ = "frames needs a count, not '" + arg + "'";
            return false;
        }
        return Frames(n);
    }
    if (cmd == "click") return needArg() && Click(arg);
    if (cmd == "down") return needArg() && Down(arg);
    if (cmd == "up") return needArg() && Up(arg);
    if (cmd == "key") return needArg() && Key(arg);
    if (cmd == "key-down") return needArg() && KeyDown(arg);
    if (cmd == "key-up") return needArg() && KeyUp(arg);
    if (cmd == "pad") return needArg() && Pad(arg);
    if (cmd == "pad-down") return needArg() && PadDown(arg);
    if (cmd == "pad-up") return needArg() && PadUp(arg);
    if (cmd == "shot") return needArg() && Shot(arg);
    if (cmd == "dump") return needArg() && Dump(arg);
    if (cmd == "expect-scene") return needArg() && ExpectScene(arg);
    if (cmd == "until-scene") {
        // The last blank separates the name from the seconds, so "until-scene Main Menu 5" gives
        // "Main Menu" and 5. With "until-scene 5" there is no blank left in the argument, and the
        // line is refused.
        size_t s2 = arg.find_last_of(" \t");
        float secs = 0;
        if (s2 == std::string::npos || !ParseFloat(arg.substr(s2 + 1), secs) || secs < 0) {
            error_ = "until-scene needs a scene name and seconds";
            return false;
        }
        return UntilScene(Trim(arg.substr(0, s2)), secs);
    }
    if (cmd == "until-button") {
        // Split at the last blank as for until-scene, so button names may contain spaces as well.
        size_t s2 = arg.find_last_of(" \t");
        float secs = 0;
        if (s2 == std::string::npos || !ParseFloat(arg.substr(s2 + 1), secs) || secs < 0) {
            error_ = "until-button needs a button name and seconds";
            return false;
        }
        return UntilButton(Trim(arg.substr(0, s2)), secs);
    }
    error_ = "unknown command '" + cmd + "'";
    return false;
}

bool Harness::RunScript(const std::string& path) {
    // Binary mode leaves the carriage return of Windows line ends in the text; Trim removes it in
    // RunLine and in the message below.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error_ = "cannot read script '" + path + "'";
        return false;
    }
    // The constructor does not report a failed start, so it is checked here before a line can step
    // the app.
    if (!app_->ok()) {
        error_ = "the engine could not start (see the log)";
        return false;
    }
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        // Counted before the line runs, and blank and comment lines count too, so the number
        // matches a text editor.
        ++n;
        if (!RunLine(text)) {
            // Puts the place in front of the reason RunLine left in error_, as in "path:3: 'click
            // Start': reason". The first failure ends the script.
            error_ = path + ":" + std::to_string(n) + ": '" + Trim(text) + "': " + error_;
            return false;
        }
    }
    return true;
}

} // namespace rw
