#include "stage/StageRegistry.h"
#include "platform/Scene.h"
#include "stage/StageTemplates.h"
#include "stage/scene/StageSceneBuilder.h"

namespace rw {

void RegisterStage() {
    SceneManager::Register("StageScene", StageSceneBuilder::Build);
    StageTemplates::Register();
}

} // namespace rw
