#pragma once

namespace rw {

// Registers "HomeScene" and the town templates with the engine; called once by RegisterGame.
void RegisterTown();

} // namespace rw
