#pragma once

namespace rw {

// "SandboxScene": an engine-only scene (camera, coloured sprites, a body running into a
// trigger) that lets the engine run and take screenshots with no game code.
void RegisterSandboxScene();

} // namespace rw
