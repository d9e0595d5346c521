#include "platform/SoftwareBlend.h"
#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace rw {

namespace {
// The loops below take each 32-bit pixel as two pairs of 8-bit channels, each channel in a
// 16-bit half of a word (red and blue, alpha and green), so one word operation works on two
// channels and the compiler vectorises plain 32-bit lanes. `keep` masks off the top byte of
// targets without alpha, which SDL writes as 0.
constexpr uint32_t kHalves = 0x00ff00ffu;

// A picture's pixel (bytes R, G, B, A) as the 32-bit word of the target's layout.
inline uint32_t Argb(const Pixel& p) {
    uint32_t w;
    std::memcpy(&w, &p, 4);
    return (w & 0xff00ff00u) | (w >> 16 & 0xffu) | (w & 0xffu) << 16;
}

// Each half's x / 255 for x <= 255 * 255, without a division.
inline uint32_t Div255(uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & kHalves)) >> 8) & kHalves;
}

// Each half at most 255.
inline uint32_t Saturate(uint32_t x) {
    return (x | ((x >> 8) & 0x00010001u) * 0xffu) & kHalves;
}

// dst = dst * (255 - a) / 255 + the premultiplied colour, alpha too.
void FillBlendRow(uint32_t* px, int n, uint32_t colour, uint32_t inva, uint32_t keep) {
    const uint32_t rb = colour & kHalves, ag = (colour >> 8) & kHalves;
    for (int i = 0; i < n; ++i) {
        const uint32_t d = px[i];
        px[i] =
            ((Div255((d & kHalves) * inva) + rb) | (Div255(((d >> 8) & kHalves) * inva) + ag) << 8) & keep;
    }
}

// Each channel plus the word's (its alpha 0: the target's stays), at most 255.
void AddRow(uint32_t* px, const uint32_t* add, int n, uint32_t keep) {
    for (int i = 0; i < n; ++i) {
        const uint32_t d = px[i], s = add[i];
        px[i] = (Saturate((d & kHalves) + (s & kHalves)) |
                 Saturate(((d >> 8) & kHalves) + ((s >> 8) & kHalves)) << 8) &
                keep;
    }
}

void FillAddRow(uint32_t* px, int n, uint32_t colour, uint32_t keep) {
    const uint32_t rb = colour & kHalves, g = (colour >> 8) & 0xffu;
    for (int i = 0; i < n; ++i) {
        const uint32_t d = px[i];
        px[i] = (Saturate((d & kHalves) + rb) | Saturate(((d >> 8) & kHalves) + g) << 8) & keep;
    }
}

// What an additive copy adds to each pixel: SDL modulates the source, premultiplies it by its
// alpha and adds it, leaving the target's alpha. Modulation by 255 and premultiplying an
// opaque pixel change nothing in that arithmetic, so every pixel takes the same steps.
void AddedRow(uint32_t* out, const Pixel* src, int n, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma) {
    for (int i = 0; i < n; ++i) {
        const uint32_t s = Argb(src[i]);
        const uint32_t sa = Div255((s >> 24) * ma);
        const uint32_t rb = Div255(Div255(((s >> 16) & 0xffu) * mr << 16 | (s & 0xffu) * mb) * sa);
        const uint32_t g = Div255(Div255(((s >> 8) & 0xffu) * mg) * sa);
        out[i] = rb | g << 8;
    }
}

uint32_t* Row(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch)) + x;
}
} // namespace

SoftwareBlend::SoftwareBlend(SDL_Renderer* r, SDL_Surface* target) : r_(r), target_(target) {
    SDL_RendererInfo info{};
    software_ = r && SDL_GetRendererInfo(r, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

SDL_Surface* SoftwareBlend::Begin(SDL_Rect& clip) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || !software_ || SDL_GetRenderTarget(r_)) return nullptr;
    SDL_Surface* s = target_;
    if (!s) {
        // A hidden or minimised window's renderer draws nothing; SDL knows that best.
        SDL_Window* w = SDL_RenderGetWindow(r_);
        if (!w || (SDL_GetWindowFlags(w) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))) return nullptr;
        s = SDL_GetWindowSurface(w);
    }
    if (!s || SDL_MUSTLOCK(s) || !s->pixels ||
        (s->format->format != SDL_PIXELFORMAT_ARGB8888 && s->format->format != SDL_PIXELFORMAT_RGB888))
        return nullptr;
    float sx = 0.f, sy = 0.f;
    SDL_RenderGetScale(r_, &sx, &sy);
    SDL_Rect view{};
    SDL_RenderGetViewport(r_, &view);
    if (sx != 1.f || sy != 1.f || view.x != 0 || view.y != 0) return nullptr;
    // SDL draws inside the viewport, its clip rect and the surface.
    const SDL_Rect whole{0, 0, s->w, s->h};
    SDL_IntersectRect(&view, &whole, &clip);
    if (SDL_RenderIsClipEnabled(r_)) {
        SDL_Rect c{};
        SDL_RenderGetClipRect(r_, &c);
        if (!SDL_IntersectRect(&c, &clip, &clip)) clip = {0, 0, 0, 0};
    }
    SDL_RenderFlush(r_);
    return s;
}

