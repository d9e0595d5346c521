#pragma once
#include "platform/Drawable.h"
#include "platform/Geometry.h"

namespace rw {

// A soft additive spot light at the object's position: a cone of `spotAngle` degrees
// (360 = round) fading from the centre to `range` world units and towards its side edges.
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
};

} // namespace rw
