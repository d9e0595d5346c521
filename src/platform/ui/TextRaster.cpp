/*
 * Renders marked-up text into one texture with SDL_ttf. RasterizeText parses the markup, picks a
 * face for each character, breaks lines by the advances, then groups each line into segments of
 * one style and face. The segments are drawn in shadow, outline and body passes, and Composite
 * blends each rendered surface into a transparent image. The result has no texture when there is
 * nothing to draw or a style's font is unavailable.
 */
#include "platform/ui/TextRaster.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace rw::ui {

namespace {

// A run of characters [begin, end) of the parsed text that one render call can draw; x is its
// offset from the line's left edge.
struct Segment {
    size_t begin, end;
    int style;
    TTF_Font* font;    // the style's font, or a fallback face for glyphs it lacks
    TTF_Font* outline; // its outline twin, when outlined
    int x = 0, width = 0;
};

struct Line {
    std::vector<Segment> segs;
    int width = 0, height = 0, ascent = 0;
};

// Straight-alpha "over" of an SDL surface onto the picture at (ox, oy), alpha scaled by a.
void Composite(rw::Image& dst, SDL_Surface* src, int ox, int oy, float alpha) {
    SDL_Surface* s = src;
    // The pixel loop reads alpha from the top byte, then red, green and blue, which holds only for
    // ARGB8888.
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888)
        s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        int dy = oy + y;
        if (dy < 0 || dy >= dst.height) continue;
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            int dx = ox + x;
            if (dx < 0 || dx >= dst.width) continue;
            Uint32 v = row[x];
            float sa = float(v >> 24) / 255.f * alpha;
            if (sa <= 0.f) continue;
            float sr = float((v >> 16) & 255), sg = float((v >> 8) & 255), sb = float(v & 255);
            Pixel& d = dst.at(dx, dy);
            if (d.a == 0) { // nothing below: take the source as it is
                d = {uint8_t(sr), uint8_t(sg), uint8_t(sb), uint8_t(sa * 255.f + 0.5f)};
                continue;
            }
            float da = d.a / 255.f;
            // Half-opaque white over half-opaque black gives oa = 0.5 + 0.5 * 0.5 = 0.75 and a
            // channel of 255 * 0.5 / 0.75 = 170. Dividing by oa keeps the colour unmultiplied.
            float oa = sa + da * (1 - sa);
            auto mix = [&](float sc, uint8_t dc) {
                return uint8_t(std::clamp((sc * sa + dc * da * (1 - sa)) / oa, 0.f, 255.f) + 0.5f);
            };
            d.r = mix(sr, d.r);
            d.g = mix(sg, d.g);
            d.b = mix(sb, d.b);
            d.a = uint8_t(std::clamp(oa * 255.f + 0.5f, 0.f, 255.f));
        }
    }
    SDL_UnlockSurface(s);
    // Only the converted copy is freed here; src stays the caller's to free.
    if (s != src) SDL_FreeSurface(s);
}

// Alpha is left at 255 because Composite applies the segment's alpha; setting it here too would
// fade the text twice.
SDL_Color OpaqueSdl(Color c) {
    auto b = [](float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return SDL_Color{b(c.r), b(c.g), b(c.b), 255};
}

long rasterized = 0;

} // namespace

long RasterizeCount() {
    return rasterized;
}

