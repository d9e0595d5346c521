#include "shell/GameRegistry.h"

namespace rw {

void RegisterGame() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterArt();
    RegisterShell();
    RegisterAds();
    RegisterStage();
    RegisterTown();
    RegisterMap();
}

} // namespace rw
