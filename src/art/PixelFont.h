#pragma once
#include "art/Canvas.h"
#include <string_view>

namespace rw::art {

// A 7-row pixel font for the art's own lettering (logos, signs, banners): 5-wide capitals and
// digits and the 7-wide katakana the Japanese lettering needs, from UTF-8 text, drawn with a
// vertical colour ramp per glyph and a dark outline. Unknown characters leave a gap.
int PixelTextWidth(std::string_view text, int scale);
void PixelText(Canvas& c, int x, int y, std::string_view text, int scale, Pixel top, Pixel bottom,
               Pixel outline);

} // namespace rw::art
