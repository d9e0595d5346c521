/*
 * Writes an Image to a PNG file through SDL_image and logs the reason when that fails.
 */
#include "platform/Image.h"
#include "platform/Log.h"
#include <SDL.h>
#include <SDL_image.h>

namespace rw {

bool Image::SavePng(const std::string& path) const {
    if (empty()) {
        Log::Error("Image: cannot save an empty image to '" + path + "'");
        return false;
    }
    // The surface borrows the vector's memory instead of copying it, so the pixels must outlive
    // it; SDL_FreeSurface does not free them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("Image: surface failed: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("Image: cannot write '" + path + "': " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

} // namespace rw
