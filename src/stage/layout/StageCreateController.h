#pragma once
#include "platform/Component.h"
#include <vector>

namespace rw {

class StageCreateData;

// Fills the slots of an area map with enemies and treasure boxes when the map is built.
class StageCreateController : public Component {
public:
    std::vector<StageCreateData*> stageCreateDatas;
    bool hasSlots = false; // the map declares a slot array

    void CreateStageData();
};

} // namespace rw
