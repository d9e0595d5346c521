#pragma once
#include "BuildConfig.h"

// The banner SDK's application identifier. Its build setting (kAdAppId) may not exist in
// older build configurations; qualified lookup only falls back to the nominated namespace
// when rw::build itself declares no kAdAppId, so the setting wins as soon as it exists.
namespace rw::build {
namespace fallback {
inline constexpr const char* kAdAppId = "runeward-ads-app";
}
using namespace fallback;
} // namespace rw::build
