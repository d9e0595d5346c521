#pragma once
// Generic UI builders. Scenes make their widgets with these instead of wiring components by
// hand; every builder returns the main component, reach the object with ->gameObject().
//
//   Canvas*     MakeCanvas(scene, "MenuCanvas", sortingOrder)
//   GameObject* MakeNode(parent, "Group", place)                 empty rectangle (containers)
//   Image*      MakePanel(parent, "Window", place, Look::Window)  window / panel / dim backdrop
//   Image*      MakeImage(parent, "Icon", place, sprite)
//   Text*       MakeText(parent, "Title", place, "text", 32, HAlign::Center)  centred vertically
//   Button*     MakeButton(parent, "StartButton", place, "Start", [] { ... })  label = child "Label"
//   Button*     MakeTab(parent, "TabButton1", place, "Items", on, [] { ... });  SetTabOn(tab, on)
//   Gauge       MakeGauge(parent, "HpGauge", place, GaugeLook::Hp);   gauge.Set(0.4f)
//   ScrollRect* MakeScrollView(parent, "List", place);  add children to ->content,
//               AddGrid(scroll, cell, spacing, columns) lays them out and sizes the content
//
// A Place is the anchored position, the size and the anchor point, all in canvas units
// (1334 x 750, y up): Place{{x, y}, {w, h}, Anchor::TopLeft} puts the rectangle's top-left
// corner x right of and y above the parent's top-left corner (y is negative to go down).
// Anchor::Stretch fills the parent; size is then added to the parent's size ({-20, -20}
// leaves a 10 unit margin) and pos shifts it.
//
// Looks come from Skin::Current(), which the art factory fills at registration. Sprites it
// leaves unset fall back to flat coloured rectangles, so every builder works without art.

#include "platform/Geometry.h"
#include "platform/Texture.h"
#include "platform/ui/TextRaster.h"
#include <functional>
#include <string>

namespace rw {
class GameObject;
class Scene;
} // namespace rw

namespace rw::ui {

class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class GridLayoutGroup;
class Text;

struct Skin {
    Sprite window, panel, button, buttonPressed, buttonDisabled, tabOn, tabOff;
    Sprite gaugeFrame, gaugeHp, gaugeSp, gaugeBoss, gaugeCooldown, white;
    float borderScale = 1.f; // canvas units per border pixel of the sliced sprites
    Color textColor = Color::White();
    Color buttonTextColor = Color::White();

    static Skin& Current();
    static void Set(const Skin& s) { Current() = s; }
};

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Stretch };

struct Place {
    Vec2 pos{};
    Vec2 size{100.f, 100.f};
    Anchor anchor = Anchor::Center;
};

enum class Look { Window, Panel, Dim };
enum class GaugeLook { Hp, Sp, Boss, Cooldown };

struct Gauge {
    Image* frame = nullptr;
    Image* fill = nullptr;
    void Set(float amount) const; // 0..1
};

// Adds (or reuses) the RectTransform of go and places it.
RectTransform* SetPlace(GameObject* go, const Place& p);

Canvas* MakeCanvas(Scene& scene, const std::string& name, int sortingOrder = 0);
GameObject* MakeNode(GameObject* parent, const std::string& name, const Place& p);
Image* MakePanel(GameObject* parent, const std::string& name, const Place& p, Look look = Look::Panel);
Image* MakeImage(GameObject* parent, const std::string& name, const Place& p, const Sprite& sprite,
                 Color tint = Color::White());
Text* MakeText(GameObject* parent, const std::string& name, const Place& p, const std::string& text,
               float fontSize = 28.f, HAlign align = HAlign::Center);
Button* MakeButton(GameObject* parent, const std::string& name, const Place& p, const std::string& label,
                   std::function<void()> onClick = {}, float fontSize = 28.f);
Button* MakeTab(GameObject* parent, const std::string& name, const Place& p, const std::string& label,
                bool on, std::function<void()> onClick = {}, float fontSize = 26.f);
// The shown tab is drawn on and cannot be pressed again, unless pressable (its handler then
// ignores the press).
void SetTabOn(Button* tab, bool on, bool pressable = false);
// A choice button (one of a row of values): the chosen one is drawn pushed in at full
// strength, not in the grey of a disabled button. It cannot be pressed, unless pressable (its
// handler then ignores the press).
void SetChosen(Button* choice, bool chosen, bool pressable = false);
Text* LabelOf(Button* button); // the "Label" child, or nullptr
Gauge MakeGauge(GameObject* parent, const std::string& name, const Place& p, GaugeLook look = GaugeLook::Hp);
ScrollRect* MakeScrollView(GameObject* parent, const std::string& name, const Place& p);
GridLayoutGroup* AddGrid(ScrollRect* scroll, Vec2 cellSize, Vec2 spacing, int columns);

} // namespace rw::ui
