#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rw {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Pixel&) const = default;
};

// A CPU-side RGBA picture. The art factory draws into these; textures upload them lazily.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels; // row-major, top row first

    Image() = default;
    Image(int w, int h, Pixel fill = {}) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool empty() const { return width == 0 || height == 0; }

    bool SavePng(const std::string& path) const; // logs and returns false on failure
};

} // namespace rw
