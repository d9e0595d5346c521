#include "map/MapSceneBuilder.h"
#include "platform/Scene.h"
#include "shell/GameRegistry.h"

namespace rw {

void RegisterMap() {
    SceneManager::Register("MapScene", BuildMapScene);
}

} // namespace rw
