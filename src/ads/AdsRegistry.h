#pragma once

namespace rw {

// Registers the ad provider of the build with the engine; called once by RegisterGame.
void RegisterAds();

} // namespace rw
