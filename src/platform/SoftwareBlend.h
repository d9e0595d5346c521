#pragma once
#include "platform/Texture.h"

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;

namespace rw {

// The blends SDL's software renderer does in slow generic loops (blended and additive fills,
// additive 1:1 copies), done here with the same arithmetic straight into the surface it
// draws into, so the pixels are exactly the ones SDL would have written. Only when drawing
// maps 1:1 onto that surface (no scale, viewport offset or target texture); each call says
// whether it drew, and one that did not leaves the call to SDL.
class SoftwareBlend {
public:
    // target: the surface a software renderer was made for; nullptr for a window's renderer,
    // which draws into the window's surface.
    SoftwareBlend(SDL_Renderer* r, SDL_Surface* target);

    // SDL_RenderFillRectF with this draw colour and SDL blend mode.
    bool Fill(const SDL_FRect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a, int mode);
    // SDL_RenderCopy of a same-size src -> dst with this colour and alpha modulation and SDL
    // blend mode, from the pixels the texture was made of.
    bool Copy(const Texture& texture, const SDL_Rect& src, const SDL_Rect& dst, uint8_t r, uint8_t g,
              uint8_t b, uint8_t a, int mode);

private:
    // The surface and the part of it SDL would draw in, after SDL's queued drawing has landed;
    // nullptr when drawing is not a plain 1:1 onto a surface this class can write.
    SDL_Surface* Begin(SDL_Rect& clip);

    // What a large additive copy adds to each target pixel depends only on its source and
    // modulation; the last few are kept, as the same ones (lights) come back every frame.
    struct Kept {
        uint64_t texture = 0;
        int x = 0, y = 0, w = 0, h = 0;
        uint32_t mod = 0;
        uint64_t used = 0;
        std::vector<uint32_t> added; // per source pixel, in the target's layout
    };
    const uint32_t* Added(const Texture& texture, const SDL_Rect& src, const uint8_t (&mod)[4]);

    SDL_Renderer* r_;
    SDL_Surface* target_;
    bool software_ = false;
    std::vector<Kept> kept_;
    uint64_t uses_ = 0;
    std::vector<uint32_t> row_; // what a small copy adds, one row at a time
};

} // namespace rw
