#pragma once
#include "platform/Component.h"

namespace rw {

// The boot scene's only code: hands over to the title at once, without the fader.
class InitSceneManager : public Component {
public:
    static constexpr const char* kSceneName = "InitScene";
    void Start() override;
};

} // namespace rw
