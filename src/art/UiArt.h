#pragma once
#include "art/ArtTypes.h"
#include <optional>
#include <string>

namespace rw::art {

// The interface skin by the name after "UI/": "Window", "Panel", "Button", "ButtonPressed",
// "ButtonDisabled", "TabOn", "TabOff", "GaugeFrame", "GaugeHp", "GaugeSp", "GaugeBoss",
// "GaugeCooldown", "Curtain", "ItemCell", "ItemCellSelected", "TitlePicture"; the small icons
// of IconArt.h and the controller glyphs of PadGlyphArt.h come through here too. Sliced pieces
// carry their nine-slice borders.
std::optional<Pic> UiPart(const std::string& name);

} // namespace rw::art
