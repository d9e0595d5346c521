#pragma once
#include "platform/Component.h"

namespace rw {

// Marker over the hero during the pre-battle hop; follows the target's x while shown.
class TargetIcon : public Component {
public:
    Transform* targetTrans = nullptr;
    bool isShow = false;

    void ShowIcon();
    void HideIcon();
    void Update() override;

private:
    void Place();
};

} // namespace rw
