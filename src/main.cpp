#include "game/GameRegistry.h"
#include "platform/App.h"
#include "platform/FrameLoop.h"
#include "platform/Harness.h"
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    rw::AppOptions opts;
    std::string error;
    if (!rw::AppOptions::Parse(argc, argv, opts, &error)) {
        std::fprintf(stderr, "runeward: %s\n%s", error.c_str(), rw::AppOptions::Usage());
        return 2;
    }
    if (opts.help) {
        std::fputs(rw::AppOptions::Usage(), stdout);
        return 0;
    }
    rw::RegisterGame();

    if (!opts.gallery.empty()) {
        opts.headless = true;
        opts.firstScene.clear();
        opts.widgetGallery = false;
        rw::App app(opts);
        return rw::App::RunGallery(opts.gallery);
    }
    if (!opts.script.empty()) {
        // Scripts always run headless with fixed frames, so they repeat exactly.
        rw::Harness harness(opts);
        if (!harness.RunScript(opts.script)) {
            std::fprintf(stderr, "runeward: script failed: %s\n", harness.error().c_str());
            return 1;
        }
        return 0;
    }
    // On the heap: in a browser page the frames outlive main's stack (the page keeps it).
    auto app = std::make_unique<rw::App>(opts);
    if (!app->ok()) return 1;
    const int status = app->Run();
    if (rw::FrameLoop::HostPaced()) app.release();
    return status;
}
