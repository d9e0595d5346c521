#include "stage/StageRegistry.h"
#include "platform/Scene.h"
#include "stage/StageContentChecks.h"
#include "stage/StageTemplates.h"
#include "stage/scene/StageSceneBuilder.h"

namespace rw {

void RegisterStage() {
    SceneManager::Register("StageScene", StageSceneBuilder::Build);
    StageTemplates::Register();
    RegisterStageContentChecks();
}

} // namespace rw
