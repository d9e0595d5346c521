#pragma once
#include "platform/Component.h"

namespace rw {

// Poison or paralysis marker beside the hero. Each placement starts from the icon's current
// position, so a non-zero offsetY accumulates frame by frame while shown.
class StateIcon : public Component {
public:
    Transform* targetTrans = nullptr;
    float offsetX = 0.f;
    float offsetY = 0.f;
    bool isShow = false;

    void ShowIcon();
    void HideIcon();
    void Update() override;

private:
    void Place();
};

} // namespace rw
