#pragma once
#include "platform/App.h"
#include <memory>
#include <string>
#include <vector>

namespace rw {

class GameObject;

// Drives a headless app frame by frame: the automation scripts and scene tests share it.
// Every method returns false (and sets error()) when its action could not be done.
class Harness {
public:
    // Forces headless, fixed 1/60 s frames. Resets the engine's static state first (every
    // object including survivors, delayed calls, time, input, quit request; registrations of
    // scenes, providers and hooks stay), then loads the options' first scene (firstScene ""
    // starts empty) and runs one frame.
    explicit Harness(AppOptions opts = {});
    ~Harness();
    // What the constructor resets (test fixtures also call it between tests).
    static void ResetEngineState();

    App& app();
    bool LoadScene(const std::string& name); // loads now (runs one frame)
    bool Frames(int n);
    // Runs frames until that much game time passed (real frame time counts while the time
    // scale is 0, so a wait always ends). until-scene measures its limit the same way.
    bool Wait(float seconds);
    bool Click(const std::string& buttonName);
    bool Down(const std::string& buttonName);
    bool Up(const std::string& buttonName);
    bool Key(const std::string& keyName); // KeyDown then KeyUp, one frame each
    bool KeyDown(const std::string& keyName);
    bool KeyUp(const std::string& keyName);
    // A virtual game controller's button by SDL name ("a", "dpdown", "leftshoulder"), through
    // SDL's controller events like a real pad; the pad is attached on first use.
    bool Pad(const std::string& buttonName); // down then up, one frame each
    bool PadDown(const std::string& buttonName);
    bool PadUp(const std::string& buttonName);
    bool Shot(const std::string& path);
    bool Dump(const std::string& path);
    std::string DumpText();
    bool ExpectScene(const std::string& name);
    bool UntilScene(const std::string& name, float maxSeconds);
    // Runs until an active, interactable button of that name exists; fails after maxSeconds.
    bool UntilButton(const std::string& name, float maxSeconds);
    std::string SceneName() const;
    // The active, interactable button object with this name, or nullptr.
    GameObject* FindButton(const std::string& name) const;
    std::vector<std::string> ActiveButtonNames() const;
    static constexpr float kFrameTime = 1.f / 60.f;

    // Runs one script line ("click Start"); "" and comments succeed.
    bool RunLine(const std::string& line);
    // Runs a whole script file; on failure error() names the line number and text.
    bool RunScript(const std::string& path);
    const std::string& error() const { return error_; }

private:
    std::unique_ptr<App> app_;
    std::string error_;
};

} // namespace rw
