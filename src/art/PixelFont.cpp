/*
 * Draws text with small bitmap glyphs held in tables. NextCodePoint decodes the UTF-8, Glyph looks
 * the character up among the Latin shapes and then the kana, and Advance gives the step to the
 * next one. PixelTextWidth and PixelText share that decoding and stepping, so a measured width
 * matches what is drawn. PixelText paints onto a temporary layer, outlines it there and copies it
 * to the caller's canvas.
 */
#include "art/PixelFont.h"

namespace rw::art {

namespace {
// Null rows mean the character has no glyph. The pointer refers to static tables, so it stays
// valid after the lookup returns.
struct GlyphBits {
    const unsigned char* rows = nullptr; // 7 rows, the leftmost column in the highest bit used
    int width = 0;
};

// Rows of 5 bits, top row first.
GlyphBits Latin(char32_t ch) {
    // Each number is one row in binary: in A, 14 is 01110, the peak, and 17 is 10001, the two
    // legs.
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
    // Lower case folds to capitals, the only letter shapes there are.
    if (ch >= 'a' && ch <= 'z') ch -= 'a' - 'A';
    if (ch >= 'A' && ch <= 'Z') return {letters[ch - 'A'], 5};
    if (ch >= '0' && ch <= '9') return {digits[ch - '0'], 5};
    if (ch == '!' || ch == U'！') return {bang, 5};
    return {};
}

// The katakana of the lettering drawn into pictures, 7 columns wide; voiced marks sit in the
// top-right corner.
GlyphBits Kana(char32_t ch) {
    struct Entry {
        char32_t ch;
        unsigned char rows[7];
    };
    static const Entry kana[] = {
        {U'ア', {0b1111111, 0b0000001, 0b0001010, 0b0001100, 0b0001000, 0b0010000, 0b0100000}},
        {U'キ', {0b0010000, 0b1111110, 0b0010000, 0b1111111, 0b0001000, 0b0001000, 0b0001000}},
        {U'ケ', {0b0100000, 0b0111111, 0b1000100, 0b0000100, 0b0001000, 0b0010000, 0b0100000}},
        {U'ッ', {0b0000000, 0b0000000, 0b1010010, 0b1010010, 0b0000010, 0b0000100, 0b0011000}},
        {U'プ', {0b0000011, 0b1111011, 0b0001000, 0b0001000, 0b0010000, 0b0100000, 0b1000000}},
        {U'ベ', {0b0000101, 0b0000101, 0b0010000, 0b0101000, 0b1000100, 0b0000010, 0b0000001}},
        {U'ル', {0b0100100, 0b0100100, 0b0100100, 0b0100100, 0b0100101, 0b1000110, 0b1000100}},
        {U'レ', {0b0100000, 0b0100000, 0b0100000, 0b0100010, 0b0100100, 0b0101000, 0b0110000}},
        {U'ン', {0b1000000, 0b0100001, 0b0000001, 0b0000010, 0b0000100, 0b0011000, 0b1100000}},
    };
    // Iterates by reference because the returned pointer must point into the static table, not
    // into a loop copy.
    for (const Entry& e : kana)
        if (e.ch == ch) return {e.rows, 7};
    return {};
}

GlyphBits Glyph(char32_t ch) {
    GlyphBits g = Latin(ch);
    return g.rows ? g : Kana(ch);
}

// Decodes one UTF-8 sequence at `i`, advancing past it; broken bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char b = static_cast<unsigned char>(s[i++]);
    // The lead byte tells how many continuation bytes follow: 110xxxxx one, 1110xxxx two, 11110xxx
    // three. Anything else above 0x7f cannot start a character and gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0) return U'\uFFFD';
    // Strips the length marker: 0x3f shifted by 1, 2 or 3 keeps the low 5, 4 or 3 bits.
    char32_t cp = extra == 0 ? b : b & (0x3f >> extra);
    for (int k = 0; k < extra; ++k) {
        // A cut-off or interrupted sequence ends here without consuming the offending byte, so
        // that byte is read next as a fresh start.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
    }
    return cp;
}

// Advance of one glyph in glyph pixels: its width and a one-pixel gap.
int Advance(char32_t ch) {
    GlyphBits g = Glyph(ch);
    // A character without a glyph, a space included, advances like a 5-wide one.
    return (g.rows ? g.width : 5) + 1;
}
} // namespace

int PixelTextWidth(std::string_view text, int scale) {
    int w = 0;
    for (size_t i = 0; i < text.size();)
        w += Advance(NextCodePoint(text, i));
    // Drops the gap after the last glyph: "AB" at scale 2 is 12 * 2 - 2 = 22. Empty text gives 0.
    return w > 0 ? w * scale - scale : 0;
}

void PixelText(Canvas& c, int x, int y, std::string_view text, int scale, Pixel top, Pixel bottom,
               Pixel outline) {
    // Lettering goes onto a small layer of its own so the outline passes stay local.
    const int pad = 3;
    // The padding leaves room around the letters for the outline rings.
    Canvas layer(PixelTextWidth(text, scale) + 2 * pad, 7 * scale + 2 * pad);
    // x and y are reused as layer coordinates, so the caller's position is kept for the final
    // blit.
    const int ox = x, oy = y;
    x = pad, y = pad;
    int cx = x;
    for (size_t i = 0; i < text.size();) {
        char32_t ch = NextCodePoint(text, i);
        if (GlyphBits g = Glyph(ch); g.rows) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < g.width; ++col)
                    if (g.rows[row] & (1 << (g.width - 1 - col))) {
                        for (int sy = 0; sy < scale; ++sy) {
                            // Runs from 0 on the top pixel row to 1 on the bottom one, whatever
                            // the scale.
                            float t = (row * scale + sy) / float(7 * scale - 1);
                            Pixel p = Mix(top, bottom, t);
                            for (int sx = 0; sx < scale; ++sx)
                                layer.Put(cx + col * scale + sx, y + row * scale + sy, p);
                        }
                    }
        }
        cx += Advance(ch) * scale;
    }
    // A thick outline so the letters read on any picture: two rings, the outer one darker.
    layer.Outline(outline);
    // Must follow the first pass, because it traces around the ring that pass added.
    if (scale >= 2) layer.Outline(Mix(outline, Rgb(0x000000), 0.5f));
    // Takes the padding off again, so the first glyph's cell starts at the caller's x and y.
    c.Blit(layer, ox - pad, oy - pad);
}

} // namespace rw::art
