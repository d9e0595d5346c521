/*
 * Checks the drawing tools beneath the art: colour ramps, the outline pass, shaded ellipses,
 * mirroring and the step from a canvas to a picture with a pivot. The cases draw on a small Canvas
 * or build a ramp, then read back pixels, sizes or pivots. Shading is judged by brightness through
 * Luma, so exact shades may change as long as their order holds.
 */
#include "art/ArtTypes.h"
#include "art/Canvas.h"
#include "art/Palette.h"
#include <gtest/gtest.h>

namespace rw::art {
namespace {

// Whole-number brightness with weights 3, 6 and 1, so white gives 2550. It isn't divided by 10, so
// compare it only with other Luma values.
int Luma(Pixel p) {
    return p.r * 3 + p.g * 6 + p.b;
}

TEST(ArtRaster, RampRunsFromDarkToLightForEveryHue) {
    for (uint32_t base : {0x40c060u, 0xe04020u, 0x3080e0u, 0x808080u, 0xf0f0f0u, 0x101010u}) {
        Ramp r = MakeRamp(Rgb(base));
        for (int i = 0; i + 1 < 5; ++i)
            EXPECT_LE(Luma(r[i]), Luma(r[i + 1])) << std::hex << base << " shade " << i;
        EXPECT_EQ(r[2], Rgb(base));
        // In whole numbers this means no brighter than shade 1; equal is allowed.
        EXPECT_LT(Luma(r.outline()), Luma(r[1]) + 1);
    }
}

TEST(ArtRaster, OutlineRingsTheShapeAndLeavesTheInsideAlone) {
    Canvas c(9, 9);
    c.FillRect(3, 3, 3, 3, Rgb(0x40c060));
    Canvas before = c;
    c.Outline();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            // The block covers 3 to 5 on both axes. The ring is one pixel wide, from 2 to 6,
            // without its four corners: (2,3) is outlined and (2,2) stays clear.
            bool inside = x >= 3 && x <= 5 && y >= 3 && y <= 5;
            bool ring = !inside && x >= 2 && x <= 6 && y >= 2 && y <= 6 &&
                        !((x == 2 || x == 6) && (y == 2 || y == 6));
            if (inside)
                EXPECT_EQ(c.Get(x, y), before.Get(x, y));
            else if (ring) {
                EXPECT_EQ(c.Get(x, y).a, 255) << x << "," << y;
                EXPECT_LT(Luma(c.Get(x, y)), Luma(Rgb(0x40c060)));
            } else
                EXPECT_EQ(c.Get(x, y).a, 0) << x << "," << y;
        }
}

TEST(ArtRaster, ShadedSphereIsLitFromTheTopLeft) {
    Canvas c(40, 40);
    c.ShadedEllipse(20, 20, 16, 16, MakeRamp(Rgb(0x3080e0)));
    // The two points lie 8 pixels either side of the centre on the diagonal, both inside the
    // radius of 16.
    EXPECT_GT(Luma(c.Get(12, 12)), Luma(c.Get(28, 28)));
    EXPECT_EQ(c.Get(1, 1).a, 0);
}

TEST(ArtRaster, MirrorTwiceRestoresThePicture) {
    Canvas c(7, 5);
    c.Put(1, 2, Rgb(0xff0000));
    c.Put(6, 4, Rgb(0x00ff00));
    Canvas m = c;
    m.MirrorX();
    // On a canvas 7 wide, x becomes 6 - x, so 1 moves to 5.
    EXPECT_EQ(m.Get(5, 2), Rgb(0xff0000));
    m.MirrorX();
    EXPECT_EQ(m.image().pixels, c.image().pixels);
}

TEST(ArtRaster, TrimmedPictureKeepsItsPivotOnTheSameLogicalPoint) {
    Canvas c(40, 30);
    c.FillRect(10, 5, 6, 20, Rgb(0xffffff));
    // Pivot at the figure's feet: x 13, y 25 (bottom edge of the block).
    Pic p = MakePic(c, 13, 25, true);
    // Trimming leaves the 6 by 20 block, and each side is doubled to give 12 by 40. The pivot is a
    // fraction of the trimmed picture: (13 - 10) / 6 = 0.5 across, and 0 upwards because y 25 is
    // the bottom edge.
    EXPECT_EQ(p.image.width, 12);
    EXPECT_EQ(p.image.height, 40);
    EXPECT_FLOAT_EQ(p.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(p.pivotY, 0.f);
    Pic whole = MakePic(c, 20, 15, false);
    EXPECT_EQ(whole.image.width, 80);
    EXPECT_FLOAT_EQ(whole.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(whole.pivotY, 0.5f);
}

TEST(ArtRaster, EmptyPictureTrimsToOneClearPixelInsteadOfNothing) {
    Canvas c(10, 10);
    Pic p = MakePic(c, 5, 5, true);
    EXPECT_FALSE(p.image.empty());
}

} // namespace
} // namespace rw::art
