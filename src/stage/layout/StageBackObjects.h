#pragma once
#include "platform/Component.h"

namespace rw {

// Keeps a background group at the height of the interface marker tagged "InterfacePoint",
// so the ground meets the bottom of the heads-up display on any screen shape.
class StageBackObjects : public Component {
public:
    static constexpr const char* kMarkerTag = "InterfacePoint";
    void Start() override;
};

} // namespace rw
