#include "stage/effects/StateIcon.h"
#include "platform/GameObject.h"

namespace rw {

void StateIcon::Place() {
    if (!targetTrans) return;
    Vec2 p = transform().position();
    transform().SetPosition({targetTrans->position().x + offsetX, p.y + offsetY});
}

void StateIcon::ShowIcon() {
    isShow = true;
    Place();
    gameObject()->SetActive(true);
}

void StateIcon::HideIcon() {
    isShow = false;
    gameObject()->SetActive(false);
}

void StateIcon::Update() {
    if (isShow) Place();
}

} // namespace rw
