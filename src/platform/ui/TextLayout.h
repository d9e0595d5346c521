#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace rw::ui {

// Line breaking of the project's text layout, independent of fonts: English breaks at spaces,
// Japanese between any two characters, closing punctuation never starts a line, and a wrapped
// Japanese paragraph never ends in a lone short tail such as "ね。" (the break moves earlier).

bool IsCjk(char32_t c);                // a character that may break on either side
bool IsClosingPunctuation(char32_t c); // may not start a line (。、」』）！？ー small kana...)
bool IsOpeningPunctuation(char32_t c); // may not end a line (「『（...)

struct TextLine {
    size_t begin = 0, end = 0; // characters [begin, end) drawn on this line
    float width = 0;           // sum of their advances
};

// advances[i] is the width of chars[i]. maxWidth <= 0 means no wrapping; "\n" always breaks.
// Spaces at a wrapped line end are dropped. A word longer than a line is split.
// The last line of a wrapped Japanese paragraph holds at least kMinTailLetters characters
// besides closing punctuation, where a break allows it and the longer tail still fits.
inline constexpr size_t kMinTailLetters = 3;
std::vector<TextLine> BreakLines(const std::u32string& chars, const std::vector<float>& advances,
                                 float maxWidth);

} // namespace rw::ui
