#pragma once
#include "platform/Geometry.h"
#include <string>

namespace rw {

class GameObject;
class Scene;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace ui

// Small helpers the stage scene builder uses to lay out its screen in canvas units.
namespace stagehud {

// A rectangle anchored at `anchor` of its parent with its pivot there too.
ui::RectTransform* MakeRect(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                            Vec2 size, Vec2 pivot = {0.5f, 0.5f});
ui::Image* MakeImage(Scene& s, const std::string& name, GameObject* parent, const std::string& sprite,
                     Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
ui::Text* MakeLabel(Scene& s, const std::string& name, GameObject* parent, const std::string& text,
                    float fontSize, Vec2 anchor, Vec2 pos, Vec2 size, int align = 1,
                    Color color = Color::White());
ui::Button* MakeButton(Scene& s, const std::string& name, GameObject* parent, const std::string& sprite,
                       Vec2 anchor, Vec2 pos, Vec2 size);
// The Japanese or the English text by the device language (labels authored in both).
std::string L(const char* ja, const char* en);
// A full-parent stretched rectangle.
ui::RectTransform* MakeStretch(Scene& s, const std::string& name, GameObject* parent);

} // namespace stagehud
} // namespace rw
