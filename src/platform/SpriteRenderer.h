#pragma once
#include "platform/Drawable.h"
#include "platform/Geometry.h"
#include "platform/Texture.h"

namespace rw {

// Draws a sprite at the object's transform through the main camera.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    bool additive = false;

    int drawLayer() const override { return kWorld; }
    int sortOrder() const override { return sortingOrder; }
    void Draw(Renderer& r) override;
    Rect bounds() const; // world rectangle covered by the sprite
};

} // namespace rw
