/*
 * Reads text with inline markup and UTF-8 and turns it into styled characters, prefixes, counts or
 * plain pieces. The markup functions share Walk, which splits the source into tags and visible
 * characters and hands them to callbacks, so they agree on what counts as one character. MatchTag
 * alone decides what is markup; whatever it refuses is shown as literal text. Delay tags are
 * recognized only by StripDelayTags, so it has to run before the other functions see the text.
 */
#include "platform/ui/RichText.h"
#include <algorithm>
#include <cstdlib>

namespace rw::ui {

namespace {

enum class TagKind { Bold, Italic, Size, Color, Delay };

// value has its quotes removed; length is the tag's size in bytes, with both angle brackets.
struct Tag {
    TagKind kind;
    bool closing = false;
    std::string value;
    size_t length = 0;
};

// The number must use up the whole text, so "12px" fails. strtof needs a terminated string, hence
// the copy. For non-empty text out is written even when the result is false.
bool ParseNumber(std::string_view v, float& out) {
    if (v.empty()) return false;
    std::string tmp(v);
    char* end = nullptr;
    out = std::strtof(tmp.c_str(), &end);
    return end == tmp.c_str() + tmp.size();
}

// A markup tag starting at s[pos] == '<', or false when the text there is literal.
bool MatchTag(std::string_view s, size_t pos, Tag& t, bool allowDelay) {
    if (pos >= s.size() || s[pos] != '<') return false;
    size_t end = s.find('>', pos + 1);
    // A '>' more than 48 bytes away does not close a tag, so a lone '<' in long text stays
    // literal.
    if (end == std::string_view::npos || end - pos > 48) return false;
    std::string_view inner = s.substr(pos + 1, end - pos - 1);
    // In "1 < 2 <b>" the first '<' is refused here because another one follows before the '>'; the
    // walk then reaches the real tag.
    if (inner.find('<') != std::string_view::npos) return false;
    t.closing = !inner.empty() && inner[0] == '/';
    if (t.closing) inner.remove_prefix(1);
    size_t eq = inner.find('=');
    std::string_view name = inner.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : inner.substr(eq + 1);
    // Both ends must carry the same quote, and the length test keeps a single quote character from
    // matching itself.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    t.length = end - pos + 1;
    t.value = std::string(value);
    if (t.closing && eq != std::string_view::npos) return false;
    if (name == "b" || name == "i") {
        if (eq != std::string_view::npos) return false;
        t.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return true;
    }
    if (name == "size") {
        t.kind = TagKind::Size;
        float f;
        // A closing tag needs no value. An opening one with a bad number or a size of 0 is
        // refused, so it shows up as text.
        return t.closing || (ParseNumber(value, f) && f > 0);
    }
    if (name == "color") {
        t.kind = TagKind::Color;
        Color c;
        return t.closing || ParseColor(value, c);
    }
    if (name == "delay" && allowDelay && !t.closing) {
        t.kind = TagKind::Delay;
        float f;
        return ParseNumber(value, f) && f >= 0;
    }
    return false;
}

// Byte count of a character, from its first byte. Continuation and invalid bytes count as 1, so a
// scan moves forward on malformed input.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

const char* TagName(TagKind k) {
    switch (k) {
    case TagKind::Bold:
        return "b";
    case TagKind::Italic:
        return "i";
    case TagKind::Size:
        return "size";
    case TagKind::Color:
        return "color";
    case TagKind::Delay:
        return "delay";
    }
    return "";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Accepts a name in lower case, #RRGGBB or #RRGGBBAA with digits in either case. out is left alone
// on failure.
bool ParseColor(std::string_view v, Color& out) {
    struct Named {
        const char* name;
        Color c;
    };
    static const Named names[] = {
        {"white", Color::Rgba8(255, 255, 255)}, {"black", Color::Rgba8(0, 0, 0)},
        {"red", Color::Rgba8(255, 0, 0)},       {"green", Color::Rgba8(0, 128, 0)},
        {"blue", Color::Rgba8(0, 0, 255)},      {"yellow", Color::Rgba8(255, 235, 4)},
        {"cyan", Color::Rgba8(0, 255, 255)},    {"magenta", Color::Rgba8(255, 0, 255)},
        {"lime", Color::Rgba8(0, 255, 0)},      {"orange", Color::Rgba8(255, 165, 0)},
        {"grey", Color::Rgba8(128, 128, 128)},  {"gray", Color::Rgba8(128, 128, 128)},
    };
    for (const auto& n : names)
        if (v == n.name) {
            out = n.c;
            return true;
        }
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    int bytes[4] = {0, 0, 0, 255};
    // Each round reads two digits after the '#': "#FF8000" gives 255, 128, 0, and alpha keeps its
    // preset 255.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        int hi = HexDigit(v[i + 1]), lo = HexDigit(v[i + 2]);
        if (hi < 0 || lo < 0) return false;
        bytes[i / 2] = hi * 16 + lo;
    }
    out = Color::Rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

namespace {

// Replays the open tags from the outermost in, so the inner one wins: inside <size=20><size=30>
// the size is 30, and it is 20 again once the inner tag is closed. The values already passed
// MatchTag, so they parse here.
TextStyle StyleOf(const std::vector<Tag>& open) {
    TextStyle s;
    for (const Tag& t : open) {
        switch (t.kind) {
        case TagKind::Bold:
            s.bold = true;
            break;
        case TagKind::Italic:
            s.italic = true;
            break;
        case TagKind::Size:
            ParseNumber(t.value, s.size);
            break;
        case TagKind::Color:
            s.hasColor = ParseColor(t.value, s.color);
            break;
        case TagKind::Delay:
            break;
        }
    }
    return s;
}

// Closes the innermost open tag of that kind; a stray closing tag changes nothing.
void CloseTag(std::vector<Tag>& open, TagKind kind) {
    // Tags may overlap: in <b><i></b> the bold entry is removed from under the italic one, which
    // stays open.
    for (size_t k = open.size(); k-- > 0;)
        if (open[k].kind == kind) {
            open.erase(open.begin() + long(k));
            return;
        }
}

// Walks src calling onTag for markup and onChar for each visible character (its bytes).
template <class OnTag, class OnChar>
void Walk(std::string_view src, bool rich, bool allowDelay, OnTag onTag, OnChar onChar) {
    // Either callback can end the walk by returning false.
    size_t i = 0;
    while (i < src.size()) {
        Tag t;
        if (rich && MatchTag(src, i, t, allowDelay)) {
            if (!onTag(t, src.substr(i, t.length))) return;
            i += t.length;
            continue;
        }
        // A character cut off by the end of the text is passed on with the bytes that are left.
        size_t len = std::min(Utf8Length(static_cast<unsigned char>(src[i])), src.size() - i);
        if (!onChar(src.substr(i, len))) return;
        i += len;
    }
}

} // namespace

// chars and styleOf run in parallel, and styleOf holds indexes into styles, where entry 0 is the
// default style. Equal styles share an entry: "a<b>b</b>c" gives two styles and the indexes 0, 1,
// 0.
StyledText ParseRichText(std::string_view src, bool rich) {
    StyledText out;
    std::vector<Tag> open;
    out.styles.push_back(TextStyle{});
    int curIndex = 0;
    auto restyle = [&] {
        TextStyle s = StyleOf(open);
        auto it = std::find(out.styles.begin(), out.styles.end(), s);
        if (it == out.styles.end()) {
            out.styles.push_back(s);
            curIndex = int(out.styles.size()) - 1;
        } else {
            curIndex = int(it - out.styles.begin());
        }
    };
    Walk(
        src, rich, false,
        [&](const Tag& t, std::string_view) {
            if (t.closing)
                CloseTag(open, t.kind);
            else
                open.push_back(t);
            restyle();
            return true;
        },
        [&](std::string_view bytes) {
            // Malformed bytes can decode to several code points, so the style index is pushed per
            // code point to keep both lists equally long.
            for (char32_t c : DecodeUtf8(bytes)) {
                out.chars.push_back(c);
                out.styleOf.push_back(curIndex);
            }
            return true;
        });
    return out;
}

// Cuts the text after the given number of visible characters and keeps the markup balanced, so the
// result can be parsed by itself. For "<b>ab</b>c", 1 gives "<b>a</b>" and 0 gives an empty
// string.
std::string RichPrefix(std::string_view src, size_t visible, bool rich) {
    std::string out;
    std::vector<Tag> open;
    size_t count = 0;
    Walk(
        src, rich, false,
        [&](const Tag& t, std::string_view bytes) {
            // After the last wanted character, closing tags are still copied but an opening one
            // ends the walk, so no empty pair is added.
            if (count >= visible && !t.closing) return false;
            if (t.closing)
                CloseTag(open, t.kind);
            else
                open.push_back(t);
            out.append(bytes);
            return true;
        },
        [&](std::string_view bytes) {
            if (count >= visible) return false;
            out.append(bytes);
            ++count;
            return true;
        });
    // Tags still open are closed from the innermost out, to keep the nesting right.
    for (size_t k = open.size(); k-- > 0;) {
        out += "</";
        out += TagName(open[k].kind);
        out += '>';
    }
    return out;
}

// Counts the same units that RichPrefix takes as its limit, so passing this count there returns
// the whole visible text.
size_t VisibleLength(std::string_view src, bool rich) {
    size_t n = 0;
    Walk(
        src, rich, false, [](const Tag&, std::string_view) { return true; },
        [&](std::string_view) {
            ++n;
            return true;
        });
    return n;
}

// Entry n is the character RichPrefix adds when its limit goes from n to n + 1.
std::vector<std::string> VisibleCharacters(std::string_view src, bool rich) {
    std::vector<std::string> out;
    Walk(
        src, rich, false, [](const Tag&, std::string_view) { return true; },
        [&](std::string_view b) {
            out.emplace_back(b);
            return true;
        });
    return out;
}

// Removes the delay tags and copies other markup unchanged. A mark holds the number of visible
// characters before it: "ab<delay=0.5>c" becomes "abc" with the mark {2, 0.5}. Marks are appended
// to the caller's list, which may be null.
std::string StripDelayTags(std::string_view src, std::vector<DelayMark>* delays) {
    std::string out;
    size_t count = 0;
    Walk(
        src, true, true,
        [&](const Tag& t, std::string_view bytes) {
            if (t.kind == TagKind::Delay) {
                float secs = 0;
                ParseNumber(t.value, secs);
                if (delays) delays->push_back({count, secs});
            } else {
                out.append(bytes);
            }
            return true;
        },
        [&](std::string_view b) {
            out.append(b);
            ++count;
            return true;
        });
    return out;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = Utf8Length(c);
        // Catches a character cut off at the end, and a stray continuation or invalid first byte;
        // either becomes U+FFFD, the replacement character.
        if (i + len > s.size() || (len == 1 && c >= 0x80)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the first byte; each following byte adds six more. E3 81 82
        // goes from 3 to 0xC1 to 0x3042.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Steps over the bad first byte only, so a valid character right behind it is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Inverse of the decoding above, with the shortest form for the value: U+00E9 is below 0x800 and
// becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Text that held malformed bytes does not come back unchanged after decoding: each U+FFFD is
// written as its own three bytes.
std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s)
        AppendUtf8(out, c);
    return out;
}

} // namespace rw::ui
