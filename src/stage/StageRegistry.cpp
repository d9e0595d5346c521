#include "platform/Scene.h"
#include "shell/GameRegistry.h"
#include "stage/StageTemplates.h"
#include "stage/scene/StageSceneBuilder.h"

namespace rw {

void RegisterStage() {
    SceneManager::Register("StageScene", StageSceneBuilder::Build);
    StageTemplates::Register();
}

} // namespace rw
