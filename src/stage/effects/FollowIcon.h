#pragma once
#include "platform/Component.h"
#include "platform/Geometry.h"

namespace rw {

// A marker beside the hero: while shown it is placed again every frame, so it follows the
// target's x.
class FollowIcon : public Component {
public:
    Transform* targetTrans = nullptr;
    bool isShow = false;

    void ShowIcon();
    void HideIcon();
    void Update() override;

protected:
    // Where the icon goes from its current position: the target's x at its own y.
    virtual Vec2 Placement(Vec2 current, Vec2 target) const;

private:
    void Place();
};

} // namespace rw
