#pragma once
#include "platform/Geometry.h"
#include "platform/Texture.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace rw {

enum class BlendMode { Alpha, Additive };

// Drawing in window pixels (origin top-left, y down). The game area is the 16:9 letterboxed
// rectangle of the window; everything of the game draws inside it.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* r, int width, int height);
    SDL_Renderer* sdl() const { return r_; }

    int width() const { return w_; }
    int height() const { return h_; }
    void Resize(int width, int height);

    // Letterboxed game area in window pixels and its scale in pixels per canvas unit
    // (canvas reference 1334 x 750).
    Rect gameArea() const { return area_; }
    float canvasScale() const { return scale_; }

    void Clear(Color c);
    // Rects here are window pixels with x,y the top-left corner (y down).
    // angle in degrees clockwise about the dst centre, or about *pivot (pixels from dst's top-left).
    void DrawSprite(const Sprite& s, const Rect& dst, Color tint = Color::White(), bool flipX = false,
                    bool flipY = false, float angle = 0.f, BlendMode blend = BlendMode::Alpha,
                    const Vec2* pivot = nullptr);
    // Nine-slice aware: stretches only the middle when the sprite has borders (border px scaled by
    // borderScale).
    void DrawSliced(const Sprite& s, const Rect& dst, Color tint, float borderScale);
    void FillRect(const Rect& dst, Color c, BlendMode blend = BlendMode::Alpha);
    // nullptr = no clip of its own; drawing still stays inside the bounds.
    void SetClip(const Rect* clip);
    // Nothing is drawn outside these (window pixels), whatever the clip: the app keeps the
    // game inside its letterboxed area this way. nullptr = the whole target.
    void SetBounds(const Rect* bounds);
    const Rect* clip() const { return hasClip_ ? &clip_ : nullptr; }
    static Rect GameAreaFor(int width, int height); // the letterboxed 16:9 rectangle
    void DrawTexture(Texture& t, const Rect& src, const Rect& dst, Color tint,
                     BlendMode blend = BlendMode::Alpha);
    // Triangles with per-vertex colours (and texture coordinates when t is given).
    void DrawGeometry(Texture* t, const SDL_Vertex* verts, int count, const int* indices, int indexCount,
                      BlendMode blend = BlendMode::Alpha);

    // Between these two, draw calls draw nothing: they only feed a fingerprint of what they
    // would have drawn, so a frame equal to the last one can be left unpresented.
    void BeginSignature();
    uint64_t EndSignature();
    bool signing() const { return signing_; }

private:
    // Every copy ends here: flat regions become fills, opaque ones skip blending, copies are
    // cut to the visible part before SDL sees them (the software renderer otherwise scales a
    // partly off-screen copy into a temporary surface of its whole size), and large copies at
    // a whole-number scale use a pre-enlarged texture so they blit 1:1.
    void Copy(Texture& t, int sx, int sy, int sw, int sh, const Rect& dst, Color tint, BlendMode blend);
    template <class... T> void Sign(const T&... v);
    bool Visible(int x, int y, int w, int h, int& vx, int& vy, int& vw, int& vh) const;

    SDL_Renderer* r_;
    int w_, h_;
    Rect area_{};
    float scale_ = 1.f;
    Rect clip_{};
    bool hasClip_ = false;
    Rect bounds_{};
    bool hasBounds_ = false;
    struct PixelRect {
        int x, y, w, h;
    } limit_{0, 0, 1 << 30, 1 << 30}; // the clip and bounds together, in whole pixels
    bool signing_ = false;
    uint64_t signature_ = 0;
};

} // namespace rw
