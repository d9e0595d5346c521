#include "flow_support.h"
#include "platform/Renderer.h"

#include <SDL_image.h>
#include <filesystem>

namespace rw::test {
namespace {

// A window of another aspect than 16:9: the game keeps to its letterboxed area on every
// scene and window, and the bars outside it stay black.
class LetterboxFlowTest : public FlowTest {
protected:
    // Counts the pixels of the bars that are not black in a shot of the current frame.
    int BarPixelsNotBlack(int width, int height) {
        const std::string path = saveDir + "bars.png";
        EXPECT_TRUE(h->Shot(path)) << h->error();
        SDL_Surface* img = IMG_Load(path.c_str());
        if (!img) return -1;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(img);
        EXPECT_EQ(c->w, width);
        EXPECT_EQ(c->h, height);
        const Rect area = Renderer::GameAreaFor(width, height);
        int bad = 0;
        for (int y = 0; y < c->h; ++y)
            for (int x = 0; x < c->w; ++x) {
                // Pixels the area's edge only partly covers may carry some of the game.
                bool bar = x < int(area.x) - 1 || x > int(area.x + area.w) || y < int(area.y) - 1 ||
                           y > int(area.y + area.h);
                const uint8_t* p = static_cast<const uint8_t*>(c->pixels) + y * c->pitch + x * 4;
                if (bar && (p[0] | p[1] | p[2])) ++bad;
            }
        SDL_FreeSurface(c);
        std::filesystem::remove(path);
        return bad;
    }
};

TEST_F(LetterboxFlowTest, BarsStayBlackOnEveryScene) {
    struct Size {
        int w, h;
    } sizes[] = {{1000, 800}, {1500, 700}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Relaunch([&](AppOptions& o) {
            o.firstScene = "TitleScene";
            o.width = s.w;
            o.height = s.h;
        });
        SeedStrongHero();
        auto expectClean = [&](const char* where) { EXPECT_EQ(BarPixelsNotBlack(s.w, s.h), 0) << where; };
        h->Wait(0.6f);
        expectClean("title");
        Click("StartButton");
        h->Wait(0.25f); // half-way through the fade
        expectClean("fade to town");
        ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
        h->Wait(0.8f);
        expectClean("town");
        Click("ShowMenuWindow");
        h->Wait(0.5f);
        expectClean("town menu");
        ASSERT_TRUE(h->Key("Escape"));
        h->Wait(0.3f);
        Click("MapMoveButton");
        ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
        h->Wait(0.8f);
        expectClean("world map");
        Click("ShowStoryWindow");
        h->Wait(0.5f);
        expectClean("story window");
        Click("HideStoryWindow");
        h->Wait(0.5f);
        Click("MapMoveDoneButton");
        ASSERT_TRUE(h->UntilScene("StageScene", 3)) << h->error();
        h->Wait(2.f);
        expectClean("stage");
    }
}

} // namespace
} // namespace rw::test
