/*
 * Runs one scene through the Harness: it watches the runner's tint change and change back as time
 * passes, then asks for a screenshot and reads the file back from disk.
 */
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace rw::test {
namespace {

// The engine's own scene runs with no game code: the runner's body passes the gate's trigger.
TEST(SandboxScene, RunnerLightsUpInsideTheGateAndShotsWork) {
    AppOptions o;
    o.firstScene = "SandboxScene";
    Harness h(o);
    ASSERT_TRUE(h.ExpectScene("SandboxScene"));
    GameObject* runner = Scene::Current().Find("Runner");
    ASSERT_TRUE(runner);
    auto* sr = runner->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sr->color, Color::White());
    h.Wait(2.4f);
    // On failure the printed x tells how far the runner had got, short of the gate or past it.
    EXPECT_NE(sr->color, Color::White()) << "x = " << runner->transform.position().x;
    h.Wait(0.6f);
    EXPECT_EQ(sr->color, Color::White());

    auto path =
        std::filesystem::temp_directory_path() / ("rw_sandbox_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(h.RunLine("shot " + path.string()));
    SDL_Surface* s = IMG_Load(path.string().c_str());
    ASSERT_TRUE(s);
    // The picture has the full screen width.
    EXPECT_EQ(s->w, 1334);
    SDL_FreeSurface(s);
    std::filesystem::remove(path);
}

} // namespace
} // namespace rw::test
