#include "platform/Renderer.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace rw {

namespace {
constexpr float kCanvasW = 1334.f, kCanvasH = 750.f;

Uint8 To8(float v) {
    return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_FRect ToF(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

void ApplyTint(SDL_Texture* t, Color tint, BlendMode blend) {
    SDL_SetTextureColorMod(t, To8(tint.r), To8(tint.g), To8(tint.b));
    SDL_SetTextureAlphaMod(t, To8(tint.a));
    SDL_SetTextureBlendMode(t, ToSdl(blend));
}
} // namespace

Renderer::Renderer(SDL_Renderer* r, int width, int height) : r_(r), w_(width), h_(height) {
    Resize(width, height);
}

Rect Renderer::GameAreaFor(int width, int height) {
    float scale = std::min(width / kCanvasW, height / kCanvasH);
    float w = kCanvasW * scale, h = kCanvasH * scale;
    return {(width - w) * 0.5f, (height - h) * 0.5f, w, h};
}

void Renderer::Resize(int width, int height) {
    w_ = std::max(width, 1);
    h_ = std::max(height, 1);
    area_ = GameAreaFor(w_, h_);
    scale_ = area_.w / kCanvasW;
}

void Renderer::Clear(Color c) {
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, To8(c.r), To8(c.g), To8(c.b), 255);
    SDL_RenderClear(r_);
    SetClip(hasClip_ ? &clip_ : nullptr);
}

void Renderer::DrawSprite(const Sprite& s, const Rect& dst, Color tint, bool flipX, bool flipY, float angle,
                          BlendMode blend, const Vec2* pivot) {
    if (!s.valid() || tint.a <= 0.f || dst.w == 0.f || dst.h == 0.f) return;
    SDL_Texture* t = s.texture->Get(r_);
    if (!t) return;
    ApplyTint(t, tint, blend);
    SDL_Rect src{s.x, s.y, s.w, s.h};
    // Negative sizes mean mirrored drawing.
    Rect d = dst;
    if (d.w < 0) {
        d.x += d.w;
        d.w = -d.w;
        flipX = !flipX;
    }
    if (d.h < 0) {
        d.y += d.h;
        d.h = -d.h;
        flipY = !flipY;
    }
    SDL_FRect fd = ToF(d);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0.f && flip == 0) {
        SDL_RenderCopyF(r_, t, &src, &fd);
        return;
    }
    SDL_FPoint c{d.w * 0.5f, d.h * 0.5f};
    if (pivot) c = {pivot->x, pivot->y};
    SDL_RenderCopyExF(r_, t, &src, &fd, angle, &c, SDL_RendererFlip(flip));
}

void Renderer::DrawSliced(const Sprite& s, const Rect& dst, Color tint, float borderScale) {
    if (!s.valid() || tint.a <= 0.f) return;
    if (s.borderL + s.borderR + s.borderT + s.borderB == 0) {
        DrawSprite(s, dst, tint);
        return;
    }
    SDL_Texture* t = s.texture->Get(r_);
    if (!t) return;
    ApplyTint(t, tint, BlendMode::Alpha);
    // Source columns/rows in texture pixels and destination ones in window pixels. Borders
    // shrink together when the destination is smaller than both of them.
    float l = s.borderL * borderScale, r = s.borderR * borderScale;
    float tp = s.borderT * borderScale, b = s.borderB * borderScale;
    if (l + r > dst.w && l + r > 0) {
        float k = dst.w / (l + r);
        l *= k;
        r *= k;
    }
    if (tp + b > dst.h && tp + b > 0) {
        float k = dst.h / (tp + b);
        tp *= k;
        b *= k;
    }
    int sx[4] = {s.x, s.x + s.borderL, s.x + s.w - s.borderR, s.x + s.w};
    int sy[4] = {s.y, s.y + s.borderT, s.y + s.h - s.borderB, s.y + s.h};
    float dx[4] = {dst.x, dst.x + l, dst.x + dst.w - r, dst.x + dst.w};
    float dy[4] = {dst.y, dst.y + tp, dst.y + dst.h - b, dst.y + dst.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (src.w <= 0 || src.h <= 0 || d.w <= 0.f || d.h <= 0.f) continue;
            SDL_RenderCopyF(r_, t, &src, &d);
        }
}

void Renderer::FillRect(const Rect& dst, Color c, BlendMode blend) {
    if (c.a <= 0.f) return;
    // Opaque fills need no blending (much cheaper in the software renderer).
    SDL_SetRenderDrawBlendMode(r_,
                               c.a >= 1.f && blend == BlendMode::Alpha ? SDL_BLENDMODE_NONE : ToSdl(blend));
    SDL_SetRenderDrawColor(r_, To8(c.r), To8(c.g), To8(c.b), To8(c.a));
    SDL_FRect f = ToF(dst);
    SDL_RenderFillRectF(r_, &f);
}

void Renderer::SetClip(const Rect* clip) {
    hasClip_ = clip != nullptr;
    if (clip) clip_ = *clip;
    if (!hasClip_ && !hasBounds_) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    Rect c = hasClip_ ? clip_ : bounds_;
    if (hasClip_ && hasBounds_) {
        float x0 = std::max(c.x, bounds_.x), y0 = std::max(c.y, bounds_.y);
        float x1 = std::min(c.x + c.w, bounds_.x + bounds_.w),
              y1 = std::min(c.y + c.h, bounds_.y + bounds_.h);
        c = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    int x0 = int(std::floor(c.x)), y0 = int(std::floor(c.y));
    int x1 = int(std::ceil(c.x + c.w)), y1 = int(std::ceil(c.y + c.h));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1}; // an empty rect would mean "no clip" to SDL
    SDL_RenderSetClipRect(r_, &r);
}

void Renderer::SetBounds(const Rect* bounds) {
    hasBounds_ = bounds != nullptr;
    if (bounds) bounds_ = *bounds;
    SetClip(hasClip_ ? &clip_ : nullptr);
}

void Renderer::DrawTexture(Texture& t, const Rect& src, const Rect& dst, Color tint, BlendMode blend) {
    if (tint.a <= 0.f) return;
    SDL_Texture* st = t.Get(r_);
    if (!st) return;
    ApplyTint(st, tint, blend);
    SDL_Rect s{int(src.x), int(src.y), int(src.w), int(src.h)};
    SDL_FRect d = ToF(dst);
    SDL_RenderCopyF(r_, st, &s, &d);
}

} // namespace rw
