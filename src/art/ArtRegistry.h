#pragma once
#include "platform/Geometry.h"

#include <vector>

namespace rw {

// Registers the art factory as the provider of sprites, animations and the UI skin. The world
// map picture joins `worldMapPoints` (stage n at index n - 1, world units), which the map owns.
void RegisterArt(std::vector<Vec2> worldMapPoints);

} // namespace rw
