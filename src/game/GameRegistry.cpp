/*
 * Runs the registration of each game area once per process, with later calls returning at once,
 * and passes the stage points to the art registration as a copied list.
 */
#include "game/GameRegistry.h"

#include "ads/AdsRegistry.h"
#include "art/ArtRegistry.h"
#include "map/MapRegistry.h"
#include "map/WorldMapPoints.h"
#include "shell/ShellRegistry.h"
#include "stage/StageRegistry.h"
#include "town/TownRegistry.h"

namespace rw {

void RegisterGame() {
    static bool done = false;
    if (done) return;
    done = true;
    const auto& points = WorldMapPoints();
    RegisterArt({points.begin(), points.end()});
    RegisterShell();
    RegisterAds();
    RegisterStage();
    RegisterTown();
    RegisterMap();
}

} // namespace rw
