#pragma once
#include "platform/Image.h"

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_FRect;

namespace rw {

// The blends SDL's software renderer does in slow generic loops (blended and additive fills,
// additive copies), done here with the same arithmetic straight into the surface it draws
// into, so the pixels are exactly the ones SDL would have written. Only when drawing maps
// 1:1 onto that surface (no scale, viewport offset or target texture); each call says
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
    bool Copy(const Image& image, const SDL_Rect& src, const SDL_Rect& dst, uint8_t r, uint8_t g, uint8_t b,
              uint8_t a, int mode);

private:
    // The surface and the part of it SDL would draw in, after SDL's queued drawing has landed;
    // nullptr when drawing is not a plain 1:1 onto a surface this class can write.
    SDL_Surface* Begin(SDL_Rect& clip);

    SDL_Renderer* r_;
    SDL_Surface* target_;
    bool software_ = false;
};

} // namespace rw
