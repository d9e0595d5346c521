#pragma once
#include "platform/Component.h"
#include <vector>

namespace rw {

// The area exit: draws the next area, saves and closes the curtain. One-shot per visit.
class WarpObject : public Component {
public:
    std::vector<int> waveNos;
    std::vector<int> waveWeightTable;
    bool isEnter = false;

    void OnTriggerEnter2D(GameObject* other) override;
};

} // namespace rw
