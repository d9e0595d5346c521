#pragma once
#include "art/ArtCatalog.h"
#include <string>
#include <vector>

namespace rw::art {

// Contact sheets of the whole set for review: every animation clip frame by frame, every icon,
// the skin, the effects, each biome's layers stacked as the stage shows them, the towns and
// the world map. Returns the names of the written files (empty on failure, logged).
std::vector<std::string> WriteGallery(const std::string& dir, const ArtContent& content);

// The sheet of one animation set: a row per clip, frames aligned on their pivots.
Canvas AnimationSheet(const AnimDef& anim, int cell, Pixel background);

} // namespace rw::art
