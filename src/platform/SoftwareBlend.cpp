#include "platform/SoftwareBlend.h"
#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace rw {

namespace {
// x / 255 for x <= 255 * 255, without a division (so the loops vectorise).
inline uint16_t Div255(uint16_t x) {
    return uint16_t((x + 1 + (x >> 8)) >> 8);
}

// The loops below run over the bytes of one row, B, G, R, A for each pixel (the 32-bit
// formats on a little-endian machine), in 16-bit arithmetic so they vectorise well. `alpha`
// is 0 for targets without alpha, whose top byte SDL writes as 0.
void FillBlendRow(uint8_t* px, int n, const uint8_t (&add)[4], uint8_t inva, uint8_t alpha) {
    const uint8_t keep[4] = {0xff, 0xff, 0xff, alpha};
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c)
            px[4 * i + c] = uint8_t((Div255(uint16_t(inva * px[4 * i + c])) + add[c]) & keep[c]);
}

void FillAddRow(uint8_t* px, int n, const uint8_t (&add)[4], uint8_t alpha) {
    const uint8_t keep[4] = {0xff, 0xff, 0xff, alpha};
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c)
            px[4 * i + c] = uint8_t(std::min(px[4 * i + c] + add[c], 255) & keep[c]);
}

// What an additive copy adds to each byte: SDL modulates the source, premultiplies it by its
// alpha and adds it, leaving the target's alpha. Modulation by 255 and premultiplying an
// opaque pixel change nothing in that arithmetic, so every pixel takes the same steps.
void AddedRow(uint8_t* out, const Pixel* src, int n, const uint8_t (&mod)[4]) {
    for (int i = 0; i < n; ++i) {
        const uint16_t sa = Div255(uint16_t(src[i].a * mod[3]));
        const uint8_t s[3] = {src[i].b, src[i].g, src[i].r};
        for (int c = 0; c < 3; ++c)
            out[4 * i + c] = uint8_t(Div255(uint16_t(Div255(uint16_t(s[c] * mod[c])) * sa)));
        out[4 * i + 3] = 0;
    }
}

void AddRow(uint8_t* px, const uint8_t* add, int n, uint8_t alpha) {
    const uint8_t keep[4] = {0xff, 0xff, 0xff, alpha};
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c)
            px[4 * i + c] = uint8_t(std::min(px[4 * i + c] + add[4 * i + c], 255) & keep[c]);
}

uint8_t* Row(SDL_Surface* s, int x, int y) {
    return static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch) + size_t(x) * 4;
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
    auto pre = [a](uint8_t c) { return uint8_t(Div255(uint16_t(c * a))); };
    // Blending sets the alpha as it does each channel; adding leaves it.
    const uint8_t add[4] = {pre(b), pre(g), pre(r), mode == SDL_BLENDMODE_BLEND ? a : uint8_t(0)};
    const uint8_t alpha = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? 0xff : 0;
    for (int y = d.y; y < d.y + d.h; ++y) {
        if (mode == SDL_BLENDMODE_BLEND)
            FillBlendRow(Row(s, d.x, y), d.w, add, uint8_t(255 - a), alpha);
        else
            FillAddRow(Row(s, d.x, y), d.w, add, alpha);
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
    const uint8_t mod[4] = {b, g, r, a};
    const uint8_t alpha = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? 0xff : 0;
    constexpr int kKeptArea = 128 * 128;
    if (src.w * src.h >= kKeptArea) {
        const uint8_t* add = AddedBytes(texture, src, mod);
        for (int y = 0; y < d.h; ++y)
            AddRow(Row(s, d.x, d.y + y), add + (size_t(oy + y) * size_t(src.w) + size_t(ox)) * 4, d.w, alpha);
        return true;
    }
    row_.resize(size_t(d.w) * 4);
    for (int y = 0; y < d.h; ++y) {
        AddedRow(row_.data(),
                 &image.pixels[size_t(src.y + oy + y) * size_t(image.width) + size_t(src.x + ox)], d.w, mod);
        AddRow(Row(s, d.x, d.y + y), row_.data(), d.w, alpha);
    }
    return true;
}

const uint8_t* SoftwareBlend::AddedBytes(const Texture& texture, const SDL_Rect& src,
                                         const uint8_t (&mod)[4]) {
    constexpr size_t kKept = 4;
    uint32_t m;
    std::memcpy(&m, mod, 4);
    Added* slot = nullptr;
    for (Added& e : added_)
        if (e.texture == texture.id() && e.x == src.x && e.y == src.y && e.w == src.w && e.h == src.h &&
            e.mod == m) {
            e.used = ++uses_;
            return e.bytes.data();
        }
    if (added_.size() < kKept)
        slot = &added_.emplace_back();
    else
        slot = &*std::min_element(added_.begin(), added_.end(),
                                  [](const Added& p, const Added& q) { return p.used < q.used; });
    *slot = {texture.id(), src.x, src.y, src.w, src.h, m, ++uses_, std::move(slot->bytes)};
    slot->bytes.resize(size_t(src.w) * size_t(src.h) * 4);
    const Image& image = texture.image();
    for (int y = 0; y < src.h; ++y)
        AddedRow(&slot->bytes[size_t(y) * size_t(src.w) * 4],
                 &image.pixels[size_t(src.y + y) * size_t(image.width) + size_t(src.x)], src.w, mod);
    return slot->bytes.data();
}

} // namespace rw
