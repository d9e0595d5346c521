#pragma once

namespace rw {

// Registers "MapScene" with the engine; called once by RegisterGame.
void RegisterMap();

} // namespace rw
