#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw {

class Renderer;

// Orthographic camera: 100 px per unit at the 1334 x 750 reference, 7.5 units high.
// Viewport: 0..1 with y up over the game area. Screen: window pixels, y down.
class Camera : public Component {
public:
    static constexpr float kPixelsPerUnit = 100.f;
    float orthographicSize = 3.75f; // half the view height in units
    Color background = Color::Rgba8(20, 24, 36);

    ~Camera() override;
    static Camera* main(); // the most recently enabled camera, or nullptr

    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    float viewWidth() const; // world units
    float viewHeight() const { return orthographicSize * 2.f; }
    // World units -> window pixels scale for the current game area.
    float pixelsPerWorldUnit() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
