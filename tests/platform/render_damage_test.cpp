// A frame redrawn only where it changed must hold the pixels of a whole redraw.
#include "platform/FrameDamage.h"
#include "platform/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace rw {
namespace {

// A picture with detail in every pixel, so that any other choice of source pixels shows.
Sprite Checker(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) = {uint8_t(x * 37 + y * 11), uint8_t(x * 5 ^ y * 29), uint8_t(200 - x - y),
                            uint8_t((x + y) % 3 ? 255 : 120)};
    return Sprite::FromImage(std::move(img));
}

// Edge strips: every row alike (a vertical edge), or every row of one colour (a horizontal one).
Sprite Strip(bool rowsAlike) {
    Image img(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const int k = rowsAlike ? x : y;
            img.at(x, y) = {uint8_t(40 * k), uint8_t(250 - 30 * k), uint8_t(90 + 20 * k), 255};
        }
    return Sprite::FromImage(std::move(img));
}

struct Target {
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<Renderer> r;
    Target(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl(SDL_CreateSoftwareRenderer(surface)), r(std::make_unique<Renderer>(sdl, w, h)) {}
    ~Target() {
        r.reset();
        Texture::ForgetRenderer(sdl);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::vector<DrawMark> Sign(const std::function<void(Renderer&)>& frame) {
        r->BeginSignature();
        frame(*r);
        r->EndSignature();
        return r->marks();
    }
    void Draw(const std::function<void(Renderer&)>& frame) {
        frame(*r);
        SDL_RenderFlush(sdl);
    }
    bool SamePixels(const Target& o) const {
        return std::memcmp(surface->pixels, o.surface->pixels, size_t(surface->pitch) * surface->h) == 0;
    }
};

using Frame = std::function<void(Renderer&)>;

TEST(FrameDamage, RedrawingOnlyTheChangedPartGivesTheWholeRedrawsPixels) {
    const Sprite hero = Checker(24, 32), panel = Checker(90, 60), big = Checker(160, 90);
    const Sprite vEdge = Strip(true), hEdge = Strip(false);
    // A scene: a clear, a 1:1 backdrop, the moving thing, a scaled panel over part of it, a
    // dimming fill over everything and a turned sprite; `t` moves or changes one of them.
    auto scene = [&](float heroX, float scale, float angle, bool extra, Color dim) -> Frame {
        return [=, &hero, &panel, &big, &vEdge, &hEdge](Renderer& r) {
            r.Clear({0.1f, 0.2f, 0.3f, 1.f});
            r.DrawSprite(big, {10.f, 12.f, 160.f, 90.f});
            r.DrawSprite(hero, {heroX, 40.f, 24.f * scale, 32.f * scale});
            r.DrawSprite(panel, {70.3f, 30.6f, 90.f * 1.37f, 60.f * 1.37f}, {1.f, 1.f, 1.f, 0.8f});
            r.DrawSprite(vEdge, {150.4f, 3.7f, 13.3f, 170.3f},
                         {1.f, 1.f, 1.f, 0.7f});               // cut across by the panel's box
            r.DrawSprite(hEdge, {2.6f, 60.2f, 301.7f, 13.7f}); // cut across by the hero's
            r.FillRect({0.f, 0.f, 320.f, 180.f}, dim);
            r.DrawSprite(hero, {250.f, 100.f, 24.f, 32.f}, Color::White(), true, false, angle);
            if (extra) r.DrawSprite(hero, {200.5f, 20.2f, 36.f, 48.f});
        };
    };
    const Color dim{0.f, 0.f, 0.f, 0.3f};
    struct Case {
        const char* what;
        Frame before, after;
    } cases[] = {
        {"a 1:1 sprite moves under a scaled panel", scene(60.f, 1.f, 0.f, false, dim),
         scene(63.f, 1.f, 0.f, false, dim)},
        {"a scaled sprite moves by a fraction", scene(60.2f, 1.63f, 0.f, false, dim),
         scene(61.7f, 1.63f, 0.f, false, dim)},
        {"a turned sprite turns", scene(60.f, 1.f, 10.f, false, dim), scene(60.f, 1.f, 14.f, false, dim)},
        {"a sprite appears", scene(60.f, 1.f, 0.f, false, dim), scene(60.f, 1.f, 0.f, true, dim)},
        {"a sprite goes", scene(60.f, 1.f, 0.f, true, dim), scene(60.f, 1.f, 0.f, false, dim)},
        {"the dimming changes everywhere", scene(60.f, 1.f, 0.f, false, dim),
         scene(60.f, 1.f, 0.f, false, {0.f, 0.f, 0.f, 0.5f})},
    };
    for (const Case& c : cases) {
        Target partial(320, 180), whole(320, 180);
        partial.Draw(c.before);
        const std::vector<DrawMark> before = partial.Sign(c.before);
        const PixelBox damage = FrameDamage(before, partial.Sign(c.after));
        ASSERT_FALSE(damage.empty()) << c.what;
        partial.r->SetDamage(&damage);
        partial.Draw(c.after);
        partial.r->SetDamage(nullptr);
        whole.Draw(c.after);
        EXPECT_TRUE(partial.SamePixels(whole)) << c.what;
    }
}

TEST(FrameDamage, AnUnchangedFrameHasNoDamageAndAChangeStaysLocal) {
    const Sprite hero = Checker(24, 32), vEdge = Strip(true);
    Target t(320, 180);
    auto frame = [&](float x) -> Frame {
        return [&hero, &vEdge, x](Renderer& r) {
            r.Clear(Color::Black());
            r.FillRect({0.f, 150.f, 320.f, 30.f}, {0.3f, 0.6f, 0.2f, 1.f});
            r.DrawSprite(hero, {x, 100.f, 24.f, 32.f});
            r.DrawSprite(vEdge, {60.f, 0.f, 12.f, 180.f}); // a window's side over the hero
        };
    };
    EXPECT_TRUE(FrameDamage(t.Sign(frame(50.f)), t.Sign(frame(50.f))).empty());
    const PixelBox d = FrameDamage(t.Sign(frame(50.f)), t.Sign(frame(54.f)));
    EXPECT_LE(d.x, 50);
    EXPECT_GE(d.x + d.w, 54 + 24);
    EXPECT_LT(d.w * d.h, 320 * 180 / 10);
}

} // namespace
} // namespace rw
