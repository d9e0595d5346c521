#pragma once
#include "art/ArtTypes.h"
#include <optional>
#include <string>

namespace rw::art {

// Controller button glyphs for the prompts, by the name after "UI/": "PadA", "PadB", "PadX",
// "PadY" (round face buttons in their usual colours), "PadLB", "PadRB" (shoulder plates),
// "PadStart", "PadLeft", "PadRight" (a d-pad with that arm lit).
std::optional<Pic> PadGlyph(const std::string& name);

} // namespace rw::art
