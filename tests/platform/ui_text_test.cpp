/*
 * Checks the rich-text functions and the line breaker on plain strings, with no scene and no font.
 * ParseRichText turns markup into UTF-32 characters and, for each, an index into a table of
 * styles, while the prefix and delay functions work on the source string and count visible
 * characters. BreakLines gets one width per character from the caller and returns begin and end
 * positions in the text, so its results do not depend on a font. Two helpers turn results back
 * into UTF-8 for comparison.
 */
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include <gtest/gtest.h>

using namespace rw;
using namespace rw::ui;

namespace {

std::string Chars(const StyledText& t) {
    return EncodeUtf8(t.chars);
}

// Every character gets the same advance, 1 by default, so maxWidth reads as a number of
// characters. The half-open range from begin to end leaves out the spaces and line breaks dropped
// at a wrap.
std::vector<std::string> Lines(const std::u32string& s, float maxWidth, float adv = 1.f) {
    std::vector<float> a(s.size(), adv);
    std::vector<std::string> out;
    for (const TextLine& l : BreakLines(s, a, maxWidth))
        out.push_back(EncodeUtf8(s.substr(l.begin, l.end - l.begin)));
    return out;
}

} // namespace

TEST(UiRichText, StylesNestAndCloseInAnyOrder) {
    StyledText t = ParseRichText("a<b>b<i>c<size=40>d</size></i></b><color=red>e</color>f");
    EXPECT_EQ(Chars(t), "abcdef");
    // Two lookups: character index to style index, then style index to style.
    auto style = [&](int i) { return t.styles[size_t(t.styleOf[size_t(i)])]; };
    EXPECT_FALSE(style(0).bold);
    EXPECT_TRUE(style(1).bold);
    EXPECT_FALSE(style(1).italic);
    EXPECT_TRUE(style(2).bold && style(2).italic);
    EXPECT_FLOAT_EQ(style(3).size, 40.f);
    EXPECT_TRUE(style(3).bold && style(3).italic);
    EXPECT_TRUE(style(4).hasColor);
    EXPECT_EQ(style(4).color, Color::Rgba8(255, 0, 0));
    EXPECT_FALSE(style(4).bold);
    EXPECT_EQ(style(5), TextStyle{});

    // Closing an outer tag first keeps the inner one open.
    StyledText u = ParseRichText("<b><i>x</b>y</i>z");
    EXPECT_EQ(Chars(u), "xyz");
    // "y" comes after the outer tag has closed and is italic only; "z" comes after both and is
    // plain.
    EXPECT_TRUE(u.styles[size_t(u.styleOf[1])].italic);
    EXPECT_FALSE(u.styles[size_t(u.styleOf[1])].bold);
    EXPECT_FALSE(u.styles[size_t(u.styleOf[2])].italic);
}

