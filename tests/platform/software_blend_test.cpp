// The renderer's own blends must write exactly the pixels SDL's software renderer writes.
#include "platform/SoftwareBlend.h"
#include "platform/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace rw {
namespace {

// The rectangles in the tables are written against this size: the 183 by 111 fill starting at -61,
// -37 is three surfaces wide and high. A loop taking eight pixels at a time has five left over in
// a row of 61.
constexpr int kW = 61, kH = 37;

// Pixels that differ everywhere (alpha included), so any other rounding or channel order shows.
void Paint(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which is in bytes and may exceed the width times four. The
        // pattern depends on x and y alone, so two surfaces of one size start out equal and a
        // later difference comes from the drawing.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            row[x] = Uint32(x * 2654435761u ^ y * 40503u ^ (x * y) << 13);
    }
}

// The first differing pixel, or "" when all are equal.
std::string Diff(const SDL_Surface* sdl, const SDL_Surface* own) {
    // Takes the size from the first surface, so both must have the same size and 32-bit pixels.
    // Whole words are compared, which includes the unused byte of a format without alpha.
    for (int y = 0; y < sdl->h; ++y) {
        const auto* a =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sdl->pixels) + y * sdl->pitch);
        const auto* b =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(own->pixels) + y * own->pitch);
        for (int x = 0; x < sdl->w; ++x)
            if (a[x] != b[x]) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "at %d,%d: SDL %08x, own %08x", x, y, a[x], b[x]);
                return buf;
            }
    }
    return "";
}

// A software renderer on a painted surface of its own.
struct BlendTarget {
    // The surface is declared before the renderer because members are initialised in that order
    // and the renderer is created on it. Both are owned here, so a copied BlendTarget would free
    // them twice; pass it by reference or pointer.
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    explicit BlendTarget(Uint32 format)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format)),
          sdl(SDL_CreateSoftwareRenderer(surface)) {
        Paint(surface);
    }
    ~BlendTarget() {
        // Destroying a renderer also destroys its textures, so what Texture holds for it has to be
        // dropped first. The surface goes last because the renderer draws into it.
        Texture::ForgetRenderer(sdl);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // A null rectangle turns clipping off. That differs from a clip that lies outside the surface,
    // which lets nothing through.
    void SetClip(const std::optional<SDL_Rect>& clip) { SDL_RenderSetClipRect(sdl, clip ? &*clip : nullptr); }
    // The qualification is needed because the member hides the free function of the same name.
    std::string Diff(const BlendTarget& o) const { return rw::Diff(surface, o.surface); }
};

// Both formats keep red, green and blue in the same places; the first has alpha in the top byte,
// the second leaves it unused.
constexpr Uint32 kFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};

struct FillCase {
    const char* name;
    SDL_FRect rect;
    SDL_Color c;
    SDL_BlendMode mode;
    std::optional<SDL_Rect> clip;
};

