#pragma once
#include "platform/Drawable.h"
#include "platform/Geometry.h"
#include <vector>

namespace rw::ui {

class Graphic;
struct DrawContext;

// Root of a UI tree: draws every active Graphic below it in hierarchy order, letterboxed to
// the game area at the window's real pixel scale. Higher sortingOrder draws (and catches
// pointers) above lower ones; equal orders go by creation.
class Canvas : public Drawable {
public:
    static constexpr float kWidth = 1334.f, kHeight = 750.f;
    int sortingOrder = 0;
    ~Canvas() override;

    int drawLayer() const override { return kUi; }
    int sortOrder() const override { return sortingOrder; }
    void Awake() override;
    void OnDestroy() override;
    void Draw(Renderer& r) override;

    // Active canvases of the scene, bottom to top.
    static std::vector<Canvas*> ActiveCanvases();
    // Window pixels <-> canvas units for the current renderer's game area.
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Rect CanvasToScreen(const Rect& canvasRect);
    static DrawContext CurrentContext();

    long creationIndex() const { return creation_; }

private:
    void DrawNode(class GameObject* go, Renderer& r, DrawContext ctx, bool root);
    long creation_ = 0;
};

} // namespace rw::ui
