#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rw::sound {

// Renders the effect of that name as 16-bit mono PCM; an unknown name gives an empty clip.
std::vector<int16_t> RenderSoundEffect(std::string_view name);
// Every effect that has a recipe, sorted by name.
std::vector<std::string> SoundEffectNames();

} // namespace rw::sound
