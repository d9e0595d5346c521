#pragma once
#include "platform/Geometry.h"
#include "platform/Tween.h"
#include "platform/TweenSequence.h"
#include <functional>
#include <string>

namespace rw {

class GameObject;
class SpriteRenderer;
class Light2D;
class Overlay;
namespace ui {
class RectTransform;
class Image;
class Text;
class CanvasGroup;
} // namespace ui

// Tweens of the usual targets. Each reads its start value when it begins (after its delay or
// when its sequence reaches it) and ends quietly when the target is destroyed.
namespace tween {

// UI rectangles (anchored position, canvas units).
TweenPtr AnchorPos(ui::RectTransform* rt, Vec2 to, float duration);
TweenPtr AnchorPosX(ui::RectTransform* rt, float to, float duration);
TweenPtr AnchorPosY(ui::RectTransform* rt, float to, float duration);
// Hops to `to`: `jumps` arcs of height `power` on the way (power may be negative).
TweenPtr AnchorJump(ui::RectTransform* rt, Vec2 to, float power, int jumps, float duration);
TweenPtr AnchorShake(ui::RectTransform* rt, float duration, float strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);

// Scene objects (world units).
TweenPtr Move(GameObject* go, Vec2 to, float duration);      // world position
TweenPtr LocalMove(GameObject* go, Vec2 to, float duration); // local position
TweenPtr MoveX(GameObject* go, float to, float duration);
TweenPtr MoveY(GameObject* go, float to, float duration);
TweenPtr Jump(GameObject* go, Vec2 to, float power, int jumps, float duration);
TweenPtr LocalJump(GameObject* go, Vec2 to, float power, int jumps, float duration);
// Shakes the local position around where it was and puts it back at the end. vibrato =
// direction changes per second, randomness = degrees of spread of each new direction.
TweenPtr Shake(GameObject* go, float duration, float strength, int vibrato = 10, float randomness = 90,
               bool fadeOut = true);
TweenPtr Scale(GameObject* go, Vec2 to, float duration); // transform scale (UI too)
TweenPtr Rotate(GameObject* go, float toDegrees, float duration);

// Opacity and colour.
TweenPtr Fade(ui::Image* img, float to, float duration);
TweenPtr Fade(ui::Text* text, float to, float duration);
TweenPtr Fade(ui::CanvasGroup* group, float to, float duration);
TweenPtr Fade(SpriteRenderer* sr, float to, float duration);
TweenPtr Fade(Overlay* overlay, float to, float duration);
TweenPtr ColorTo(ui::Image* img, Color to, float duration);
TweenPtr ColorTo(ui::Text* text, Color to, float duration);
TweenPtr ColorTo(SpriteRenderer* sr, Color to, float duration);

// Image fill amount (gauges).
TweenPtr FillAmount(ui::Image* img, float to, float duration);

// Light cone width.
TweenPtr SpotAngle(Light2D* light, float to, float duration);

// Reveals `to` character by character; with scramble the characters not yet revealed show
// random digits. With rich text, markup is never shown half.
enum class Scramble { None, Digits };
TweenPtr TextTo(ui::Text* text, const std::string& to, float duration, bool richText = true,
                Scramble scramble = Scramble::None);

// Any float: get() read at the start, set() each frame; link (may be null) ends it quietly.
TweenPtr Float(GameObject* link, std::function<float()> get, std::function<void(float)> set, float to,
               float duration);
TweenPtr Value(GameObject* link, float from, float to, float duration, std::function<void(float)> set);

} // namespace tween
} // namespace rw
