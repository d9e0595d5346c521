/*
 * Turns draw calls into SDL calls in window pixels, or, while signing, into a list of hashed marks
 * that draws nothing. Upright, unmirrored sprites, bordered slices and plain textures pass through
 * Copy, which looks for a cheap way to put the pixels down; fills, turned sprites and triangles
 * take their own paths. SetClip merges clip, bounds and damage into limit_, which Visible culls
 * against and Mark folds into the hash. A drawing path therefore needs both branches, signing and
 * real, to agree on the pixels it touches.
 */
#include "platform/Renderer.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace rw {

namespace {
constexpr float kCanvasW = 1334.f, kCanvasH = 750.f;

// Clamps first, since a float outside the byte's range has no defined conversion, then rounds to
// nearest: 0.5 gives 127.5 + 0.5 = 128.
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

Renderer::Renderer(SDL_Renderer* r, int width, int height, SDL_Surface* target)
    : r_(r), soft_(r, target), w_(width), h_(height) {
    Resize(width, height);
}

// Takes the smaller of the two ratios so the whole canvas fits, then centres it. A 2668 x 2000
// window gives min(2, 2.67) = 2, an area of 2668 x 1500 and bars of 250 above and below.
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

void Renderer::BeginSignature() {
    signing_ = true;
    marks_.clear();
}

// The target size goes in first, so equal draws into a resized target still differ. SetClip leaves
// SDL's own clip alone while signing; the next SetClip afterwards, also reached through Clear or
// SetDamage, brings it up to date.
uint64_t Renderer::EndSignature() {
    signing_ = false;
    uint64_t h = Hash(1469598103934665603ull, w_, h_);
    for (const DrawMark& m : marks_)
        h = Hash(h, m.hash, m.box.x, m.box.y, m.box.w, m.box.h);
    return h;
}

// Reads raw memory, so arguments must be plain values without padding or addresses, or two equal
// frames could hash apart. Callers start with a letter for the kind of call, which keeps a fill
// and a copy with like values distinct.
template <class... T> uint64_t Renderer::Hash(uint64_t h, const T&... v) {
    // FNV-1a over the bytes of each value.
    auto mix = [&h](const auto& x) {
        const auto* p = reinterpret_cast<const unsigned char*>(&x);
        for (size_t i = 0; i < sizeof(x); ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    };
    (mix(v), ...);
    return h;
}

// The box is stored already cut to the visible part. limit_ goes into the hash because the same
// call under a moved clip leaves other pixels.
void Renderer::Mark(int x, int y, int w, int h, bool cutX, bool cutY, uint64_t hash) {
    int vx, vy, vw, vh;
    if (!Visible(x, y, w, h, vx, vy, vw, vh)) return;
    marks_.push_back({Hash(hash, limit_.x, limit_.y, limit_.w, limit_.h), {vx, vy, vw, vh}, cutX, cutY});
}

void Renderer::SetDamage(const PixelBox* damage) {
    hasDamage_ = damage != nullptr;
    if (damage) damage_ = *damage;
    SetClip(hasClip_ ? &clip_ : nullptr);
}

void Renderer::Clear(Color c) {
    if (signing_) return Mark(0, 0, w_, h_, true, true, Hash(0, 'C', c.r, c.g, c.b));
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, To8(c.r), To8(c.g), To8(c.b), 255);
    // SDL_RenderClear ignores the clip and would wipe the whole target, so a partial redraw fills
    // the damaged box instead.
    if (hasDamage_) {
        const SDL_Rect d{damage_.x, damage_.y, damage_.w, damage_.h};
        SDL_RenderSetClipRect(r_, &d);
        SDL_RenderFillRect(r_, &d);
    } else {
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_RenderClear(r_);
    }
    SetClip(hasClip_ ? &clip_ : nullptr);
}

void Renderer::DrawSprite(const Sprite& s, const Rect& dst, Color tint, bool flipX, bool flipY, float angle,
                          BlendMode blend, const Vec2* pivot) {
    if (!s.valid() || tint.a <= 0.f || dst.w == 0.f || dst.h == 0.f) return;
    // Negative sizes mean mirrored drawing.
    Rect d = dst;
    // With x = 100 and w = -40 this becomes x = 60, w = 40 and the flip toggles, so a sprite
    // already flipped comes out unmirrored. The pivot is counted from the corner found here.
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
    SDL_FPoint c{d.w * 0.5f, d.h * 0.5f};
    if (pivot) c = {pivot->x, pivot->y};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0.f && flip == 0) return Copy(*s.texture, s.x, s.y, s.w, s.h, d, tint, blend);
    // Turned or mirrored: only culled here, as any corner may lead. The box around the pivot
    // reaching the farthest corner holds every turn.
    float reach = std::hypot(std::max(c.x, d.w - c.x), std::max(c.y, d.h - c.y));
    const int bx = int(std::floor(d.x + c.x - reach)), by = int(std::floor(d.y + c.y - reach));
    // The two spare pixels make up for flooring the corner: 30 x 40 about its centre has reach 25
    // and gets a box of 52.
    const int bw = int(std::ceil(2 * reach)) + 2, bh = bw;
    if (signing_)
        return Mark(
            bx, by, bw, bh, false, false,
            Hash(0, 'S', s.texture->id(), s.x, s.y, s.w, s.h, d, tint, flipX, flipY, angle, blend, c.x, c.y));
    int vx, vy, vw, vh;
    if (!Visible(bx, by, bw, bh, vx, vy, vw, vh)) return;
    SDL_Texture* t = s.texture->Get(r_);
    if (!t) return;
    ApplyTint(t, tint, blend);
    SDL_Rect src{s.x, s.y, s.w, s.h};
    SDL_FRect fd = ToF(d);
    SDL_RenderCopyExF(r_, t, &src, &fd, angle, &c, SDL_RendererFlip(flip));
}

