/*
 * Combines the enabled groups from an object, itself included, up to the root. Alphas multiply, so
 * 0.5 inside 0.5 gives 0.25, while for the two switches a single group turned off is enough to
 * answer false.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/GameObject.h"

namespace rw::ui {

float CanvasGroup::AlphaAt(const GameObject* go) {
    float a = 1.f;
    for (; go; go = go->transform.parent())
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
    for (; go; go = go->transform.parent())
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
    for (; go; go = go->transform.parent())
        if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

} // namespace rw::ui
