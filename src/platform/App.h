#pragma once
#include "platform/Geometry.h"
#include <nlohmann/json_fwd.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rw {

class Renderer;

struct AppOptions {
    bool headless = false;
    bool noAudio = false;
    std::string saveDir;      // empty = platform data directory
    std::string lang;         // empty = device language
    std::optional<uint64_t> seed;
    std::string script;       // automation file, run then exit
    std::string contentDir;   // empty = default lookup
    std::optional<Rect> safeArea; // simulated safe area (pixels)
    int width = 1334, height = 750;
    std::string firstScene = "TitleScene";
    std::string gallery;      // write the art gallery to this directory and exit
    bool widgetGallery = false;

    // Parses the command line; returns false with a message in *error on bad flags.
    static bool Parse(int argc, char** argv, AppOptions& out, std::string* error);
    static const char* Usage();
};

// The app loop. Frame order: input -> fixed steps (physics, contacts, triggers) -> Update ->
// delayed calls -> tweens -> animators -> LateUpdate -> draw -> overlay.
class App {
public:
    explicit App(const AppOptions& opts);
    ~App();
    bool ok() const; // false when SDL or the renderer could not start (logged)

    // Runs until quit (windowed: real time, pauses without focus; headless: fixed 1/60 s).
    int Run();
    // One frame with the given unscaled frame time (the harness uses this).
    void Step(float dt);
    Renderer& renderer();
    // Draws the current frame and writes it as PNG. Works headless.
    bool SaveScreenshot(const std::string& path);

    // Extra engine phases registered by platform modules (tweens, animators, UI input).
    enum class Phase { Input, AfterDelayedCalls, Tweens, Animators };
    static void AddPhaseHook(Phase p, std::function<void()> fn);

    // The game adds the fields it wants in automation dumps ("state", "save").
    using DumpProvider = std::function<void(nlohmann::ordered_json& out)>;
    static void AddDumpProvider(DumpProvider p);
    static void FillDump(nlohmann::ordered_json& out);

    static App* current();
    const AppOptions& options() const { return opts_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    AppOptions opts_;
};

} // namespace rw