TEST(UiRichText, UnknownOrBrokenTagsStayVisible) {
    // A rejected opening tag stays as text, but its closing partner is still taken as markup:
    // "<size=>a</size>" shows "<size=>a".
    struct Case {
        const char* src;
        const char* shown;
    } cases[] = {
        {"a<x>b", "a<x>b"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<size=>a</size>", "<size=>a"},
        {"<color=purple>a</color>", "<color=purple>a"},
        {"<b", "<b"},
        {"</b>a", "a"},               // a stray closing tag is markup, not text
        {"<delay=1>a", "<delay=1>a"}, // only the printer knows the delay tag
    };
    for (const Case& c : cases)
        EXPECT_EQ(Chars(ParseRichText(c.src)), c.shown) << c.src;
    // With the second argument false nothing is parsed and the tags count as characters.
    EXPECT_EQ(Chars(ParseRichText("<b>a</b>", false)), "<b>a</b>");
}

TEST(UiRichText, Colours) {
    // Names must be in lower case, while hex digits may be in either. Six digits give a colour and
    // eight add alpha, 80 being 128; four digits or a letter beyond F are refused.
    struct Case {
        const char* v;
        bool ok;
        Color c;
    } cases[] = {
        {"white", true, Color::Rgba8(255, 255, 255)},
        {"black", true, Color::Rgba8(0, 0, 0)},
        {"lime", true, Color::Rgba8(0, 255, 0)},
        {"orange", true, Color::Rgba8(255, 165, 0)},
        {"grey", true, Color::Rgba8(128, 128, 128)},
        {"magenta", true, Color::Rgba8(255, 0, 255)},
        {"#FF8000", true, Color::Rgba8(255, 128, 0)},
        {"#ff800080", true, Color::Rgba8(255, 128, 0, 128)},
        {"#FF80", false, {}},
        {"#GG0000", false, {}},
        {"Red", false, {}},
    };
    for (const Case& c : cases) {
        Color out;
        EXPECT_EQ(ParseColor(c.v, out), c.ok) << c.v;
        if (c.ok) {
            EXPECT_EQ(out, c.c) << c.v;
        }
    }
    for (const char* n : {"red", "green", "blue", "yellow", "cyan"}) {
        Color out;
        EXPECT_TRUE(ParseColor(n, out)) << n;
    }
}

TEST(UiRichText, PrefixNeverCutsATagAndClosesOpenOnes) {
    const std::string src = "ab<b>cd<color=#FF0000>e</color></b><size=30>f</size>";
    // Tags do not count: a, b, c, d, e and f make 6.
    EXPECT_EQ(VisibleLength(src), 6u);
    EXPECT_EQ(RichPrefix(src, 0), "");
    // The cut falls before the <b> that follows, so no empty pair of tags is left at the end.
    EXPECT_EQ(RichPrefix(src, 2), "ab");
    EXPECT_EQ(RichPrefix(src, 3), "ab<b>c</b>");
    // Open tags are closed innermost first, and the <size> that starts behind the fifth character
    // is left out.
    EXPECT_EQ(RichPrefix(src, 5), "ab<b>cd<color=#FF0000>e</color></b>");
    EXPECT_EQ(RichPrefix(src, 6), src);
    EXPECT_EQ(RichPrefix(src, 99), src);
    // Every prefix shows exactly its characters.
    for (size_t n = 0; n <= 6; ++n)
        EXPECT_EQ(ParseRichText(RichPrefix(src, n)).chars.size(), n);
    // Multi-byte characters count once.
    EXPECT_EQ(RichPrefix("日本<i>語</i>", 3), "日本<i>語</i>");
    // The count is in characters, not bytes: "日" alone takes three bytes in UTF-8.
    EXPECT_EQ(RichPrefix("日本<i>語</i>", 1), "日");
}

TEST(UiRichText, DelayTagsAreRemovedAndRemembered) {
    std::vector<DelayMark> d;
    // Marks count visible characters before the tag: none for the first, "ab" for the second and
    // "abc" for the last, since <b> adds nothing. A mark may lie behind the last character.
    std::string clean = StripDelayTags("<delay=0.2>ab<delay=0.5><b>c</b><delay=1>", &d);
    EXPECT_EQ(clean, "ab<b>c</b>");
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].afterVisible, 0u);
    EXPECT_FLOAT_EQ(d[0].seconds, 0.2f);
    EXPECT_EQ(d[1].afterVisible, 2u);
    EXPECT_FLOAT_EQ(d[1].seconds, 0.5f);
    EXPECT_EQ(d[2].afterVisible, 3u);
    // A delay without a number is not a delay tag and stays in the text. The list may be null when
    // the caller wants only the text.
    EXPECT_EQ(StripDelayTags("<delay=x>a", nullptr), "<delay=x>a");
}

TEST(UiRichText, Utf8RoundTripAndBadBytes) {
    std::string s = "aé日本😀";
    // Five characters from 13 bytes: one, two, three, three and four bytes long.
    EXPECT_EQ(DecodeUtf8(s).size(), 5u);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(s)), s);
    // The bytes E3 81 begin a three-byte character that never ends. "b" is joined separately
    // because it is a hex digit and would otherwise be read as part of the escape.
    std::u32string bad = DecodeUtf8(std::string("a\xE3\x81") + "b");
    EXPECT_EQ(bad.front(), U'a');
    EXPECT_EQ(bad.back(), U'b');
    // At least one replacement character must stand for the bad bytes; how many is left open.
    EXPECT_NE(bad.find(char32_t(0xFFFD)), std::u32string::npos);
}

