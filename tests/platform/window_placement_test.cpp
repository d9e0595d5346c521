/*
 * Runs a table of window requests through WindowPlacement::Fit and compares the rectangle it
 * returns field by field. Each row gives a wanted size, an optional remembered corner and the
 * usable areas of the displays, and its text names the row when a check fails.
 */
#include "platform/WindowPlacement.h"
#include <gtest/gtest.h>

namespace rw {
namespace {

// Fit returns this SDL marker as x and y, in place of a coordinate, when no remembered corner is
// used.
constexpr int kCentred = SDL_WINDOWPOS_CENTERED;

// A first start on a small screen must not open a window hanging off it, and a remembered
// place is kept only where the whole window still shows.
TEST(WindowPlacement, FitsTheWindowToTheScreenAndKeepsOnlyPlacesWhereItShows) {
    const std::vector<SDL_Rect> small{{0, 0, 800, 600}};
    // The second display spans x 1920 to 3200, so an 800 wide window remembered at x 2000 ends at
    // 2800 and keeps its place.
    const std::vector<SDL_Rect> twoScreens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        int w, h;
        bool hasPlace;
        SDL_Point place;
        std::vector<SDL_Rect> usable;
        SDL_Rect want;
    };
    // The shrunk height is rounded down: 750 * 800 / 1334 is 449.8, so 449 is wanted.
    const Case cases[] = {
        {"fits, no place: centred as asked",
         1334,
         750,
         false,
         {},
         twoScreens,
         {kCentred, kCentred, 1334, 750}},
        {"larger than the screen: shrunk, shape kept",
         1334,
         750,
         false,
         {},
         small,
         {kCentred, kCentred, 800, 449}},
        {"remembered place wholly on screen", 800, 450, true, {100, 80}, twoScreens, {100, 80, 800, 450}},
        {"remembered place on the second screen",
         800,
         450,
         true,
         {2000, 100},
         twoScreens,
         {2000, 100, 800, 450}},
        {"remembered place hanging off the screen",
         1334,
         750,
         true,
         {-267, -75},
         twoScreens,
         {kCentred, kCentred, 1334, 750}},
        {"remembered place of a too large window", 1334, 750, true, {0, 0}, small, {0, 0, 800, 449}},
        {"no display known: as asked", 1334, 750, true, {5, 5}, {}, {kCentred, kCentred, 1334, 750}},
    };
    for (const Case& c : cases) {
        SDL_Rect r = WindowPlacement::Fit(c.w, c.h, c.hasPlace ? &c.place : nullptr, c.usable);
        EXPECT_EQ(r.x, c.want.x) << c.what;
        EXPECT_EQ(r.y, c.want.y) << c.what;
        EXPECT_EQ(r.w, c.want.w) << c.what;
        EXPECT_EQ(r.h, c.want.h) << c.what;
    }
}

} // namespace
} // namespace rw
