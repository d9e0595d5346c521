#pragma once

namespace rw {

// Registers "StageScene" and the stage templates with the engine; called once by RegisterGame.
void RegisterStage();

} // namespace rw
