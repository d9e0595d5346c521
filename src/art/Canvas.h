#pragma once
#include "art/Palette.h"
#include "platform/Image.h"
#include <vector>

namespace rw::art {

struct P2 {
    float x = 0, y = 0;
};

// Ordered-dither threshold of a pixel, 0..1 (4x4 Bayer matrix).
float Bayer(int x, int y);

// A pixel-art drawing surface at logical resolution (y down). Shaded shapes take a Ramp and
// light themselves from the top-left; `Outline` then rings the drawn figure with the dark
// shade of whatever it touches, and `Scaled` doubles the result for the screen.
class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h) : img_(w, h) {}
    explicit Canvas(Image img) : img_(std::move(img)) {}

    int width() const { return img_.width; }
    int height() const { return img_.height; }
    Image& image() { return img_; }
    const Image& image() const { return img_; }
    Pixel Get(int x, int y) const { return img_.InBounds(x, y) ? img_.at(x, y) : kClear; }
    bool Opaque(int x, int y) const { return Get(x, y).a > 0; }

    void Put(int x, int y, Pixel p);   // overwrites
    void Blend(int x, int y, Pixel p); // alpha "over"
    void Add(int x, int y, Pixel p);   // additive glow, keeps the brighter alpha
    void Clear(Pixel p = kClear);

    void FillRect(int x, int y, int w, int h, Pixel p);
    void BlendRect(int x, int y, int w, int h, Pixel p);
    void StrokeRect(int x, int y, int w, int h, Pixel p);
    void FillEllipse(float cx, float cy, float rx, float ry, Pixel p);
    void FillPolygon(const std::vector<P2>& pts, Pixel p);
    void Line(float x0, float y0, float x1, float y1, Pixel p, float thickness = 1.f);
    void Capsule(float x0, float y0, float x1, float y1, float r, Pixel p);

    // Shaded as lit volumes: a sphere, a cylinder along the segment, a flat plate whose
    // top-left edges catch the light.
    void ShadedEllipse(float cx, float cy, float rx, float ry, const Ramp& ramp, float bias = 0.f);
    void ShadedCapsule(float x0, float y0, float x1, float y1, float r, const Ramp& ramp, float bias = 0.f);
    void ShadedPolygon(const std::vector<P2>& pts, const Ramp& ramp);
    // A ring segment (arc band) between radii r0..r1 from angle a0 to a1 (radians, y down).
    void Arc(float cx, float cy, float r0, float r1, float a0, float a1, Pixel inner, Pixel outer,
             bool additive = false);

    // Vertical gradient with ordered dithering between `steps` bands.
    void GradientV(int x, int y, int w, int h, Pixel top, Pixel bottom, int steps = 8);
    // Soft radial glow added onto the picture.
    void Glow(float cx, float cy, float r, Pixel p);

    // A pen stretches everything drawn afterwards about (ox, oy) by (kx, ky), so one figure
    // drawing yields many proportions. Pixel-level calls (Put, Blend, Add) ignore it.
    void SetPen(float ox, float oy, float kx, float ky) { pen_ = {ox, oy, kx, ky}; }
    void ResetPen() { pen_ = {}; }
    // One pixel at pen coordinates.
    void Dot(float x, float y, Pixel p);
    // Flat shading: shaded shapes fall into hard ramp bands without dithering and glows are
    // left out, the look of hand-placed pixel clusters.
    void SetFlatShading(bool on) { flat_ = on; }
    // Every pixel becomes fully opaque or fully clear.
    void HardenAlpha(uint8_t threshold = 128);

    // A one-pixel dark ring around every opaque region (selective outline).
    void Outline(Pixel fixed = kClear);
    // Darkens opaque pixels whose lower-right neighbour is empty, lightens the upper-left rim.
    void RimLight(float amount = 0.25f);

    void Blit(const Canvas& src, int dx, int dy, bool mirrorX = false, uint8_t alpha = 255);
    void MirrorX();
    Canvas Scaled(int k) const;
    // Bounding box of the opaque pixels; false when the picture is empty.
    bool OpaqueBounds(int& x, int& y, int& w, int& h) const;
    Canvas Crop(int x, int y, int w, int h) const;

private:
    struct Pen {
        float ox = 0, oy = 0, kx = 1, ky = 1;
    };
    P2 Map(float x, float y) const {
        return {pen_.ox + (x - pen_.ox) * pen_.kx, pen_.oy + (y - pen_.oy) * pen_.ky};
    }
    float MapR(float r) const;
    template <class Fn> void Scan(float x0, float y0, float x1, float y1, Fn fn);
    Image img_;
    Pen pen_;
    bool flat_ = false;
};

} // namespace rw::art
