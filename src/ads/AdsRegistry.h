#pragma once
#include <string>

namespace rw {

// Registers the ad provider of the build with the engine; called once by RegisterGame.
void RegisterAds();
// The provider kind of this build, or of the RW_ADS environment variable when it is set.
std::string AdProviderName();

} // namespace rw
