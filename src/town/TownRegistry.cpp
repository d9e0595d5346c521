#include "town/TownRegistry.h"
#include "platform/Scene.h"
#include "town/HomeSceneBuilder.h"
#include "town/TownContentChecks.h"
#include "town/TownMapData.h"
#include "town/inventory/ItemContents.h"

namespace rw {

void RegisterTown() {
    RegisterTownMapTemplates();
    RegisterTownContentChecks();
    RegisterItemContentsTemplates();
    SceneManager::Register("HomeScene", BuildHomeScene);
}

} // namespace rw
