#pragma once
#include "core/state/Singleton.h"
#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace rw {

class Overlay;

// Every scene change after boot: darken to black over `interval`, switch scenes, brighten
// over `interval`. The fader survives the switch and finishes the fade in the new scene.
class FadeManager : public Singleton<FadeManager> {
public:
    float fadeAlpha = 0.f;
    Color fadeColor{0.f, 0.f, 0.f, 1.f};
    bool isFading = false;

    // Starts a fade to the named scene and returns at once. A second request while one runs
    // starts a second sequence (callers guard their buttons with their own flags).
    void LoadScene(const std::string& scene, float interval);

    void Update() override;

protected:
    void SingletonAwake() override;

private:
    struct Sequence {
        std::string scene;
        float interval;
        float t = 0.f;
        bool fadingIn = false;
        long startFrame;
    };
    // One frame of a sequence; false once it has finished.
    bool Advance(Sequence& s);
    void ShowOverlay();

    std::vector<Sequence> sequences_;
    Overlay* overlay_ = nullptr;
};

} // namespace rw