TEST(SoftwareBlend, FillsMatchSdl) {
    // Several cases are about edges. The clip {40, -3, 40, 12} leaves columns 40 to 60 and rows 0
    // to 8, and the clip at -2, -2 leaves nothing. In the saturating case red 255 is added to
    // whatever is there and has to stop at 255 instead of wrapping.
    const FillCase cases[] = {
        {"dim over all", {-61.f, -37.f, 183.f, 111.f}, {0, 0, 0, 150}, SDL_BLENDMODE_BLEND, {}},
        {"coloured, fractional", {3.7f, 2.2f, 20.9f, 13.6f}, {200, 120, 40, 77}, SDL_BLENDMODE_BLEND, {}},
        {"nearly opaque", {0.f, 0.f, 30.f, 30.f}, {255, 255, 255, 254}, SDL_BLENDMODE_BLEND, {}},
        {"opaque through blend", {5.f, 5.f, 9.f, 9.f}, {17, 99, 250, 255}, SDL_BLENDMODE_BLEND, {}},
        {"alpha 0", {0.f, 0.f, 61.f, 37.f}, {255, 0, 255, 0}, SDL_BLENDMODE_BLEND, {}},
        {"off the left and top", {-10.5f, -4.9f, 25.f, 12.f}, {90, 10, 200, 128}, SDL_BLENDMODE_BLEND, {}},
        {"off the right and bottom", {50.f, 30.f, 40.f, 40.f}, {1, 2, 3, 200}, SDL_BLENDMODE_BLEND, {}},
        {"thinner than a pixel", {10.f, 10.f, 0.4f, 0.2f}, {250, 250, 0, 90}, SDL_BLENDMODE_BLEND, {}},
        {"wholly outside", {70.f, 5.f, 10.f, 10.f}, {250, 250, 0, 90}, SDL_BLENDMODE_BLEND, {}},
        {"clipped", {0.f, 0.f, 61.f, 37.f}, {30, 60, 90, 100}, SDL_BLENDMODE_BLEND, SDL_Rect{7, 4, 20, 15}},
        {"clip past the edge",
         {-5.f, -5.f, 80.f, 50.f},
         {30, 60, 90, 100},
         SDL_BLENDMODE_BLEND,
         SDL_Rect{40, -3, 40, 12}},
        {"empty clip",
         {0.f, 0.f, 61.f, 37.f},
         {30, 60, 90, 100},
         SDL_BLENDMODE_BLEND,
         SDL_Rect{-2, -2, 1, 1}},
        {"added", {2.f, 3.f, 50.f, 30.f}, {180, 90, 20, 160}, SDL_BLENDMODE_ADD, {}},
        {"added opaque, saturating", {0.f, 0.f, 61.f, 37.f}, {255, 128, 1, 255}, SDL_BLENDMODE_ADD, {}},
        {"added, clipped",
         {-3.f, -3.f, 70.f, 70.f},
         {40, 200, 100, 33},
         SDL_BLENDMODE_ADD,
         SDL_Rect{9, 9, 9, 9}},
    };
    for (Uint32 format : kFormats)
        for (const FillCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on " + SDL_GetPixelFormatName(format));
            BlendTarget sdl(format), own(format);
            sdl.SetClip(c.clip);
            // The own renderer is given only the clip, which the blend has to take from it; colour
            // and mode are passed to Fill directly.
            own.SetClip(c.clip);
            SDL_SetRenderDrawBlendMode(sdl.sdl, c.mode);
            SDL_SetRenderDrawColor(sdl.sdl, c.c.r, c.c.g, c.c.b, c.c.a);
            SDL_RenderFillRectF(sdl.sdl, &c.rect);
            // SDL may queue drawing, so the surface is complete only after a flush.
            SDL_RenderFlush(sdl.sdl);
            SoftwareBlend blend(own.sdl, own.surface);
            // The result has to be true even where nothing is drawn. There the surfaces would be
            // equal after a refusal too, so the comparison alone would not notice it.
            ASSERT_TRUE(blend.Fill(c.rect, c.c.r, c.c.g, c.c.b, c.c.a, c.mode));
            EXPECT_EQ(sdl.Diff(own), "");
        }
}

// Every alpha and colour level across the picture, fully clear and opaque pixels included.
Image Picture(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = y * w + x;
            // The test for 7 comes first, so pixel 35 is clear although 5 divides it too. Pixel 5
            // is opaque, and pixel 8 gets 296 - 256 = 40.
            const Uint8 a = k % 7 == 0 ? 0 : k % 5 == 0 ? 255 : Uint8(k * 37);
            // The casts keep the low byte: pixel 100 gets red 1307 - 1280 = 27, green -45 + 256 =
            // 211 and blue 10000 - 9984 = 16. Clear pixels mostly have colour as well, so a blend
            // that ignored their alpha would show.
            img.at(x, y) = {Uint8(k * 13 + 7), Uint8(255 - k * 3), Uint8(k * k), a};
        }
    return img;
}

struct CopyCase {
    const char* name;
    // Not owned: the texture has to outlive the case.
    const Texture* tex;
    SDL_Rect src, dst;
    SDL_Color tint;
    std::optional<SDL_Rect> clip;
};

