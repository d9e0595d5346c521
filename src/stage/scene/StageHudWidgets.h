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

// The stage screen's widgets on top of the shared UI builders: anchored at a point of the
// parent with a pivot of their own (the centre unless given), sprites by resource path.
namespace stagehud {

// A rectangle placed `pos` away from the `anchor` point of its parent, about its `pivot`.
ui::RectTransform* MakeRect(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                            Vec2 pivot = {0.5f, 0.5f});
ui::Image* MakeImage(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                     Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
ui::Text* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, float fontSize,
                    Vec2 anchor, Vec2 pos, Vec2 size, int align = 1, Color color = Color::White());
ui::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                       Vec2 pos, Vec2 size);
// A fixed label of the stage screen from the UI text table, in the device language.
std::string StageText(const char* key);
// A full-parent stretched rectangle.
ui::RectTransform* MakeStretch(GameObject* parent, const std::string& name);

} // namespace stagehud
} // namespace rw
