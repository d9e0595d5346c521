#pragma once
#include "platform/Geometry.h"
#include "platform/Texture.h"
#include "platform/ui/ButtonBase.h"
#include "platform/ui/Signal.h"

namespace rw::ui {

class Image;

// A pressable widget on an Image (the object's own). Like a phone button: pointer down on it,
// up over the same button = click. Looks: normal/pressed/disabled sprites when set, otherwise
// tints of the image; a disabled button also dims its labels.
class Button : public ButtonBase {
public:
    Signal<> onClick, onPointerDown, onPointerUp;

    Sprite normalSprite, pressedSprite, disabledSprite; // unset = keep the image's sprite
    Color normalTint = Color::White();
    Color pressedTint = Color::Rgba8(200, 200, 200);
    static constexpr Color kDisabledTint = Color::Rgba8(140, 140, 140, 200);
    static constexpr Color kDisabledLabelTint = Color::Rgba8(170, 170, 170, 220);
    Color disabledTint = kDisabledTint;
    Color disabledLabelTint = kDisabledLabelTint;

    // Drawn as disabled while still taking presses (a press its handler refuses, with its tap).
    bool looksDisabled = false;

    bool interactable() const override; // own switch and every CanvasGroup above
    bool interactableSelf() const { return interactable_; }
    void SetInteractable(bool on);
    bool isPressed() const { return pressed_; }

    void PointerDown() override;
    void PointerUp() override;
    void Click() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    // Applies the look of the state when it changed (force: also after editing the sprites).
    void RefreshLook(bool force = false);

private:
    enum class Look { None, Normal, Pressed, Disabled };
    bool interactable_ = true;
    bool pressed_ = false;
    Look look_ = Look::None;
};

} // namespace rw::ui
