#pragma once
#include "platform/FrameDamage.h"
#include "platform/Geometry.h"
#include "platform/SoftwareBlend.h"
#include "platform/Texture.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace rw {

enum class BlendMode { Alpha, Additive };

// Drawing in window pixels (origin top-left, y down). The game area is the 16:9 letterboxed
// rectangle of the window; everything of the game draws inside it.
class Renderer {
public:
    // target: the surface of a software renderer made for one (its blends then take a faster
    // path); a window's renderer finds its own.
    explicit Renderer(SDL_Renderer* r, int width, int height, SDL_Surface* target = nullptr);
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

    // Between these two, draw calls draw nothing: they only note what they would have drawn
    // (marks()) and where, so a frame equal to the last one can be left unpresented and a
    // frame that changed in one place redrawn there alone.
    void BeginSignature();
    uint64_t EndSignature();
    bool signing() const { return signing_; }
    const std::vector<DrawMark>& marks() const { return marks_; }
    // Drawing stays inside this part of the target as well (nullptr = none), and a clear
    // fills only it: the rest keeps the last frame's pixels.
    void SetDamage(const PixelBox* damage);

private:
    // Every copy ends here: flat regions become fills, opaque ones skip blending, copies are
    // cut to the visible part before SDL sees them (the software renderer otherwise scales a
    // partly off-screen copy into a temporary surface of its whole size), and large copies at
    // a whole-number scale use a pre-enlarged texture so they blit 1:1.
    void Copy(Texture& t, int sx, int sy, int sw, int sh, const Rect& dst, Color tint, BlendMode blend);
    template <class... T> static uint64_t Hash(uint64_t h, const T&... v);
    // Notes a call touching (at most) this box in signing mode; nothing when it is not visible.
    void Mark(int x, int y, int w, int h, bool cutX, bool cutY, uint64_t hash);
    bool Visible(int x, int y, int w, int h, int& vx, int& vy, int& vw, int& vh) const;

    SDL_Renderer* r_;
    SoftwareBlend soft_;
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
    PixelBox damage_{};
    bool hasDamage_ = false;
    bool signing_ = false;
    std::vector<DrawMark> marks_;
};

} // namespace rw
