#pragma once
#include "platform/Geometry.h"
#include <functional>
#include <memory>
#include <string>

namespace rw {

class GameObject;
class Sequence;
class StageSceneManager;
namespace ui {
class Button;
class Text;
} // namespace ui

// Pieces the stage's windows share.
namespace stagewindow {

// The anchor and pivot of a centred widget.
inline constexpr Vec2 kCenter{0.5f, 0.5f};

// Calls one of the controller's actions while the controller lives.
std::function<void()> Action(StageSceneManager& manager, void (StageSceneManager::*action)());

// A button with a centred caption.
ui::Button* MakeTextButton(GameObject* parent, const std::string& name, const std::string& caption, Vec2 pos,
                           Vec2 size, std::function<void()> onClick);

// A dimmed full-screen panel that swallows taps, with a window in its middle. Starts hidden;
// returns the panel, the window in *window.
GameObject* MakeModalPanel(GameObject* root, const std::string& name, Vec2 windowSize, GameObject** window);

// The offer of a rewarded video for coins. Starts hidden; returns the button's object, its
// coin label in *coinText.
GameObject* MakeMovieOffer(GameObject* window, const std::string& name, Vec2 pos, ui::Text** coinText,
                           std::function<void()> onClick);
void ShowMovieOffer(GameObject* offer, ui::Text* coinText, int coins);

// A window's entrance: it swells and settles. Returns the sequence, for more to follow.
std::shared_ptr<Sequence> Pulse(GameObject* window);

} // namespace stagewindow
} // namespace rw
