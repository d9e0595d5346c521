#pragma once
#include "platform/Geometry.h"
#include "platform/Texture.h"
#include "platform/ui/RichText.h"
#include <memory>
#include <string>

namespace rw::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Everything that decides the pixels of a rendered text (sizes in window pixels).
struct TextRasterParams {
    float fontSize = 28; // pixels
    float sizeScale = 1; // pixels per unit of a <size=N> tag
    float maxWidth = 0;  // 0 = no wrapping
    HAlign align = HAlign::Left;
    Color color = Color::White(); // colour of untagged characters
    bool rich = true;
    bool bold = false;
    float lineSpacing = 1.f;
    int outline = 0; // outline thickness, 0 = none
    Color outlineColor = Color::Black();
    int shadow = 0; // shadow offset down-right, 0 = none
    Color shadowColor = Color::Rgba8(0, 0, 0, 160);
    int visibleChars = -1; // draw only the first N characters, laid out as the whole text; -1 = all
    bool operator==(const TextRasterParams&) const = default;
};

struct TextRaster {
    std::shared_ptr<Texture> texture; // nullptr for an empty text or without a font
    int width = 0, height = 0;
};

// Lays the text out with BreakLines over SDL_ttf glyph advances and renders it into one picture,
// each line aligned inside the widest one.
TextRaster RasterizeText(const std::string& text, const TextRasterParams& p);
// How many texts were rendered so far (the stage shows many numbers; caches must hold).
long RasterizeCount();

} // namespace rw::ui
