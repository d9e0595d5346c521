/*
 * Hooks the town into the engine: templates for map pieces and item cells, and the builder behind
 * "HomeScene".
 */
#include "town/TownRegistry.h"
#include "platform/Scene.h"
#include "town/HomeSceneBuilder.h"
#include "town/TownMapData.h"
#include "town/inventory/ItemContents.h"

namespace rw {

void RegisterTown() {
    RegisterTownMapTemplates();
    RegisterItemContentsTemplates();
    SceneManager::Register("HomeScene", BuildHomeScene);
}

} // namespace rw
