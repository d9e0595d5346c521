#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"
#include <string>

namespace rw {
namespace ui {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace ui

// A notice at the top right that shows what a defeat gave, then slides out and fades:
// "DropCoinWindow" (the purse, counting up) and "DropItemWindow" (the item found).
class DropWindow : public Component {
public:
    static DropWindow* BuildDropCoinWindow(GameObject* root);
    static DropWindow* BuildDropItemWindow(GameObject* root);

    ui::RectTransform* rect = nullptr;
    ui::Text* text = nullptr;
    ui::CanvasGroup* group = nullptr;

    // Starts again from its place at full opacity with `message`, leaving after `wait` s.
    void Play(const std::string& message, float wait);
    void Hide();

private:
    static DropWindow* Attach(ui::RectTransform* rect, ui::Text* text, bool countUp);
    Vec2 start_{};
    bool countUp_ = false;
};

} // namespace rw
