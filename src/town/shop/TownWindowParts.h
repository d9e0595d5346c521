#pragma once
#include "platform/Geometry.h"

#include <string>

namespace rw {
class GameObject;
class Component;
namespace ui {
class RectTransform;
class Text;
} // namespace ui

// Small pieces the town's windows share.
namespace town {

// The windows' shared text colours.
inline constexpr Color kCaptionColor = Color::Rgba8(190, 200, 225); // captions and hints
inline constexpr Color kErrorColor = Color::Rgba8(255, 120, 110);   // why an action cannot be done
inline constexpr Color kNoticeColor = Color::Rgba8(255, 214, 110);  // an item's state, a list to check

std::string Word(const std::string& key);
std::string Name(const std::string& key);
void PlaySe(int no);
void Show(GameObject* go, bool on);
void Show(Component* c, bool on);

// A second-level window: a dim backdrop over the whole screen (it covers the buttons of the
// window below, whose close button would otherwise leave the sub-window flag set) with an
// opaque framed window in its middle, so the window below does not show through. Starts hidden; returns the
// frame, the backdrop in *panelOut.
GameObject* MakeSubWindow(GameObject* root, const std::string& name, Vec2 size, GameObject** panelOut);

// The scrolled grid of item cells at the top left of the inventory and the item box, `height`
// tall; returns the parent the cells are made under. The cell and the gap add up to the pitch
// the cursor and the equip markers move by (the controller's itemContentsOneX / Y).
GameObject* MakeItemGridView(GameObject* parent, const std::string& name, float height, int columns);

// A coin icon followed by a number label; returns the label.
ui::Text* MakeCoinAmount(GameObject* parent, const std::string& name, Vec2 pos, float width,
                         const std::string& text, float fontSize);

} // namespace town
} // namespace rw
