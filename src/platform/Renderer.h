#pragma once
#include "platform/Geometry.h"
#include "platform/Texture.h"

struct SDL_Renderer;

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

private:
    SDL_Renderer* r_;
    int w_, h_;
    Rect area_{};
    float scale_ = 1.f;
    Rect clip_{};
    bool hasClip_ = false;
    Rect bounds_{};
    bool hasBounds_ = false;
};

} // namespace rw