// Cuts the box to limit_ and the target: x = -10, w = 50 without a clip gives vx = 0, vw = 40 in a
// 1334 wide target. The outputs are written even when the answer is false and may then be zero or
// negative.
bool Renderer::Visible(int x, int y, int w, int h, int& vx, int& vy, int& vw, int& vh) const {
    const int x0 = std::max(limit_.x, 0), y0 = std::max(limit_.y, 0);
    const int x1 = std::min(limit_.x + limit_.w, w_), y1 = std::min(limit_.y + limit_.h, h_);
    vx = std::max(x, x0);
    vy = std::max(y, y0);
    vw = std::min(x + w, x1) - vx;
    vh = std::min(y + h, y1) - vy;
    return vw > 0 && vh > 0;
}

// Tries its ways in order: a flat region as one fill, row bands as fills, an enlarged texture, a
// stretched strip, a 1:1 blit, and last a scaled copy cut to what shows. A way that draws returns
// at once.
void Renderer::Copy(Texture& tex, int sx, int sy, int sw, int sh, const Rect& dst, Color tint,
                    BlendMode blend) {
    if (sw <= 0 || sh <= 0 || dst.w <= 0.f || dst.h <= 0.f) return;
    if (auto flat = tex.FlatColor(sx, sy, sw, sh)) {
        Color c{flat->r / 255.f * tint.r, flat->g / 255.f * tint.g, flat->b / 255.f * tint.b,
                flat->a / 255.f * tint.a};
        if (c.a > 0.f) FillRect(dst, c, blend);
        return;
    }
    // The whole pixels SDL would cover (it truncates the destination).
    const int ix = int(dst.x), iy = int(dst.y);
    const int iw = std::max(int(dst.w), 1), ih = std::max(int(dst.h), 1);
    int vx, vy, vw, vh;
    if (!Visible(ix, iy, iw, ih, vx, vy, vw, vh)) return;
    // Large stretches of rows of one colour each (panel middles) are bands of fills; the
    // rows are picked as SDL's nearest-pixel scaling picks them.
    constexpr int kMinBandArea = 64 * 64;
    if (iw * ih >= kMinBandArea && ih != sh) {
        if (const auto& rows = tex.RowColors(sx, sy, sw, sh); !rows.empty()) {
            // Source position in 16.16 fixed point, sampled at the middle of each line. With 3
            // rows drawn 6 high, step is half a row: the positions 0.25, 0.75, 1.25 and so on pick
            // rows 0, 0, 1, 1, 2, 2, giving three bands of two lines.
            const uint64_t step = (uint64_t(sh) << 16) / uint64_t(ih);
            uint64_t pos = step / 2;
            for (int y = 0; y < ih;) {
                const size_t row = std::min(size_t(pos >> 16), rows.size() - 1);
                int n = 0;
                // The first line matches its own row, so n ends at 1 or more and the outer loop
                // moves on.
                while (y + n < ih && std::min(size_t((pos + n * step) >> 16), rows.size() - 1) == row)
                    ++n;
                const Pixel& p = rows[row];
                Color c{p.r / 255.f * tint.r, p.g / 255.f * tint.g, p.b / 255.f * tint.b,
                        p.a / 255.f * tint.a};
                if (iy + y + n > vy && iy + y < vy + vh)
                    FillRect(Rect{float(ix), float(iy + y), float(iw), float(n)}, c, blend);
                y += n;
                pos += n * step;
            }
            return;
        }
    }
    Texture* use = &tex;
    SDL_Rect src{sx, sy, sw, sh};
    // Large copies at a whole-number scale (backgrounds drawn at 2x) blit 1:1 from an
    // enlarged copy of the texture.
    constexpr int kMinEnlargedArea = 128 * 128, kMaxEnlargedPixels = 4 << 20;
    // Integer division, so the products are checked after it: 300 over 128 gives k = 2, but 256 is
    // not 300. The whole texture is enlarged, not just this region, so the cap counts all its
    // pixels: 1024 x 1024 at 2x is exactly the 4 << 20 allowed.
    const int k = iw / sw;
    if (k >= 2 && k <= 4 && iw == sw * k && ih == sh * k && sw * sh >= kMinEnlargedArea &&
        int64_t(tex.width()) * tex.height() * k * k <= kMaxEnlargedPixels) {
        use = &tex.Enlarged(k);
        src = {sx * k, sy * k, iw, ih};
    }
    // Edge strips stretched along their length: one whose rows are all alike is one row
    // stretched in y, one whose rows are each one colour one column stretched in x. Drawn so,
    // they may be cut across their length, as no other source row (column) could be picked.
    const bool oneRow = use == &tex && ih != sh && tex.RowsAlike(sx, sy, sw, sh);
    const bool oneColumn = use == &tex && !oneRow && iw != sw && !tex.RowColors(sx, sy, sw, sh).empty();
    // 1:1 copies (and fills) may be cut anywhere; any other scaled copy cut elsewhere may pick
    // other source pixels, so a partial redraw takes it whole.
    if (signing_) {
        const bool oneToOne = src.w == iw && src.h == ih;
        return Mark(ix, iy, iw, ih, oneToOne || oneColumn, oneToOne || oneRow,
                    Hash(0, 'T', use->id(), src.x, src.y, src.w, src.h, dst, tint, blend));
    }
    SDL_Texture* t = use->Get(r_);
    if (!t) return;
    // When neither tint nor texture lets anything through, overwriting gives the same pixels as
    // blending. The mode is changed after ApplyTint because that sets it too.
    const bool opaque = blend == BlendMode::Alpha && tint.a >= 1.f && tex.opaque();
    ApplyTint(t, tint, blend);
    if (opaque) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    if (oneRow || oneColumn) {
        // Cuts the destination only in the direction where the source pixels are alike; the other
        // stays whole, as cutting it could shift which pixels are picked.
        const SDL_Rect part{sx, sy, oneRow ? sw : 1, oneRow ? 1 : sh};
        const SDL_FRect fd = oneRow ? SDL_FRect{dst.x, float(vy), dst.w, float(vh)}
                                    : SDL_FRect{float(vx), dst.y, float(vw), dst.h};
        SDL_RenderCopyF(r_, t, &part, &fd);
        return;
    }
    if (src.w == iw && src.h == ih) {
        // 1:1 copies are clipped well by SDL itself.
        SDL_Rect d{ix, iy, iw, ih};
        if (!soft_.Copy(*use, src, d, To8(tint.r), To8(tint.g), To8(tint.b), To8(tint.a), ToSdl(blend)))
            SDL_RenderCopy(r_, t, &src, &d);
        return;
    }
    if (vx == ix && vy == iy && vw == iw && vh == ih) {
        SDL_FRect fd = ToF(dst);
        SDL_RenderCopyF(r_, t, &src, &fd);
        return;
    }
    // Scaled and partly hidden: the source pixels that reach the visible part, and where
    // they land.
    const float kx = float(iw) / float(src.w), ky = float(ih) / float(src.h);
    // Rounds outwards to whole source pixels, and the clip trims the excess. A source 10 wide
    // drawn 40 wide at x = -10 has kx = 4; the visible part starts at 0, so pixels 2 to 10 are
    // used, landing at -2 with width 32.
    int s0x = int(std::floor((vx - ix) / kx)), s1x = int(std::ceil((vx + vw - ix) / kx));
    int s0y = int(std::floor((vy - iy) / ky)), s1y = int(std::ceil((vy + vh - iy) / ky));
    s1x = std::min(s1x, src.w);
    s1y = std::min(s1y, src.h);
    if (s1x <= s0x || s1y <= s0y) return;
    SDL_Rect part{src.x + s0x, src.y + s0y, s1x - s0x, s1y - s0y};
    SDL_FRect fd{ix + s0x * kx, iy + s0y * ky, (s1x - s0x) * kx, (s1y - s0y) * ky};
    SDL_RenderCopyF(r_, t, &part, &fd);
}