TextRaster RasterizeText(const std::string& text, const TextRasterParams& p) {
    ++rasterized;
    TextRaster out;
    StyledText st = ParseRichText(text, p.rich);
    if (st.chars.empty()) return out;

    const size_t nStyles = st.styles.size();
    std::vector<TTF_Font*> fonts(nStyles), outlineFonts(nStyles, nullptr);
    std::vector<int> px(nStyles);
    for (size_t i = 0; i < nStyles; ++i) {
        const TextStyle& s = st.styles[i];
        // Sizes from markup still need scaling, while p.fontSize is already in pixels: size 40 at
        // sizeScale 1.5 opens a 60 pixel font.
        px[i] = std::max(1, int(std::lround(s.size > 0 ? s.size * p.sizeScale : p.fontSize)));
        fonts[i] = Font::Get(px[i], p.bold || s.bold);
        if (!fonts[i]) return out;
        if (p.outline > 0) outlineFonts[i] = Font::Get(px[i], p.bold || s.bold, p.outline);
    }
    auto setItalic = [&](TTF_Font* f, int style) {
        // The italic flag lives in the TTF_Font itself, not in the render call, so it has to be
        // set just before rendering.
        if (f) TTF_SetFontStyle(f, st.styles[style].italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    };

    // Per character: the face that draws it and its advance.
    std::vector<TTF_Font*> faceOf(st.chars.size()), outlineOf(st.chars.size());
    std::vector<float> adv(st.chars.size(), 0.f);
    for (size_t i = 0; i < st.chars.size(); ++i) {
        char32_t c = st.chars[i];
        const int s = st.styleOf[i];
        faceOf[i] = fonts[size_t(s)];
        outlineOf[i] = outlineFonts[size_t(s)];
        // A newline keeps advance 0 and is never looked up in a font.
        if (c == U'\n') continue;
        if (c == U'\t') c = U' ';
        if (c > U' ' && !TTF_GlyphIsProvided32(faceOf[i], Uint32(c))) {
            std::string path = Font::FallbackPath(c);
            if (TTF_Font* f = path.empty() ? nullptr : Font::Open(path, px[size_t(s)])) {
                faceOf[i] = f;
                // If the fallback's outline twin cannot be opened, the outline pass skips these
                // characters and the body is still drawn.
                outlineOf[i] = p.outline > 0 ? Font::Open(path, px[size_t(s)], p.outline) : nullptr;
            } else if (c >= 0xFF01 && c <= 0xFF5E) {
                // For example U+FF21 becomes U+0041, "A". The change is stored in st.chars, so
                // line breaking and rendering see the same character.
                st.chars[i] = c = c - 0xFEE0; // no font has this full-width form: its ASCII twin
            }
        }
        int a = 0;
        if (TTF_GlyphMetrics32(faceOf[i], Uint32(c), nullptr, nullptr, nullptr, nullptr, &a) == 0)
            adv[i] = float(a);
    }
    // These advances ignore kerning and only decide the breaks; the widths used for placement are
    // measured per segment below.
    std::vector<TextLine> breaks = BreakLines(st.chars, adv, p.maxWidth);

    // Segments of one style per line, measured as SDL_ttf renders them (with kerning).
    std::vector<Line> lines;
    int maxWidth = 0, totalHeight = 0;
    TTF_Font* base = fonts[0];
    for (const TextLine& tl : breaks) {
        Line line;
        size_t i = tl.begin;
        while (i < tl.end) {
            size_t j = i + 1;
            // The face is compared as well as the style, because one style can mix its own font
            // with fallback faces and a render call takes a single font.
            while (j < tl.end && st.styleOf[j] == st.styleOf[i] && faceOf[j] == faceOf[i])
                ++j;
            Segment seg{i, j, st.styleOf[i], faceOf[i], outlineOf[i]};
            std::string utf8 = EncodeUtf8(std::u32string_view(st.chars).substr(i, j - i));
            std::replace(utf8.begin(), utf8.end(), '\t', ' ');
            // Measured upright: the sheared italic picture only leans over its neighbour.
            int w = 0, h = 0;
            TTF_SizeUTF8(seg.font, utf8.c_str(), &w, &h);
            seg.x = line.width;
            seg.width = w;
            line.width += w;
            line.segs.push_back(seg);
            i = j;
        }
        // Starting from the first style's font gives an empty line a height too.
        int ascent = TTF_FontAscent(base), skip = TTF_FontLineSkip(base);
        for (const Segment& s : line.segs) {
            // Taken from the style's font rather than the fallback face, so a substituted glyph
            // does not change the line spacing.
            ascent = std::max(ascent, TTF_FontAscent(fonts[s.style]));
            skip = std::max(skip, TTF_FontLineSkip(fonts[s.style]));
        }
        line.ascent = ascent;
        line.height = int(std::lround(skip * p.lineSpacing));
        maxWidth = std::max(maxWidth, line.width);
        totalHeight += line.height;
        lines.push_back(std::move(line));
    }
    if (maxWidth <= 0 || totalHeight <= 0) return out;

    const int pad = p.outline;
    // The outline needs room on all sides, the shadow only to the right and below. Transparent
    // pixels start out white.
    rw::Image img(maxWidth + 2 * pad + p.shadow + 2, totalHeight + 2 * pad + p.shadow,
                  Pixel{255, 255, 255, 0});

    enum Pass { Shadow, Outline, Body };
    // Each pass covers all lines before the next begins, so one line's shadow or outline cannot
    // fall on the body of its neighbour.
    for (int pass = Shadow; pass <= Body; ++pass) {
        if (pass == Shadow && p.shadow <= 0) continue;
        if (pass == Outline && p.outline <= 0) continue;
        int top = pad;
        for (const Line& line : lines) {
            int x0 = pad;
            // Lines align within the widest line, not p.maxWidth: with a widest line of 200, a
            // centred line of 120 starts 40 pixels in.
            if (p.align == HAlign::Center)
                x0 += (maxWidth - line.width) / 2;
            else if (p.align == HAlign::Right)
                x0 += maxWidth - line.width;
            for (const Segment& s : line.segs) {
                TTF_Font* f = pass == Outline ? s.outline : s.font;
                // Cuts the drawing without touching the layout: segment [5, 12) with visibleChars
                // 8 draws [5, 8) at its usual x. A negative count draws everything.
                const size_t end = p.visibleChars < 0 ? s.end : std::min(s.end, size_t(p.visibleChars));
                if (!f || end <= s.begin) continue;
                const TextStyle& style = st.styles[s.style];
                Color c = style.hasColor ? style.color : p.color;
                float alpha = c.a;
                if (pass == Shadow) {
                    // The text's own alpha carries over: text at 0.5 with a shadow at 0.6 gives a
                    // shadow of 0.3.
                    alpha *= p.shadowColor.a;
                    c = p.shadowColor;
                } else if (pass == Outline) {
                    alpha *= p.outlineColor.a;
                    c = p.outlineColor;
                }
                std::string utf8 = EncodeUtf8(std::u32string_view(st.chars).substr(s.begin, end - s.begin));
                std::replace(utf8.begin(), utf8.end(), '\t', ' ');
                setItalic(f, s.style);
                SDL_Surface* surf = TTF_RenderUTF8_Blended(f, utf8.c_str(), OpaqueSdl(c));
                setItalic(f, 0);
                if (!surf) continue;
                int x = x0 + s.x;
                // Puts all segments on one baseline: in a line with ascent 30, a font with ascent
                // 20 starts 10 pixels lower.
                int y = top + line.ascent - TTF_FontAscent(s.font);
                if (pass == Shadow) x += p.shadow, y += p.shadow;
                // The outlined glyphs are rendered larger by the outline width on each side, so
                // they move back by it to sit centred behind the body.
                if (pass == Outline) x -= p.outline, y -= p.outline;
                Composite(img, surf, x, y, alpha);
                SDL_FreeSurface(surf);
            }
            top += line.height;
        }
    }
    // The size is read before the image is moved into the texture.
    out.width = img.width;
    out.height = img.height;
    out.texture = Texture::FromImage(std::move(img));
    return out;
}

} // namespace rw::ui
