#pragma once
#include "platform/Component.h"

namespace rw {

// Boss trigger in the last area: boss music and the warning banner. One-shot per visit.
class BossAppearObject : public Component {
public:
    int bossBGMNo = 3;
    bool isEnter = false;

    void OnTriggerEnter2D(GameObject* other) override;
};

} // namespace rw