void Renderer::DrawSliced(const Sprite& s, const Rect& dst, Color tint, float borderScale) {
    if (!s.valid() || tint.a <= 0.f) return;
    if (s.borderL + s.borderR + s.borderT + s.borderB == 0) {
        DrawSprite(s, dst, tint);
        return;
    }
    // Source columns/rows in texture pixels and destination ones in window pixels. Borders
    // shrink together when the destination is smaller than both of them.
    float l = s.borderL * borderScale, r = s.borderR * borderScale;
    float tp = s.borderT * borderScale, b = s.borderB * borderScale;
    // Each axis shrinks by itself. Borders of 30 and 10 in a width of 20 get k = 0.5 and become 15
    // and 5, leaving a middle of zero width that Copy skips.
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
        for (int i = 0; i < 3; ++i)
            Copy(*s.texture, sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j],
                 Rect{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]}, tint, BlendMode::Alpha);
}

void Renderer::FillRect(const Rect& dst, Color c, BlendMode blend) {
    if (c.a <= 0.f) return;
    if (signing_) {
        // Rounded outwards with a spare pixel, so the box does not fall short of the fill: x =
        // 10.5 and w = 4 give x = 10 and a width of 6.
        const int x = int(std::floor(dst.x)), y = int(std::floor(dst.y));
        return Mark(x, y, int(std::ceil(dst.x + dst.w)) - x + 1, int(std::ceil(dst.y + dst.h)) - y + 1, true,
                    true, Hash(0, 'F', dst, c, blend));
    }
    // Opaque fills need no blending (much cheaper in the software renderer).
    const SDL_BlendMode mode = c.a >= 1.f && blend == BlendMode::Alpha ? SDL_BLENDMODE_NONE : ToSdl(blend);
    const Uint8 r = To8(c.r), g = To8(c.g), b = To8(c.b), a = To8(c.a);
    const SDL_FRect f = ToF(dst);
    if (soft_.Fill(f, r, g, b, a, mode)) return;
    SDL_SetRenderDrawBlendMode(r_, mode);
    SDL_SetRenderDrawColor(r_, r, g, b, a);
    SDL_RenderFillRectF(r_, &f);
}

