#pragma once
#include "platform/Drawable.h"
#include "platform/Geometry.h"
#include "platform/Texture.h"

namespace rw {

// A soft additive spot light at the object's position: a cone of `spotAngle` degrees
// (360 = round) fading from the centre to `range` world units and towards its side edges.
// The cone is drawn once into a texture, again only when its look changes.
class Light2D : public Drawable {
public:
    Color color = Color::Rgba8(255, 238, 200);
    float intensity = 0.55f;   // opacity of the light at its centre
    float spotAngle = 60.f;    // full cone width in degrees
    float range = 6.f;         // world units
    float direction = -90.f;   // degrees counter-clockwise from +x, plus the object's rotation
    float edgeSoftness = 0.3f; // share of the half angle that fades out at each side
    int sortingOrder = 0;

    int drawLayer() const override { return kLight; }
    int sortOrder() const override { return sortingOrder; }
    void Draw(Renderer& r) override;

private:
    struct CacheKey {
        float radius = -1, angle = 0, mid = 0; // pixels, degrees, radians
        Color color{};
        float intensity = 0, edgeSoftness = 0;
        bool operator==(const CacheKey&) const = default;
    };
    struct Cache {
        CacheKey key;
        Sprite sprite;
        Vec2 offset; // top-left corner from the light's centre, in pixels
    };
    void Rebuild(Renderer& r, const CacheKey& key);
    Cache cache_;
};

} // namespace rw