bool SoftwareBlend::Fill(const SDL_FRect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a, int mode) {
    if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD) return false;
    SDL_Rect clip;
    SDL_Surface* s = Begin(clip);
    if (!s) return false;
    // SDL truncates the rect to whole pixels, at least one each way, and premultiplies the
    // colour once.
    const SDL_Rect want{int(rect.x), int(rect.y), std::max(int(rect.w), 1), std::max(int(rect.h), 1)};
    SDL_Rect d;
    if (!SDL_IntersectRect(&want, &clip, &d)) return true;
    auto pre = [a](uint8_t c) { return Div255(uint32_t(c) * a); };
    // Blending sets the alpha as it does each channel; adding leaves it.
    const uint32_t colour =
        (mode == SDL_BLENDMODE_BLEND ? uint32_t(a) << 24 : 0) | pre(r) << 16 | pre(g) << 8 | pre(b);
    const uint32_t keep = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? ~0u : 0x00ffffffu;
    for (int y = d.y; y < d.y + d.h; ++y) {
        if (mode == SDL_BLENDMODE_BLEND)
            FillBlendRow(Row(s, d.x, y), d.w, colour, 255u - a, keep);
        else
            FillAddRow(Row(s, d.x, y), d.w, colour, keep);
    }
    return true;
}

bool SoftwareBlend::Copy(const Texture& texture, const SDL_Rect& src, const SDL_Rect& dst, uint8_t r,
                         uint8_t g, uint8_t b, uint8_t a, int mode) {
    const Image& image = texture.image();
    if (mode != SDL_BLENDMODE_ADD || src.w != dst.w || src.h != dst.h || src.w <= 0 || src.h <= 0 ||
        src.x < 0 || src.y < 0 || src.x + src.w > image.width || src.y + src.h > image.height)
        return false;
    SDL_Rect clip;
    SDL_Surface* s = Begin(clip);
    if (!s) return false;
    SDL_Rect d;
    if (!SDL_IntersectRect(&dst, &clip, &d)) return true;
    const int ox = d.x - dst.x, oy = d.y - dst.y; // from the source's corner
    auto from = [&](int y) {
        return &image.pixels[size_t(src.y + oy + y) * size_t(image.width) + size_t(src.x + ox)];
    };
    const uint8_t mod[4] = {r, g, b, a};
    const uint32_t keep = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? ~0u : 0x00ffffffu;
    constexpr int kKeptArea = 128 * 128;
    if (src.w * src.h >= kKeptArea) {
        const uint32_t* add = Added(texture, src, mod);
        for (int y = 0; y < d.h; ++y)
            AddRow(Row(s, d.x, d.y + y), add + size_t(oy + y) * size_t(src.w) + size_t(ox), d.w, keep);
        return true;
    }
    row_.resize(size_t(d.w));
    for (int y = 0; y < d.h; ++y) {
        AddedRow(row_.data(), from(y), d.w, r, g, b, a);
        AddRow(Row(s, d.x, d.y + y), row_.data(), d.w, keep);
    }
    return true;
}

const uint32_t* SoftwareBlend::Added(const Texture& texture, const SDL_Rect& src, const uint8_t (&mod)[4]) {
    constexpr size_t kKept = 4;
    uint32_t m;
    std::memcpy(&m, mod, 4);
    Kept* slot = nullptr;
    for (Kept& e : kept_)
        if (e.texture == texture.id() && e.x == src.x && e.y == src.y && e.w == src.w && e.h == src.h &&
            e.mod == m) {
            e.used = ++uses_;
            return e.added.data();
        }
    if (kept_.size() < kKept)
        slot = &kept_.emplace_back();
    else
        slot = &*std::min_element(kept_.begin(), kept_.end(),
                                  [](const Kept& p, const Kept& q) { return p.used < q.used; });
    *slot = {texture.id(), src.x, src.y, src.w, src.h, m, ++uses_, std::move(slot->added)};
    slot->added.resize(size_t(src.w) * size_t(src.h));
    const Image& image = texture.image();
    for (int y = 0; y < src.h; ++y)
        AddedRow(&slot->added[size_t(y) * size_t(src.w)],
                 &image.pixels[size_t(src.y + y) * size_t(image.width) + size_t(src.x)], src.w, mod[0],
                 mod[1], mod[2], mod[3]);
    return slot->added.data();
}

} // namespace rw
