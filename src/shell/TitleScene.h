#pragma once

namespace rw {

class Scene;

// Builds "TitleScene": the managers, the title picture, the start button and the quit window.
void BuildTitleScene(Scene& scene);

} // namespace rw
