#include "platform/ui/TextLayout.h"
#include <algorithm>

namespace rw::ui {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || // radicals, punctuation, kana, CJK ideographs
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsClosingPunctuation(char32_t c) {
    static const char32_t list[] = U"、。，．・：；？！ー―‐～…‥」』）〕］｝〉》】〙〗〟’”ゝゞヽヾ々"
                                   U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
                                   U"ｧｨｩｪｫｯｬｭｮｰ｡､｣)]}.,!?:;%";
    for (const char32_t* p = list; *p; ++p)
        if (*p == c) return true;
    return false;
}

bool IsOpeningPunctuation(char32_t c) {
    static const char32_t list[] = U"「『（〔［｛〈《【〘〖〝‘“｢([{";
    for (const char32_t* p = list; *p; ++p)
        if (*p == c) return true;
    return false;
}

namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// May a wrapped line start at chars[i] (i > 0)?
bool CanBreakBefore(const std::u32string& s, size_t i) {
    char32_t prev = s[i - 1], cur = s[i];
    if (IsSpace(cur)) return false; // spaces stay at the end of the line before
    if (IsClosingPunctuation(cur)) return false;
    if (IsOpeningPunctuation(prev)) return false;
    if (IsSpace(prev)) return true;
    return IsCjk(prev) || IsCjk(cur);
}

// Characters of [b, e) that are not closing punctuation.
size_t Letters(const std::u32string& s, size_t b, size_t e) {
    size_t n = 0;
    for (size_t i = b; i < e; ++i)
        n += !IsClosingPunctuation(s[i]);
    return n;
}

// The paragraph's last line (lines.back()) came from wrapping the line before it: when it is a
// short CJK tail, start it earlier so that it carries at least kMinTailLetters letters.
void LengthenTail(const std::u32string& s, std::vector<TextLine>& lines, const std::vector<float>& adv,
                  float maxWidth) {
    if (lines.size() < 2) return;
    TextLine& prev = lines[lines.size() - 2];
    TextLine& last = lines.back();
    if (last.end == last.begin || last.begin != prev.end || !IsCjk(s[last.begin]) ||
        Letters(s, last.begin, last.end) >= kMinTailLetters)
        return;
    auto width = [&](size_t b, size_t e) {
        float w = 0;
        for (size_t i = b; i < e; ++i)
            w += i < adv.size() ? adv[i] : 0.f;
        return w;
    };
    // The line before keeps more than it gives away.
    for (size_t k = last.begin - 1; k >= prev.begin + kMinTailLetters; --k) {
        if (width(k, last.end) > maxWidth) return;
        if (Letters(s, k, last.end) < kMinTailLetters || !CanBreakBefore(s, k)) continue;
        prev.end = k;
        prev.width = width(prev.begin, k);
        last.begin = k;
        last.width = width(k, last.end);
        return;
    }
}

} // namespace

std::vector<TextLine> BreakLines(const std::u32string& s, const std::vector<float>& adv, float maxWidth) {
    std::vector<TextLine> lines;
    const size_t n = s.size();
    auto advance = [&](size_t i) { return i < adv.size() ? adv[i] : 0.f; };
    auto finish = [&](size_t b, size_t e) {
        // Trailing spaces do not count for the width or the alignment.
        size_t end = e;
        while (end > b && IsSpace(s[end - 1]))
            --end;
        float w = 0;
        for (size_t k = b; k < end; ++k)
            w += advance(k);
        lines.push_back({b, end, w});
    };
    size_t begin = 0;
    float width = 0;
    size_t i = 0;
    bool wrapped = false; // the current paragraph was wrapped at least once
    while (i < n) {
        char32_t c = s[i];
        if (c == U'\n') {
            finish(begin, i);
            if (wrapped) LengthenTail(s, lines, adv, maxWidth);
            wrapped = false;
            begin = ++i;
            width = 0;
            continue;
        }
        float a = advance(i);
        if (maxWidth > 0 && i > begin && !IsSpace(c) && width + a > maxWidth) {
            // Last break opportunity on this line, else split right here.
            size_t brk = 0;
            for (size_t k = i; k > begin; --k)
                if (CanBreakBefore(s, k)) {
                    brk = k;
                    break;
                }
            if (brk == 0) {
                brk = i;
                // Never begin the next line with closing punctuation: move one character down.
                while (brk > begin + 1 && IsClosingPunctuation(s[brk]))
                    --brk;
            }
            finish(begin, brk);
            wrapped = true;
            begin = brk;
            while (begin < n && IsSpace(s[begin]))
                ++begin;
            i = begin;
            width = 0;
            continue;
        }
        width += a;
        ++i;
    }
    finish(begin, n);
    if (wrapped) LengthenTail(s, lines, adv, maxWidth);
    return lines;
}

} // namespace rw::ui
