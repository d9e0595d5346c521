#include "art/ArtCatalog.h"
#include "art/EnemyArt.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace rw::art {
namespace {

// A silhouette scaled to a fixed height, its feet (the pivot) at the bottom middle of a
// fixed box, so two enemies compare by outline and proportions, not by size or colour.
struct Shape {
    static constexpr int kW = 96, kH = 48;
    std::vector<uint8_t> cells = std::vector<uint8_t>(kW * kH, 0);
};

Shape ShapeOf(const Pic& f) {
    const Image& img = f.image;
    int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y).a > 127)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    Shape s;
    if (x1 < 0) return s;
    float k = float(Shape::kH) / float(y1 - y0 + 1);
    float pivotX = f.pivotX * img.width;
    for (int j = 0; j < Shape::kH; ++j)
        for (int i = 0; i < Shape::kW; ++i) {
            int x = int(std::floor(pivotX + (i + 0.5f - Shape::kW / 2.f) / k));
            int y = int(std::floor(y0 + (j + 0.5f) / k));
            if (x >= 0 && x < img.width && y >= 0 && y < img.height && img.at(x, y).a > 127)
                s.cells[j * Shape::kW + i] = 1;
        }
    return s;
}

// Intersection over union of two silhouettes: 1 for the same outline.
float Overlap(const Shape& a, const Shape& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.cells.size(); ++i)
        both += a.cells[i] & b.cells[i], either += a.cells[i] | b.cells[i];
    return either ? float(both) / float(either) : 1.f;
}

const Pic& StandingFrame(int no) {
    static std::vector<std::optional<AnimDef>> cache(kEnemyCount + 1);
    if (!cache[no]) cache[no] = BuildAnimation("Animations/Enemy" + std::to_string(no));
    return cache[no]->clips[0].frames[0];
}

// Same family members may share a plan, but not an outline: every pair differs by more than
// a recolour, a crown or a stretch would give.
TEST(EnemyArt, NoTwoEnemiesShareAnOutline) {
    std::vector<Shape> shapes(kEnemyCount + 1);
    for (int n = 1; n <= kEnemyCount; ++n)
        shapes[n] = ShapeOf(StandingFrame(n));
    for (int a = 1; a <= kEnemyCount; ++a)
        for (int b = a + 1; b <= kEnemyCount; ++b)
            EXPECT_LT(Overlap(shapes[a], shapes[b]), 0.88f) << "enemies " << a << " and " << b;
}

TEST(EnemyArt, ShapeMeasureSeesOnlyTheOutline) {
    // A recoloured copy is the same shape; a copy with a crown-sized bump is nearly so.
    Pic pic = StandingFrame(16);
    Pic recoloured = pic;
    for (Pixel& px : recoloured.image.pixels)
        if (px.a) px.r = uint8_t(255 - px.r);
    EXPECT_FLOAT_EQ(Overlap(ShapeOf(pic), ShapeOf(recoloured)), 1.f);
    Pic bumped = pic;
    Image& img = bumped.image;
    int top = 0;
    while (top < img.height &&
           std::none_of(img.pixels.begin() + top * img.width, img.pixels.begin() + (top + 1) * img.width,
                        [](const Pixel& q) { return q.a > 127; }))
        ++top;
    for (int y = top; y < top + 4 && y < img.height; ++y)
        for (int x = img.width / 2 - 3; x < img.width / 2 + 3; ++x)
            img.at(x, y) = Pixel{255, 200, 0, 255};
    EXPECT_GT(Overlap(ShapeOf(pic), ShapeOf(bumped)), 0.88f);
}

// The roster matches the hero's pixel art: every pixel is opaque or clear (no soft edges or
// translucent glows in the standing pose) and the silhouette is ringed by a dark outline.
TEST(EnemyArt, DrawnInHardEdgedPixels) {
    for (int n = 1; n <= kEnemyCount; ++n) {
        const Image& img = StandingFrame(n).image;
        int soft = 0, rim = 0, darkRim = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                Pixel p = img.at(x, y);
                if (p.a != 0 && p.a != 255) ++soft;
                if (p.a != 255) continue;
                bool edge = x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1 ||
                            img.at(x - 1, y).a == 0 || img.at(x + 1, y).a == 0 || img.at(x, y - 1).a == 0 ||
                            img.at(x, y + 1).a == 0;
                if (!edge) continue;
                ++rim;
                darkRim += p.r * 3 + p.g * 6 + p.b < 100 * 10;
            }
        EXPECT_EQ(soft, 0) << "enemy " << n;
        EXPECT_GT(darkRim, rim * 9 / 10) << "enemy " << n;
    }
}

} // namespace
} // namespace rw::art
