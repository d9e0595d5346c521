#pragma once
#include "platform/Component.h"

namespace rw {

// Spot light over the hero whose cone slowly breathes wider and back.
class StageLight : public Component {
public:
    Transform* targetTrans = nullptr;

    void Start() override;
    void Update() override;
};

} // namespace rw
