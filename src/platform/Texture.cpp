#include "platform/Texture.h"
#include "platform/Log.h"
#include <SDL.h>
#include <unordered_set>

namespace rw {

namespace {
// Every texture, so a renderer going away can forget the SDL textures it owned.
std::unordered_set<Texture*>& live() {
    static auto* s = new std::unordered_set<Texture*>();
    return *s;
}
} // namespace

Texture::Texture(Image image) : image_(std::move(image)) {
    live().insert(this);
}

Texture::~Texture() {
    live().erase(this);
    if (tex_) SDL_DestroyTexture(tex_);
}

void Texture::ForgetRenderer(SDL_Renderer* r) {
    for (Texture* t : live())
        if (t->owner_ == r) {
            if (t->tex_) SDL_DestroyTexture(t->tex_);
            t->tex_ = nullptr;
            t->owner_ = nullptr;
        }
}

SDL_Texture* Texture::Get(SDL_Renderer* r) {
    if (owner_ == r && tex_) return tex_;
    if (tex_) SDL_DestroyTexture(tex_);
    tex_ = nullptr;
    owner_ = r;
    if (!r || image_.empty()) return nullptr;
    tex_ =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image_.width, image_.height);
    if (!tex_) {
        Log::WarnOnce(std::string("Texture: upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex_, nullptr, image_.pixels.data(), image_.width * 4);
    SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_BLEND);
    return tex_;
}

Sprite Sprite::FromImage(Image image, float pivotX, float pivotY, float ppu) {
    Sprite s;
    s.w = image.width;
    s.h = image.height;
    s.texture = Texture::FromImage(std::move(image));
    s.pivotX = pivotX;
    s.pivotY = pivotY;
    s.pixelsPerUnit = ppu;
    return s;
}

} // namespace rw
