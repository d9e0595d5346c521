#pragma once
#include "platform/Drawable.h"
#include "platform/Geometry.h"
#include "platform/Texture.h"

namespace rw {

// Full-screen tint drawn above the UI (the scene fader uses it). color.a is its opacity; an
// optional sprite is stretched over the screen and tinted. While visible with blocksInput, UI
// pointers are swallowed.
class Overlay : public Drawable {
public:
    Color color = Color::Black();
    Sprite sprite;
    int sortingOrder = 0;
    bool coverWindow = true; // false: only the letterboxed game area
    bool blocksInput = false;

    int drawLayer() const override { return kOverlay; }
    int sortOrder() const override { return sortingOrder; }
    void Draw(Renderer& r) override;
    void Awake() override;
    void OnDestroy() override;
    ~Overlay() override;

    // True when an active overlay with blocksInput is visible.
    static bool InputBlocked();
};

} // namespace rw
