#pragma once

namespace rw {

// Registers title, fader, sound manager, the managers' scene with the engine; called once by RegisterGame.
void RegisterShell();

} // namespace rw
