#pragma once
#include "platform/Component.h"

namespace rw {
class GameObject;
}

namespace rw::ui {

// Opacity and input switch for a whole subtree. A group faded to alpha 0 still catches
// pointers while blocksRaycasts is on: deactivate hidden panels.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;   // false: buttons below act disabled
    bool blocksRaycasts = true; // false: nothing below catches pointers

    // Walk from go up to the root through every group.
    static float AlphaAt(const GameObject* go);
    static bool InteractableAt(const GameObject* go);
    static bool BlocksRaycastsAt(const GameObject* go);
};

} // namespace rw::ui
