#pragma once

namespace rw {

// Registers every scene, resource provider and template of the game with the engine.
// Called once by main and by the test harness fixtures before the first scene loads.
void RegisterGame();

} // namespace rw
