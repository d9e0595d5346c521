#include "platform/SoftwareBlend.h"
#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace rw {

namespace {
// x / 255 for x <= 255 * 255, without a division (so the loops vectorise).
inline uint32_t Div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// The loops below run over one row each; `keepAlpha` is false for targets without alpha,
// whose top byte SDL writes as 0.
void FillBlendRow(uint32_t* px, int n, uint32_t r, uint32_t g, uint32_t b, uint32_t a, bool keepAlpha) {
    const uint32_t inva = 255 - a;
    const uint32_t amask = keepAlpha ? 0xffu : 0u;
    for (int i = 0; i < n; ++i) {
        const uint32_t d = px[i];
        const uint32_t dr = Div255(inva * ((d >> 16) & 0xff)) + r;
        const uint32_t dg = Div255(inva * ((d >> 8) & 0xff)) + g;
        const uint32_t db = Div255(inva * (d & 0xff)) + b;
        const uint32_t da = (Div255(inva * (d >> 24)) + a) & amask;
        px[i] = (da << 24) | (dr << 16) | (dg << 8) | db;
    }
}

void FillAddRow(uint32_t* px, int n, uint32_t r, uint32_t g, uint32_t b, bool keepAlpha) {
    const uint32_t amask = keepAlpha ? 0xff000000u : 0u;
    for (int i = 0; i < n; ++i) {
        const uint32_t d = px[i];
        const uint32_t dr = std::min(((d >> 16) & 0xff) + r, 255u);
        const uint32_t dg = std::min(((d >> 8) & 0xff) + g, 255u);
        const uint32_t db = std::min((d & 0xff) + b, 255u);
        px[i] = (d & amask) | (dr << 16) | (dg << 8) | db;
    }
}

// Modulation by 255 and the premultiplication of an opaque pixel change nothing in SDL's
// arithmetic, so every pixel takes the same steps.
void CopyAddRow(uint32_t* px, const Pixel* src, int n, uint32_t mr, uint32_t mg, uint32_t mb, uint32_t ma,
                bool keepAlpha) {
    const uint32_t amask = keepAlpha ? 0xff000000u : 0u;
    for (int i = 0; i < n; ++i) {
        const uint32_t sa = Div255(src[i].a * ma);
        const uint32_t sr = Div255(Div255(src[i].r * mr) * sa);
        const uint32_t sg = Div255(Div255(src[i].g * mg) * sa);
        const uint32_t sb = Div255(Div255(src[i].b * mb) * sa);
        const uint32_t d = px[i];
        const uint32_t dr = std::min(((d >> 16) & 0xff) + sr, 255u);
        const uint32_t dg = std::min(((d >> 8) & 0xff) + sg, 255u);
        const uint32_t db = std::min((d & 0xff) + sb, 255u);
        px[i] = (d & amask) | (dr << 16) | (dg << 8) | db;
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
    if (!software_ || SDL_GetRenderTarget(r_)) return nullptr;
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
    const uint32_t pr = Div255(uint32_t(r) * a), pg = Div255(uint32_t(g) * a), pb = Div255(uint32_t(b) * a);
    const bool keepAlpha = s->format->format == SDL_PIXELFORMAT_ARGB8888;
    for (int y = d.y; y < d.y + d.h; ++y) {
        uint32_t* px = Row(s, d.x, y);
        if (mode == SDL_BLENDMODE_BLEND)
            FillBlendRow(px, d.w, pr, pg, pb, a, keepAlpha);
        else
            FillAddRow(px, d.w, pr, pg, pb, keepAlpha);
    }
    return true;
}

bool SoftwareBlend::Copy(const Image& image, const SDL_Rect& src, const SDL_Rect& dst, uint8_t r, uint8_t g,
                         uint8_t b, uint8_t a, int mode) {
    if (mode != SDL_BLENDMODE_ADD || src.w != dst.w || src.h != dst.h || src.w <= 0 || src.h <= 0 ||
        src.x < 0 || src.y < 0 || src.x + src.w > image.width || src.y + src.h > image.height)
        return false;
    SDL_Rect clip;
    SDL_Surface* s = Begin(clip);
    if (!s) return false;
    SDL_Rect d;
    if (!SDL_IntersectRect(&dst, &clip, &d)) return true;
    const int ox = src.x + d.x - dst.x, oy = src.y + d.y - dst.y;
    const bool keepAlpha = s->format->format == SDL_PIXELFORMAT_ARGB8888;
    for (int y = 0; y < d.h; ++y)
        CopyAddRow(Row(s, d.x, d.y + y), &image.pixels[size_t(oy + y) * size_t(image.width) + size_t(ox)],
                   d.w, r, g, b, a, keepAlpha);
    return true;
}

} // namespace rw
