#pragma once
#include "platform/Component.h"

namespace rw {

// Settings of one area map: number of areas of the story stage and the camera limits.
class StageData : public Component {
public:
    int stageWaveMax = 1;
    float areaMin = -3.f;
    float areaMax = 10.f;

    // Writes the settings into the stage controller; run when the map is built.
    void ApplyToStage();
};

} // namespace rw
