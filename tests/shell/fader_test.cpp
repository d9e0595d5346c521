#include "platform/Overlay.h"
#include "platform/Time.h"
#include "shell/FadeManager.h"
#include "shell_fixture.h"

#include <vector>

namespace rw {
namespace {

class FaderTest : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SceneManager::Register("FadeFrom", [](Scene& s) { EnsureManagers(s); });
        SceneManager::Register("FadeTo", [](Scene& s) { EnsureManagers(s); });
        Start("FadeFrom");
        fader = FadeManager::Instance();
        ASSERT_NE(fader, nullptr);
        overlay = fader->gameObject()->GetComponent<Overlay>();
        ASSERT_NE(overlay, nullptr);
    }

    struct Frame {
        float alpha;
        bool fading, drawn;
        std::string scene;
    };
    // Runs frames of dt until the fade has ended (or a limit), recording each frame.
    std::vector<Frame> Run(float dt, int limit = 400) {
        std::vector<Frame> frames;
        while (fader->isFading && limit-- > 0) {
            h->app().Step(dt);
            frames.push_back({fader->fadeAlpha, fader->isFading, overlay->enabled(), h->SceneName()});
        }
        return frames;
    }
    static size_t FirstFrameIn(const std::vector<Frame>& f, const std::string& scene) {
        for (size_t i = 0; i < f.size(); ++i)
            if (f[i].scene == scene) return i;
        return f.size();
    }

    FadeManager* fader = nullptr;
    Overlay* overlay = nullptr;
};

TEST_F(FaderTest, HalfASecondOutAndHalfASecondInAtSixtyFrames) {
    EXPECT_FALSE(fader->isFading);
    EXPECT_FALSE(overlay->enabled()); // nothing is drawn while idle
    fader->LoadScene("FadeTo", 0.5f);
    EXPECT_TRUE(fader->isFading);
    EXPECT_EQ(fader->fadeAlpha, 0.f);
    auto frames = Run(1.f / 60.f);
    ASSERT_FALSE(fader->isFading);

    // Frame 0 is the request (t = 0). Frames 1..29 darken by 1/30 each; at frame 30 the summed
    // frame time has passed 0.5, so the load is asked for behind a black screen and the new
    // scene is there from frame 31: 0.5 s of darkening.
    ASSERT_EQ(frames.size(), 61u);
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_NEAR(frames[i].alpha, i / 30.f, 1e-4f) << i;
        EXPECT_EQ(frames[i].scene, "FadeFrom") << i;
    }
    EXPECT_EQ(frames[30].alpha, 1.f);
    EXPECT_EQ(frames[30].scene, "FadeFrom");
    // The new scene brightens over the next 0.5 s and the overlay goes with frame 60.
    for (size_t i = 31; i < 60; ++i) {
        EXPECT_NEAR(frames[i].alpha, 1.f - (i - 30) / 30.f, 1e-4f) << i;
        EXPECT_EQ(frames[i].scene, "FadeTo") << i;
    }
    for (size_t i = 0; i < 60; ++i)
        EXPECT_TRUE(frames[i].drawn && frames[i].fading) << i;
    EXPECT_FALSE(frames[60].drawn);
    EXPECT_EQ(overlay->color.r + overlay->color.g + overlay->color.b, 0.f); // black
}

TEST_F(FaderTest, SlowFramesLengthenNeitherHalfBeyondOneFrame) {
    for (float dt : {1.f / 30.f, 0.07f, Time::kMaxFrameTime}) {
        const std::string to = h->SceneName() == "FadeTo" ? "FadeFrom" : "FadeTo";
        fader->LoadScene(to, 0.5f);
        auto frames = Run(dt);
        ASSERT_FALSE(fader->isFading) << dt;
        size_t switched = FirstFrameIn(frames, to);
        ASSERT_LT(switched, frames.size());
        // The load is asked for one frame before the switch; the fade-in ends on the last frame.
        const float out = (switched - 1) * dt, in = (frames.size() - switched) * dt;
        EXPECT_GE(out, 0.5f) << dt;
        EXPECT_LE(out, 0.5f + dt + 1e-4f) << dt;
        EXPECT_GE(in, 0.5f) << dt;
        EXPECT_LE(in, 0.5f + dt + 1e-4f) << dt;
    }
}

TEST_F(FaderTest, FadesWhileTheGameIsPaused) {
    Time::timeScale = 0.f;
    fader->LoadScene("FadeTo", 0.5f);
    auto frames = Run(1.f / 60.f);
    Time::timeScale = 1.f;
    EXPECT_FALSE(fader->isFading);
    EXPECT_EQ(h->SceneName(), "FadeTo");
    EXPECT_LT(frames.size(), 70u);
}

TEST_F(FaderTest, UnknownSceneStaysAndTheFadeEnds) {
    fader->LoadScene("NoSuchScene", 0.2f);
    Run(1.f / 60.f);
    EXPECT_FALSE(fader->isFading);
    EXPECT_EQ(h->SceneName(), "FadeFrom");
}

TEST_F(FaderTest, SecondRequestDuringTheFadeInRunsItsOwnSequence) {
    fader->LoadScene("FadeTo", 0.5f);
    while (h->SceneName() != "FadeTo")
        h->app().Step(1.f / 60.f);
    h->app().Step(1.f / 60.f);
    fader->LoadScene("FadeFrom", 0.5f); // callers guard against this; the fader does not
    int frames = 0;
    while (fader->isFading && frames < 400) {
        h->app().Step(1.f / 60.f);
        ++frames;
        // The overlay stays while either sequence runs, so the second switch is never seen.
        if (fader->isFading) {
            EXPECT_TRUE(overlay->enabled()) << frames;
        }
    }
    EXPECT_EQ(h->SceneName(), "FadeFrom");
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 64);
}

} // namespace
} // namespace rw
