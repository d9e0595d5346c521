#include "art/PixelFont.h"
#include <cctype>

namespace rw::art {

namespace {
// Rows of 5 bits, top row first.
const unsigned char* Glyph(char ch) {
    static const unsigned char letters[26][7] = {
        {14, 17, 17, 31, 17, 17, 17}, {30, 17, 17, 30, 17, 17, 30}, {14, 17, 16, 16, 16, 17, 14},
        {30, 17, 17, 17, 17, 17, 30}, {31, 16, 16, 30, 16, 16, 31}, {31, 16, 16, 30, 16, 16, 16},
        {14, 17, 16, 23, 17, 17, 15}, {17, 17, 17, 31, 17, 17, 17}, {14, 4, 4, 4, 4, 4, 14},
        {7, 2, 2, 2, 2, 18, 12},      {17, 18, 20, 24, 20, 18, 17}, {16, 16, 16, 16, 16, 16, 31},
        {17, 27, 21, 21, 17, 17, 17}, {17, 25, 21, 19, 17, 17, 17}, {14, 17, 17, 17, 17, 17, 14},
        {30, 17, 17, 30, 16, 16, 16}, {14, 17, 17, 17, 21, 18, 13}, {30, 17, 17, 30, 20, 18, 17},
        {15, 16, 16, 14, 1, 1, 30},   {31, 4, 4, 4, 4, 4, 4},       {17, 17, 17, 17, 17, 17, 14},
        {17, 17, 17, 17, 17, 10, 4},  {17, 17, 17, 21, 21, 21, 10}, {17, 17, 10, 4, 10, 17, 17},
        {17, 17, 10, 4, 4, 4, 4},     {31, 1, 2, 4, 8, 16, 31},
    };
    static const unsigned char digits[10][7] = {
        {14, 17, 19, 21, 25, 17, 14}, {4, 12, 4, 4, 4, 4, 14},  {14, 17, 1, 2, 4, 8, 31},
        {30, 1, 1, 14, 1, 1, 30},     {2, 6, 10, 18, 31, 2, 2}, {31, 16, 30, 1, 1, 17, 14},
        {6, 8, 16, 30, 17, 17, 14},   {31, 1, 2, 4, 8, 8, 8},   {14, 17, 17, 14, 17, 17, 14},
        {14, 17, 17, 15, 1, 2, 12},
    };
    static const unsigned char bang[7] = {4, 4, 4, 4, 4, 0, 4};
    ch = char(std::toupper((unsigned char)ch));
    if (ch >= 'A' && ch <= 'Z') return letters[ch - 'A'];
    if (ch >= '0' && ch <= '9') return digits[ch - '0'];
    if (ch == '!') return bang;
    return nullptr;
}
} // namespace

int PixelTextWidth(std::string_view text, int scale) {
    return int(text.size()) * 6 * scale - scale;
}

void PixelText(Canvas& c, int x, int y, std::string_view text, int scale, Pixel top, Pixel bottom,
               Pixel outline) {
    // Lettering goes onto a small layer of its own so the outline passes stay local.
    const int pad = 3;
    Canvas layer(PixelTextWidth(text, scale) + 2 * pad, 7 * scale + 2 * pad);
    const int ox = x, oy = y;
    x = pad, y = pad;
    int cx = x;
    for (char ch : text) {
        if (const unsigned char* g = Glyph(ch)) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g[row] & (16 >> col)) {
                        for (int sy = 0; sy < scale; ++sy) {
                            float t = (row * scale + sy) / float(7 * scale - 1);
                            Pixel p = Mix(top, bottom, t);
                            for (int sx = 0; sx < scale; ++sx)
                                layer.Put(cx + col * scale + sx, y + row * scale + sy, p);
                        }
                    }
        }
        cx += 6 * scale;
    }
    // A thick outline so the letters read on any picture: two rings, the outer one darker.
    layer.Outline(outline);
    if (scale >= 2) layer.Outline(Mix(outline, Rgb(0x000000), 0.5f));
    c.Blit(layer, ox - pad, oy - pad);
}

} // namespace rw::art
