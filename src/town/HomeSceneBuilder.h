#pragma once

namespace rw {
class Scene;

// Populates a fresh "HomeScene": the town map, the hero, the opening townsperson, the camera
// and the whole town UI (menu frame, town-move window, shop windows, talk window).
void BuildHomeScene(Scene& scene);

} // namespace rw