// Changes of bounds and damage end here too. Those setters pass &clip_ back in, so the copy below
// may assign clip_ to itself, which changes nothing.
void Renderer::SetClip(const Rect* clip) {
    hasClip_ = clip != nullptr;
    if (clip) clip_ = *clip;
    // The effective clip in whole pixels: the own clip within the bounds.
    limit_ = {0, 0, 1 << 30, 1 << 30};
    if (hasClip_ || hasBounds_) {
        Rect c = hasClip_ ? clip_ : bounds_;
        if (hasClip_ && hasBounds_) {
            float x0 = std::max(c.x, bounds_.x), y0 = std::max(c.y, bounds_.y);
            float x1 = std::min(c.x + c.w, bounds_.x + bounds_.w),
                  y1 = std::min(c.y + c.h, bounds_.y + bounds_.h);
            c = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
        // Rounds outwards, so a pixel the clip only partly covers may be drawn: x = 10.2, w = 5.5
        // becomes 10 to 16.
        int x0 = int(std::floor(c.x)), y0 = int(std::floor(c.y));
        int x1 = int(std::ceil(c.x + c.w)), y1 = int(std::ceil(c.y + c.h));
        limit_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    if (hasDamage_) {
        const int x0 = std::max(limit_.x, damage_.x), y0 = std::max(limit_.y, damage_.y);
        const int x1 = std::min(limit_.x + limit_.w, damage_.x + damage_.w),
                  y1 = std::min(limit_.y + limit_.h, damage_.y + damage_.h);
        limit_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    if (signing_) return; // the clip is part of each call's mark
    if (!hasClip_ && !hasBounds_ && !hasDamage_) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    SDL_Rect r{limit_.x, limit_.y, limit_.w, limit_.h};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1}; // an empty rect would mean "no clip" to SDL
    SDL_RenderSetClipRect(r_, &r);
}

void Renderer::SetBounds(const Rect* bounds) {
    hasBounds_ = bounds != nullptr;
    if (bounds) bounds_ = *bounds;
    SetClip(hasClip_ ? &clip_ : nullptr);
}

// Negative sizes do not mirror here as they do in DrawSprite: Copy drops them.
void Renderer::DrawTexture(Texture& t, const Rect& src, const Rect& dst, Color tint, BlendMode blend) {
    if (tint.a <= 0.f) return;
    Copy(t, int(src.x), int(src.y), int(src.w), int(src.h), dst, tint, blend);
}

void Renderer::DrawGeometry(Texture* t, const SDL_Vertex* verts, int count, const int* indices,
                            int indexCount, BlendMode blend) {
    if (count <= 0 || indexCount <= 0) return;
    if (signing_) {
        uint64_t h = Hash(0, 'G', t ? t->id() : 0, blend);
        float x0 = verts[0].position.x, y0 = verts[0].position.y, x1 = x0, y1 = y0;
        for (int i = 0; i < count; ++i) {
            h = Hash(h, verts[i]);
            x0 = std::min(x0, verts[i].position.x), x1 = std::max(x1, verts[i].position.x);
            y0 = std::min(y0, verts[i].position.y), y1 = std::max(y1, verts[i].position.y);
        }
        for (int i = 0; i < indexCount; ++i)
            h = Hash(h, indices[i]);
        // Leaves at least one spare pixel on each side: corners from 10 to 20 give a box from 9 to
        // 22.
        const int bx = int(std::floor(x0)) - 1, by = int(std::floor(y0)) - 1;
        return Mark(bx, by, int(std::ceil(x1)) - bx + 2, int(std::ceil(y1)) - by + 2, false, false, h);
    }
    SDL_Texture* st = t ? t->Get(r_) : nullptr;
    if (st) SDL_SetTextureBlendMode(st, ToSdl(blend));
    SDL_SetRenderDrawBlendMode(r_, ToSdl(blend));
    SDL_RenderGeometry(r_, st, verts, count, indices, indexCount);
    // Puts the draw mode back so an additive batch does not carry over into later drawing that
    // sets none of its own.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

} // namespace rw
