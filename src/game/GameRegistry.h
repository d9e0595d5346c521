#pragma once

namespace rw {

// Registers every scene, resource provider and template of the game with the engine.
// Called once by main and by the test harness fixtures before the first scene loads.
void RegisterGame();

// Each module registers its own parts.
void RegisterArt();    // src/art: sprites, animations, UI skin
void RegisterShell();  // src/shell: title, fader, sound manager, managers' scene
void RegisterAds();    // src/ads
void RegisterStage();  // src/stage: StageScene, templates
void RegisterTown();   // src/town: HomeScene
void RegisterMap();    // src/map: MapScene

} // namespace rw
