#include "platform/Scene.h"
#include "shell/GameRegistry.h"
#include "town/HomeSceneBuilder.h"
#include "town/TownMapData.h"

namespace rw {

void RegisterTown() {
    RegisterTownMapTemplates();
    SceneManager::Register("HomeScene", BuildHomeScene);
}

} // namespace rw
