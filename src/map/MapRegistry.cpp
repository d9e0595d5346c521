/*
 * Ties the scene name "MapScene" to the function that builds it.
 */
#include "map/MapRegistry.h"
#include "map/MapSceneBuilder.h"
#include "platform/Scene.h"

namespace rw {

void RegisterMap() {
    SceneManager::Register("MapScene", BuildMapScene);
}

} // namespace rw
