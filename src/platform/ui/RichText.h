#pragma once
#include "platform/Geometry.h"
#include <string>
#include <string_view>
#include <vector>

namespace rw::ui {

// Rich text markup: <b>, <i>, <size=N>, <color=NAME|#RRGGBB|#RRGGBBAA>, nestable, each closed
// by its own </tag>. Anything else in angle brackets is shown as typed.

struct TextStyle {
    bool bold = false;
    bool italic = false;
    float size = 0.f; // 0 = the text's own font size
    bool hasColor = false;
    Color color{};
    bool operator==(const TextStyle&) const = default;
};

// Visible characters of a text with the style of each.
struct StyledText {
    std::u32string chars;
    std::vector<int> styleOf; // index into styles, one per char
    std::vector<TextStyle> styles;
};

StyledText ParseRichText(std::string_view src, bool rich = true);

// Colour names of the markup and #RRGGBB / #RRGGBBAA.
bool ParseColor(std::string_view value, Color& out);

// The first `visible` characters of src as valid markup: every tag before them kept, the
// ones still open closed at the end. A partly typed tag is never produced.
std::string RichPrefix(std::string_view src, size_t visible, bool rich = true);
size_t VisibleLength(std::string_view src, bool rich = true);
// The visible characters of src without any markup, as UTF-8 (one entry per character).
std::vector<std::string> VisibleCharacters(std::string_view src, bool rich = true);

// A pause written as <delay=SECONDS> (typewriter markup): removed from the text, remembered
// with the number of visible characters printed before it.
struct DelayMark {
    size_t afterVisible;
    float seconds;
};
std::string StripDelayTags(std::string_view src, std::vector<DelayMark>* delays);

// UTF-8 helpers (invalid bytes decode as U+FFFD).
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t c);

} // namespace rw::ui
