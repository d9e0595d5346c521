#pragma once
#include "platform/Geometry.h"

#include <array>

namespace rw {

constexpr int kWorldMapPointCount = 25;

// Stage n's point on "WorldMap/Map" at index n - 1, in world units with the map picture centred
// on the origin; the art factory draws the land and roads around them. The road joins the story
// stages 1..20 in order; 21..25 sit on side roads of the lands they belong to. The map covers
// x -12..12 and y -8..8.
inline const std::array<Vec2, kWorldMapPointCount>& WorldMapPoints() {
    static const std::array<Vec2, kWorldMapPointCount> points = {{
        {-9.6f, -5.6f},  {-7.8f, -6.2f},                                                // meadow
        {-5.8f, -5.0f},  {-4.4f, -3.4f}, {-6.2f, -2.0f},                                // forest
        {-8.4f, -0.6f},  {-9.2f, 1.4f},  {-7.4f, 2.8f},                                 // cave mountains
        {-4.8f, 2.2f},   {-2.6f, 0.8f},  {-0.4f, 1.6f},                                 // desert
        {-1.2f, 3.8f},   {0.8f, 5.2f},   {3.0f, 6.0f},                                  // snow fields
        {4.6f, 4.2f},    {6.6f, 3.0f},   {8.2f, 1.2f},                                  // volcano
        {7.2f, -1.2f},   {8.8f, -3.2f},  {7.0f, -5.4f},                                 // castle
        {-10.6f, -3.6f}, {-10.4f, 3.6f}, {-3.0f, 6.6f},  {10.4f, 3.8f}, {10.2f, -6.2f}, // extra stages
    }};
    return points;
}

} // namespace rw