// Draws one case the way SDL does it, as the reference for SoftwareBlend::Copy. A failed assertion
// here leaves only this helper, and the calling test goes on to its own checks.
void CopyThroughSdl(BlendTarget& t, const CopyCase& c) {
    SDL_Texture* tex = const_cast<Texture*>(c.tex)->Get(t.sdl);
    ASSERT_NE(tex, nullptr);
    // Colour, alpha and blend mode stay set on an SDL texture, so they are set on each call and
    // nothing carries over from a draw with another tint.
    SDL_SetTextureColorMod(tex, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(tex, c.tint.a);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    SDL_RenderCopy(t.sdl, tex, &c.src, &c.dst);
    SDL_RenderFlush(t.sdl);
}

// Small copies and large ones (whose additions are kept from one call to the next).
TEST(SoftwareBlend, AdditiveCopiesMatchSdl) {
    const Texture small(Picture(40, 30)), large(Picture(150, 130));
    // Source and destination have equal sizes throughout, and the part off the surface has to be
    // cut from both. For "large", surface pixel 0,0 takes picture pixel 70,50; for "large part,
    // tinted" it takes 11 + 33 = 44, 1 + 71 = 72. The large cases copy at least 128 * 128 = 16384
    // pixels, the small ones at most 1200.
    const CopyCase cases[] = {
        {"untinted", &small, {0, 0, 40, 30}, {5, 4, 40, 30}, {255, 255, 255, 255}, {}},
        {"part of the picture", &small, {7, 3, 20, 11}, {30, 20, 20, 11}, {255, 255, 255, 255}, {}},
        {"coloured", &small, {0, 0, 40, 30}, {10, 2, 40, 30}, {255, 140, 30, 255}, {}},
        {"faded", &small, {0, 0, 40, 30}, {0, 0, 40, 30}, {255, 255, 255, 99}, {}},
        {"coloured and faded", &small, {2, 2, 30, 25}, {-1, 3, 30, 25}, {60, 255, 200, 180}, {}},
        {"off the left and top", &small, {0, 0, 40, 30}, {-13, -9, 40, 30}, {255, 255, 255, 255}, {}},
        {"off the right and bottom", &small, {0, 0, 40, 30}, {41, 20, 40, 30}, {200, 200, 255, 240}, {}},
        {"wholly outside", &small, {0, 0, 40, 30}, {-50, 0, 40, 30}, {255, 255, 255, 255}, {}},
        {"clipped", &small, {0, 0, 40, 30}, {5, 4, 40, 30}, {255, 255, 255, 255}, SDL_Rect{12, 6, 17, 13}},
        {"empty clip", &small, {0, 0, 40, 30}, {5, 4, 40, 30}, {255, 255, 255, 255}, SDL_Rect{-2, -2, 1, 1}},
        {"large", &large, {0, 0, 150, 130}, {-70, -50, 150, 130}, {255, 255, 255, 255}, {}},
        {"large part, tinted", &large, {11, 1, 128, 128}, {-33, -71, 128, 128}, {90, 200, 255, 160}, {}},
        {"large, clipped",
         &large,
         {0, 0, 150, 130},
         {-20, -90, 150, 130},
         {255, 255, 255, 255},
         SDL_Rect{3, 5, 30, 20}},
    };
    for (Uint32 format : kFormats)
        for (const CopyCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on " + SDL_GetPixelFormatName(format));
            BlendTarget sdl(format), own(format);
            sdl.SetClip(c.clip);
            own.SetClip(c.clip);
            CopyThroughSdl(sdl, c);
            SoftwareBlend blend(own.sdl, own.surface);
            ASSERT_TRUE(
                blend.Copy(*c.tex, c.src, c.dst, c.tint.r, c.tint.g, c.tint.b, c.tint.a, SDL_BLENDMODE_ADD));
            EXPECT_EQ(sdl.Diff(own), "");
        }
}

// Large copies coming back with the same or another picture, part or tint, more of them than
// are kept, each adding what SDL adds.
TEST(SoftwareBlend, KeptAdditionsFollowPictureAndTint) {
    Image reversed = Picture(140, 130);
    // The same size and the same set of pixels in another order, so the two textures can be told
    // apart only by which picture it is or where its pixels lie.
    std::reverse(reversed.pixels.begin(), reversed.pixels.end());
    const Texture a(Picture(140, 130)), b(std::move(reversed));
    // The tint is weak so that repeated adding does not soon reach 255, where differences vanish:
    // blue gains at most about 40 * 60 / 255, or 9, per draw.
    const CopyCase light{"a", &a, {0, 0, 140, 130}, {-60, -50, 140, 130}, {20, 30, 40, 60}, {}};
    CopyCase other = light, left = light, right = light, tinted = light, faded = light;
    other.tex = &b;
    // Left and right have the same size and destination and differ only in where the source
    // starts: surface pixel 0,0 takes picture column 60 in one and 70 in the other.
    left.src = {0, 0, 130, 130};
    right.src = {10, 0, 130, 130};
    left.dst.w = right.dst.w = 130;
    tinted.tint.g = 70;
    faded.tint.a = 20;
    // Six different copies. The first is repeated at once, when its additions may still be kept,
    // and returns as draw 7 after five others have been drawn.
    const CopyCase sequence[] = {light, light, other, left, right, tinted, faded, light, other, faded, light};
    BlendTarget sdl(SDL_PIXELFORMAT_ARGB8888), own(SDL_PIXELFORMAT_ARGB8888);
    // One blend lives through the whole sequence, since additions kept from one call are what is
    // tested. The surfaces are not repainted in between, so the loop stops at the first difference
    // instead of reporting it again on later draws.
    SoftwareBlend blend(own.sdl, own.surface);
    for (size_t i = 0; i < std::size(sequence); ++i) {
        SCOPED_TRACE("draw " + std::to_string(i));
        const CopyCase& c = sequence[i];
        CopyThroughSdl(sdl, c);
        ASSERT_TRUE(
            blend.Copy(*c.tex, c.src, c.dst, c.tint.r, c.tint.g, c.tint.b, c.tint.a, SDL_BLENDMODE_ADD));
        ASSERT_EQ(sdl.Diff(own), "");
    }
}

// Drawing queued before a call lands first, as it would in SDL's own order.
TEST(SoftwareBlend, QueuedDrawingLandsFirst) {
    BlendTarget sdl(SDL_PIXELFORMAT_ARGB8888), own(SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect box{4, 4, 30, 20};
    const SDL_FRect over{10.f, 8.f, 40.f, 20.f};
    // The box is queued on both renderers and deliberately not flushed on the own one. It overlaps
    // the later fill in columns 10 to 33 and rows 8 to 23. If Fill blended before the queue was
    // drawn, the opaque box would then cover that part of the blend.
    for (BlendTarget* t : {&sdl, &own}) {
        SDL_SetRenderDrawBlendMode(t->sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(t->sdl, 200, 30, 90, 255);
        SDL_RenderFillRect(t->sdl, &box);
    }
    SDL_SetRenderDrawBlendMode(sdl.sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl.sdl, 10, 220, 40, 120);
    SDL_RenderFillRectF(sdl.sdl, &over);
    SDL_RenderFlush(sdl.sdl);
    SoftwareBlend blend(own.sdl, own.surface);
    ASSERT_TRUE(blend.Fill(over, 10, 220, 40, 120, SDL_BLENDMODE_BLEND));
    // Brings out anything still queued, so a box that Fill left waiting lands on top now and shows
    // as a difference.
    SDL_RenderFlush(own.sdl);
    EXPECT_EQ(sdl.Diff(own), "");
}

// A window's software renderer draws into the window's surface, which it finds by itself;
// a hidden window's draws nothing, which it leaves to SDL.
TEST(SoftwareBlend, DrawsIntoAWindowsSurface) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const SDL_FRect rect{-4.5f, 3.2f, 40.f, 20.f};
    SDL_Window* windows[3];
    SDL_Renderer* renderers[3];
    // Window 0 is drawn by SDL, window 1 by the own blend, and window 2 is the hidden one. The
    // first two get the same size and pattern.
    for (int i = 0; i < 3; ++i) {
        windows[i] = SDL_CreateWindow("blend", 0, 0, kW, kH, i == 2 ? SDL_WINDOW_HIDDEN : 0);
        ASSERT_NE(windows[i], nullptr) << SDL_GetError();
        renderers[i] = SDL_CreateRenderer(windows[i], -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderers[i], nullptr) << SDL_GetError();
        Paint(SDL_GetWindowSurface(windows[i]));
    }
    SDL_SetRenderDrawBlendMode(renderers[0], SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderers[0], 70, 140, 210, 99);
    SDL_RenderFillRectF(renderers[0], &rect);
    SDL_RenderFlush(renderers[0]);
    // With a null surface the blend has to find the window's surface through the renderer.
    EXPECT_TRUE(SoftwareBlend(renderers[1], nullptr).Fill(rect, 70, 140, 210, 99, SDL_BLENDMODE_BLEND));
    EXPECT_EQ(Diff(SDL_GetWindowSurface(windows[0]), SDL_GetWindowSurface(windows[1])), "");
    EXPECT_FALSE(SoftwareBlend(renderers[2], nullptr).Fill(rect, 70, 140, 210, 99, SDL_BLENDMODE_BLEND));
    for (int i = 0; i < 3; ++i) {
        // The renderer goes before the window it draws into.
        SDL_DestroyRenderer(renderers[i]);
        SDL_DestroyWindow(windows[i]);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Whatever it does not cover it leaves to SDL, untouched.
TEST(SoftwareBlend, LeavesOtherDrawingToSdl) {
    const Texture img(Picture(8, 8));
    const SDL_FRect rect{1.f, 1.f, 5.f, 5.f};
    const SDL_Rect src{0, 0, 8, 8}, dst{2, 2, 8, 8};
    struct Case {
        const char* name;
        Uint32 format;
        // A plain function pointer, so the lambdas cannot capture anything. Those that return only
        // nullptr need their return type written out, or it would not be a texture pointer and the
        // conversion would fail.
        SDL_Texture* (*setup)(SDL_Renderer*); // what it made, to be destroyed after
    };
    const Case cases[] = {
        {"other surface format", SDL_PIXELFORMAT_ABGR8888,
         [](SDL_Renderer*) -> SDL_Texture* { return nullptr; }},
        {"scaled", SDL_PIXELFORMAT_ARGB8888,
         [](SDL_Renderer* r) -> SDL_Texture* {
             // At this scale SDL would draw the 5 by 5 rectangle as 10 by 10 pixels, so filling it
             // unscaled would be wrong.
             SDL_RenderSetScale(r, 2.f, 2.f);
             return nullptr;
         }},
        {"offset viewport", SDL_PIXELFORMAT_ARGB8888,
         [](SDL_Renderer* r) -> SDL_Texture* {
             // Drawing is relative to the viewport: position 1,1 would land at 4,3 on the surface.
             const SDL_Rect v{3, 2, 40, 30};
             SDL_RenderSetViewport(r, &v);
             return nullptr;
         }},
        {"target texture", SDL_PIXELFORMAT_ARGB8888,
         [](SDL_Renderer* r) {
             SDL_Texture* t =
                 SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 16, 16);
             // From here the renderer draws into the texture, so a blend written to the surface
             // would go to the wrong place.
             SDL_SetRenderTarget(r, t);
             return t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlendTarget t(c.format);
        SDL_Texture* made = c.setup(t.sdl);
        // Copies the surface with any padding at the ends of its rows. A refusal must leave it
        // unchanged, because the caller still has to draw the whole thing through SDL.
        const std::vector<Uint8> before(static_cast<Uint8*>(t.surface->pixels),
                                        static_cast<Uint8*>(t.surface->pixels) + t.surface->pitch * kH);
        SoftwareBlend blend(t.sdl, t.surface);
        EXPECT_FALSE(blend.Fill(rect, 9, 9, 9, 100, SDL_BLENDMODE_BLEND));
        EXPECT_FALSE(blend.Copy(img, src, dst, 255, 255, 255, 255, SDL_BLENDMODE_ADD));
        EXPECT_EQ(std::memcmp(before.data(), t.surface->pixels, before.size()), 0);
        if (made) {
            // The target is set back before the texture it points to is destroyed.
            SDL_SetRenderTarget(t.sdl, nullptr);
            SDL_DestroyTexture(made);
        }
    }
    // Modes it has no loop for, and copies that are not 1:1 or reach outside the picture.
    BlendTarget t(SDL_PIXELFORMAT_ARGB8888);
    SoftwareBlend blend(t.sdl, t.surface);
    EXPECT_FALSE(blend.Fill(rect, 9, 9, 9, 255, SDL_BLENDMODE_NONE));
    EXPECT_FALSE(blend.Fill(rect, 9, 9, 9, 100, SDL_BLENDMODE_MOD));
    EXPECT_FALSE(blend.Copy(img, src, dst, 255, 255, 255, 255, SDL_BLENDMODE_BLEND));
    // An 8 by 8 source onto 16 by 16 would need scaling.
    EXPECT_FALSE(blend.Copy(img, src, SDL_Rect{2, 2, 16, 16}, 255, 255, 255, 255, SDL_BLENDMODE_ADD));
    // Columns 4 to 11 are asked of a picture that ends at column 7.
    EXPECT_FALSE(blend.Copy(img, SDL_Rect{4, 0, 8, 8}, dst, 255, 255, 255, 255, SDL_BLENDMODE_ADD));
}

} // namespace
} // namespace rw
