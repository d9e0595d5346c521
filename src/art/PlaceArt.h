#pragma once
#include "art/ArtTypes.h"
#include "platform/Geometry.h"
#include <optional>
#include <string>
#include <vector>

namespace rw::art {

// Background layers are 400 x 375 logical pixels (8 x 7.5 world units); the ground strip is
// 400 x 100 with its walking line 8 pixels below its top edge.
constexpr int kLayerW = 400, kLayerH = 375, kGroundH = 100, kGroundLip = 8;
constexpr int kTownW = 1200;    // town art: 24 x 7.5 world units
constexpr int kTownStreet = 60; // walking line, logical pixels above the bottom of the town art

const std::vector<std::string>&
BiomeNames(); // "Meadow", "Forest", "Cave", "Desert", "Snow", "Volcano", "Castle"
// layer: "Far", "Mid", "Near", "Ground".
std::optional<Pic> BackgroundLayer(const std::string& biome, const std::string& layer);
std::optional<Pic> TownArt(int townNo); // 1..4
// The land and roads around the stages' points (stage n at index n - 1, world units).
Pic WorldMapPicture(const std::vector<Vec2>& points);
Pic WorldMapPoint(bool locked);

} // namespace rw::art
