#pragma once

namespace rw {
class Scene;

// Populates a fresh "MapScene": world map art, stage points, marker, camera and the UI.
void BuildMapScene(Scene& scene);

} // namespace rw
