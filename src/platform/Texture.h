#pragma once
#include "platform/Image.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

struct SDL_Texture;
struct SDL_Renderer;

namespace rw {

// A picture that can be drawn. Keeps its pixels and uploads them to the renderer in use
// on first draw (and again after the renderer changes).
class Texture {
public:
    explicit Texture(Image image);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    static std::shared_ptr<Texture> FromImage(Image image) {
        return std::make_shared<Texture>(std::move(image));
    }

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image& image() const { return image_; }
    // Unique per texture for the whole run (addresses are reused, these never are).
    uint64_t id() const { return id_; }
    SDL_Texture* Get(SDL_Renderer* r); // engine internal

    // Facts the renderer uses to pick cheaper draws, worked out once per texture.
    bool opaque() const; // every pixel has full alpha
    // The one colour of a region, when all its pixels are equal.
    std::optional<Pixel> FlatColor(int x, int y, int w, int h) const;
    // The colour of each row of a region when every row is of one colour (vertical
    // gradients), else empty.
    const std::vector<Pixel>& RowColors(int x, int y, int w, int h) const;
    // Whether every row of a region equals its first (horizontal gradients, vertical edges).
    bool RowsAlike(int x, int y, int w, int h) const;
    // This picture enlarged k times by pixel repetition (made on first use, then kept).
    Texture& Enlarged(int k);
    // Engine internal: drops the uploads made for a renderer about to be destroyed.
    static void ForgetRenderer(SDL_Renderer* r);

private:
    Image image_;
    uint64_t id_;
    mutable int opaque_ = -1; // unknown until asked
    mutable std::map<std::tuple<int, int, int, int>, std::optional<Pixel>> flat_;
    mutable std::map<std::tuple<int, int, int, int>, std::vector<Pixel>> rows_;
    mutable std::map<std::tuple<int, int, int, int>, bool> alike_;
    std::map<int, std::unique_ptr<Texture>> enlarged_;
    SDL_Texture* tex_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
};

// A region of a texture with a pivot. 100 pixels per world unit unless set otherwise.
struct Sprite {
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0, w = 0, h = 0;     // pixel rectangle in the texture (top-left origin)
    float pivotX = 0.5f, pivotY = 0.5f; // 0..1 from the left / from the bottom
    float pixelsPerUnit = 100.f;
    // Nine-slice borders in pixels (UI images stretch the middle), 0 = plain.
    int borderL = 0, borderR = 0, borderT = 0, borderB = 0;

    bool valid() const { return texture != nullptr && w > 0 && h > 0; }
    static Sprite FromImage(Image image, float pivotX = 0.5f, float pivotY = 0.5f, float ppu = 100.f);
};

} // namespace rw