TEST(UiTextLayout, EnglishWrapsAtSpaces) {
    EXPECT_EQ(Lines(U"The quick brown fox jumps", 10),
              (std::vector<std::string>{"The quick", "brown fox", "jumps"}));
    // Spaces beyond the edge do not start a new line; the trailing ones are dropped.
    EXPECT_EQ(Lines(U"abcde     fgh", 5), (std::vector<std::string>{"abcde", "fgh"}));
    // A word longer than the line is split.
    EXPECT_EQ(Lines(U"abcdefghij kl", 4), (std::vector<std::string>{"abcd", "efgh", "ij", "kl"}));
    // Explicit breaks, empty lines kept, no wrapping without a width.
    EXPECT_EQ(Lines(U"ab\n\ncd", 0), (std::vector<std::string>{"ab", "", "cd"}));
    EXPECT_EQ(Lines(U"one two three", 0), (std::vector<std::string>{"one two three"}));
    // "ab" is 3 wide and fits; the space would bring it to 4, beyond 3.5, but it is dropped at the
    // break and does not count in the line's width.
    std::vector<TextLine> l = BreakLines(U"ab cd", {1, 2, 1, 1, 1}, 3.5f);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_FLOAT_EQ(l[0].width, 3.f);
}

TEST(UiTextLayout, JapaneseBreaksAnywhereButNeverBeforeClosingPunctuation) {
    const std::u32string text = U"これは日本語の長い文章です。句読点「、」や「。」は行頭に来ません！ゲームの"
                                U"メッセージ「ようこそ、旅人よ。」"
                                U"と言った。コーヒーとチョコレートを、ちょっと。";
    // Starts at 3 because "「、」" cannot be divided: the opening bracket may not end a line, and the
    // comma and closing bracket may not start one.
    for (int width = 3; width <= 16; ++width) {
        std::vector<float> adv(text.size(), 1.f);
        std::vector<TextLine> lines = BreakLines(text, adv, float(width));
        std::u32string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            const TextLine& l = lines[i];
            joined += text.substr(l.begin, l.end - l.begin);
            EXPECT_LE(l.width, float(width)) << "width " << width << " line " << i;
            // The first line is exempt, as no break was chosen before it.
            if (i > 0) {
                EXPECT_FALSE(IsClosingPunctuation(text[l.begin])) << "width " << width << " line " << i;
            }
            // Guards end - 1 against an empty line.
            if (l.end > l.begin) {
                EXPECT_FALSE(IsOpeningPunctuation(text[l.end - 1])) << "width " << width;
            }
        }
        // The text has no spaces or line breaks, so nothing may be dropped or repeated at a wrap.
        EXPECT_EQ(joined, text) << "width " << width;
    }
    // Mixed text: Japanese breaks between characters, Latin words stay whole.
    EXPECT_EQ(Lines(U"あいうえおHello", 7), (std::vector<std::string>{"あいうえお", "Hello"}));
}

// Filling each line as far as possible at width 6 would give lines of 6, 5 and 2 characters;
// moving the last break two characters earlier gives 6, 3 and 4.
TEST(UiTextLayout, AWrappedJapaneseParagraphEndsInNoLoneShortTail) {
    using L = std::vector<std::string>;
    // "ね。" would stand alone (the full stop may not start a line): the break moves earlier.
    EXPECT_EQ(Lines(U"あいうえおかきくけこさね。", 6), (L{"あいうえおか", "きくけ", "こさね。"}));
    // A full first line would take 13 characters and leave "ある。"; the break goes one earlier, so
    // "がある。" stays together.
    EXPECT_EQ(Lines(U"あいうえおかきくけこ限界がある。", 13), (L{"あいうえおかきくけこ限界", "がある。"}));
    // Each paragraph on its own; a short paragraph that was never wrapped stays as it is.
    EXPECT_EQ(Lines(U"あいうえおかきく\nね。", 6), (L{"あいうえお", "かきく", "ね。"}));
    // The tail stays short when a longer one would not fit or would leave too little above it.
    EXPECT_EQ(Lines(U"あいうえおか。", 3), (L{"あいう", "えお", "か。"}));
    // A tail of four characters would fit the width, but would leave only "おか" on the line above.
    EXPECT_EQ(Lines(U"あいうえおかきくけ。", 4), (L{"あいうえ", "おかきく", "け。"}));
    // English keeps its short last words.
    EXPECT_EQ(Lines(U"The quick brown fox is", 10), (L{"The quick", "brown fox", "is"}));
}
