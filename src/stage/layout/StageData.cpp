/*
 * Copies one map's area count and camera limits into the stage controller, if one is found.
 */
#include "stage/layout/StageData.h"
#include "stage/scene/StageSceneManager.h"

namespace rw {

void StageData::ApplyToStage() {
    auto* stage = StageSceneManager::Find();
    if (!stage) return;
    stage->stageWaveMax = stageWaveMax;
    stage->stageAreaMin = areaMin;
    stage->stageAreaMax = areaMax;
}

} // namespace rw
