#include "game/GameRegistry.h"
#include "platform/App.h"
#include "platform/ContentChecks.h"
#include "platform/FrameLoop.h"
#include "platform/Harness.h"
#include "platform/Resources.h"
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    rw::AppOptions opts;
    std::string error;
    if (!rw::AppOptions::Parse(argc, argv, opts, &error) || !rw::AppOptions::CheckPaths(opts, &error)) {
        std::fprintf(stderr, "runeward: %s (--help lists the options)\n", error.c_str());
        return 2;
    }
    if (opts.help) {
        std::fputs(rw::AppOptions::Usage(), stdout);
        return 0;
    }
    rw::RegisterGame();
    if (!opts.contentDir.empty()) rw::Resources::SetContentDir(opts.contentDir);

    // Broken content stops here with every problem named, never in the middle of play.
    if (opts.gallery.empty()) {
        const auto problems = rw::ContentChecks::RunAll(rw::Resources::ContentDir());
        for (const std::string& p : problems)
            std::fprintf(stderr, "runeward: content: %s\n", p.c_str());
        if (!problems.empty()) {
            std::fprintf(stderr, "runeward: %zu content problem(s) in %s; not starting\n", problems.size(),
                         rw::Resources::ContentDir().c_str());
            return 3;
        }
    }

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
