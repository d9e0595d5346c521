#pragma once
#include "platform/Geometry.h"
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace rw {

class Renderer;

struct AppOptions {
    bool headless = false;
    bool noAudio = false;
    std::string saveDir; // empty = platform data directory
    std::string lang;    // empty = device language
    std::optional<uint64_t> seed;
    std::string script;             // automation file, run then exit
    std::string contentDir;         // empty = default lookup
    std::optional<Rect> safeArea;   // simulated safe area (pixels)
    int width = 1334, height = 750; // window size; headless, the offscreen target's size
    bool sizeGiven = false;         // --window: this size rather than the remembered one
    std::string firstScene = "TitleScene";
    std::string gallery; // write the art gallery to this directory and exit
    bool widgetGallery = false;
    bool help = false; // --help: print the usage and exit

    // Parses the command line; returns false with a message in *error on bad flags.
    static bool Parse(int argc, char** argv, AppOptions& out, std::string* error);
    static const char* Usage();
};

// The app loop. Frame order: pending scene load -> input (Phase::Input hooks) -> Start of new
// components -> fixed steps of 0.02 s scaled time (FixedUpdate, physics, contacts, triggers) ->
// Update -> delayed calls -> Phase::AfterDelayedCalls / Tweens / Animators -> LateUpdate ->
// draw (the overlay is the top layer) -> end-of-frame destruction.
// Headless frames skip drawing; SaveScreenshot draws on demand.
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

    // The art gallery (--gallery DIR): the art module registers the writer; it returns the
    // exit status. Without one, RunGallery logs and returns 2.
    using GalleryWriter = std::function<int(const std::string& dir)>;
    static void SetGalleryWriter(GalleryWriter w);
    static int RunGallery(const std::string& dir);

    // The first scene named by the options, or "SandboxScene" when that one is not registered.
    std::string FirstSceneName() const;
    // The window lost (false) or regained focus: while away nothing runs, held keys are
    // released and every voice, the music too, pauses where it is.
    void SetFocused(bool on);
    // Draws the current frame into the renderer (windowed frames present it afterwards).
    void Draw();

    static App* current();
    const AppOptions& options() const { return opts_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    AppOptions opts_;
};

} // namespace rw
