/*
 * Checks the table of world map points: each inside x ±12 and y ±8, each pair more than one unit
 * apart.
 */
#include "map/WorldMapPoints.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rw {
namespace {

TEST(WorldMapPoints, LieOnTheMapAndApart) {
    auto& pts = WorldMapPoints();
    for (size_t i = 0; i < pts.size(); ++i) {
        EXPECT_GT(pts[i].x, -12.f);
        EXPECT_LT(pts[i].x, 12.f);
        EXPECT_GT(pts[i].y, -8.f);
        EXPECT_LT(pts[i].y, 8.f);
        // Messages count points from 1, like stage numbers.
        for (size_t j = i + 1; j < pts.size(); ++j)
            EXPECT_GT(std::hypot(pts[i].x - pts[j].x, pts[i].y - pts[j].y), 1.f) << i + 1 << " and " << j + 1;
    }
}

} // namespace
} // namespace rw
