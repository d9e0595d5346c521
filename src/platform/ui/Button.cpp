/*
 * Maps press state and interactability onto the Image and the labels. PointerDown, PointerUp and
 * SetInteractable change the flags and then call RefreshLook, which boils them down to one Look.
 * Update repeats that call, since a group above can change without telling the button.
 */
#include "platform/ui/Button.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace rw::ui {

void Button::Awake() {
    if (!gameObject()->GetComponent<Image>()) gameObject()->AddComponent<Image>();
}

bool Button::interactable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    // Drops a press under way, so the later PointerUp finds nothing held and fires no onPointerUp.
    if (!on) pressed_ = false;
    RefreshLook();
}

void Button::PointerDown() {
    if (!interactable()) return;
    pressed_ = true;
    RefreshLook();
    onPointerDown.Invoke();
}

void Button::PointerUp() {
    bool was = pressed_;
    pressed_ = false;
    RefreshLook();
    if (was) onPointerUp.Invoke();
}

void Button::Click() {
    if (!interactable()) return;
    onClick.Invoke();
}

// A CanvasGroup above may have switched interaction: keep the look in step.
void Button::Update() {
    RefreshLook();
}

void Button::OnDisable() {
    pressed_ = false;
}

void Button::RefreshLook(bool force) {
    Look want = !interactable() || looksDisabled ? Look::Disabled : pressed_ ? Look::Pressed : Look::Normal;
    // look_ starts as None, which want never is, so the first call gets through even without
    // force.
    if (want == look_ && !force) return;
    look_ = want;
    Image* img = gameObject()->GetComponent<Image>();
    if (img) {
        const Sprite& s = want == Look::Pressed    ? pressedSprite
                          : want == Look::Disabled ? disabledSprite
                                                   : normalSprite;
        Color tint = want == Look::Pressed ? pressedTint : want == Look::Disabled ? disabledTint : normalTint;
        if (s.valid()) {
            img->sprite = s;
            img->stateTint = Color::White();
        } else {
            // With no sprite for this state, the one from the state before must not linger: going
            // from a disabledSprite to Pressed without a pressedSprite restores normalSprite under
            // pressedTint.
            if (normalSprite.valid()) img->sprite = normalSprite;
            img->stateTint = tint;
        }
    }
    // Labels of a disabled button are dimmed too, so the state reads at a glance.
    std::vector<Text*> labels;
    gameObject()->GetComponentsInChildren<Text>(labels, true);
    for (Text* t : labels)
        t->stateTint = want == Look::Disabled ? disabledLabelTint : Color::White();
}

} // namespace rw::ui
