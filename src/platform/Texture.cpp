/*
 * Keeps a picture's pixels in memory and derives from them what drawing needs: an SDL upload for
 * the current renderer, enlarged copies and cached facts about regions. Each texture enters a
 * shared set when constructed and leaves it when destroyed, which lets ForgetRenderer reach the
 * uploads of one renderer. The pixels stay as they were at construction, so cached answers need no
 * invalidation. The set and the caches have no lock; only the id counter is atomic.
 */
#include "platform/Texture.h"
#include "platform/Log.h"
#include <SDL.h>
#include <atomic>
#include <unordered_set>
#include <vector>

namespace rw {

namespace {
// Every texture, so a renderer going away can forget the SDL textures it owned.
std::unordered_set<Texture*>& live() {
    // Never freed, so a texture destroyed during static destruction still finds a set to erase
    // itself from.
    static auto* s = new std::unordered_set<Texture*>();
    return *s;
}

uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
} // namespace

Texture::Texture(Image image) : image_(std::move(image)), id_(NextId()) {
    live().insert(this);
}

Texture::~Texture() {
    live().erase(this);
    if (tex_) SDL_DestroyTexture(tex_);
}

// Has to run before the renderer is destroyed: SDL_DestroyRenderer frees its textures too, and a
// pointer kept here would dangle.
void Texture::ForgetRenderer(SDL_Renderer* r) {
    for (Texture* t : live())
        if (t->owner_ == r) {
            if (t->tex_) SDL_DestroyTexture(t->tex_);
            t->tex_ = nullptr;
            t->owner_ = nullptr;
        }
}

SDL_Texture* Texture::Get(SDL_Renderer* r) {
    // A failed upload leaves tex_ null, so this test fails and the next call tries again.
    if (owner_ == r && tex_) return tex_;
    if (tex_) SDL_DestroyTexture(tex_);
    tex_ = nullptr;
    owner_ = r;
    if (!r || image_.empty()) return nullptr;
    // Stored in the byte order of the usual 32-bit targets, so blits need no per-pixel
    // format conversion.
    tex_ =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image_.width, image_.height);
    if (!tex_) {
        Log::WarnOnce(std::string("Texture: upload failed: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<uint32_t> argb(image_.pixels.size());
    SDL_ConvertPixels(image_.width, image_.height, SDL_PIXELFORMAT_RGBA32, image_.pixels.data(),
                      image_.width * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), image_.width * 4);
    SDL_UpdateTexture(tex_, nullptr, argb.data(), image_.width * 4);
    SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_BLEND);
    return tex_;
}

bool Texture::opaque() const {
    if (opaque_ < 0) {
        opaque_ = 1;
        for (const Pixel& p : image_.pixels)
            if (p.a != 255) {
                opaque_ = 0;
                break;
            }
    }
    return opaque_ == 1;
}

std::optional<Pixel> Texture::FlatColor(int x, int y, int w, int h) const {
    auto key = std::make_tuple(x, y, w, h);
    if (auto it = flat_.find(key); it != flat_.end()) return it->second;
    std::optional<Pixel> out;
    // With positive sizes, two opposite corners in bounds put the whole region in bounds.
    // Otherwise the empty answer is cached like a real one.
    if (w > 0 && h > 0 && image_.InBounds(x, y) && image_.InBounds(x + w - 1, y + h - 1)) {
        out = image_.at(x, y);
        for (int j = y; j < y + h && out; ++j)
            for (int i = x; i < x + w; ++i)
                if (!(image_.at(i, j) == *out)) {
                    out.reset();
                    break;
                }
    }
    flat_.emplace(key, out);
    return out;
}

const std::vector<Pixel>& Texture::RowColors(int x, int y, int w, int h) const {
    auto key = std::make_tuple(x, y, w, h);
    if (auto it = rows_.find(key); it != rows_.end()) return it->second;
    std::vector<Pixel> out;
    if (w > 0 && h > 0 && image_.InBounds(x, y) && image_.InBounds(x + w - 1, y + h - 1)) {
        for (int j = y; j < y + h; ++j) {
            const Pixel first = image_.at(x, j);
            for (int i = x + 1; i < x + w; ++i)
                if (!(image_.at(i, j) == first)) {
                    // One mixed row empties the whole result, and that answer is kept too, so the
                    // scan is not repeated.
                    out.clear();
                    return rows_.emplace(key, std::move(out)).first->second;
                }
            out.push_back(first);
        }
    }
    // Later inserts do not move map nodes, so the returned reference stays valid as long as the
    // texture lives.
    return rows_.emplace(key, std::move(out)).first->second;
}

bool Texture::RowsAlike(int x, int y, int w, int h) const {
    auto key = std::make_tuple(x, y, w, h);
    if (auto it = alike_.find(key); it != alike_.end()) return it->second;
    bool alike = w > 0 && h > 0 && image_.InBounds(x, y) && image_.InBounds(x + w - 1, y + h - 1);
    for (int j = y + 1; j < y + h && alike; ++j)
        for (int i = x; i < x + w && alike; ++i)
            alike = image_.at(i, j) == image_.at(i, y);
    return alike_.emplace(key, alike).first->second;
}

Texture& Texture::Enlarged(int k) {
    if (k <= 1) return *this;
    // The enlarged copy is owned here, so the returned reference dies with this texture.
    auto& slot = enlarged_[k];
    if (!slot) {
        Image big(image_.width * k, image_.height * k);
        for (int y = 0; y < big.height; ++y) {
            const Pixel* row = &image_.pixels[size_t(y / k) * image_.width];
            Pixel* out = &big.pixels[size_t(y) * big.width];
            // Integer division repeats each pixel: with k = 3, x = 6, 7 and 8 all read source
            // column 2.
            for (int x = 0; x < big.width; ++x)
                out[x] = row[x / k];
        }
        slot = std::make_unique<Texture>(std::move(big));
    }
    return *slot;
}

Sprite Sprite::FromImage(Image image, float pivotX, float pivotY, float ppu) {
    Sprite s;
    // The size is read before the image is moved from.
    s.w = image.width;
    s.h = image.height;
    s.texture = Texture::FromImage(std::move(image));
    s.pivotX = pivotX;
    s.pivotY = pivotY;
    s.pixelsPerUnit = ppu;
    return s;
}

} // namespace rw
