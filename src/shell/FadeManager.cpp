#include "shell/FadeManager.h"

#include "platform/Overlay.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <algorithm>

namespace rw {

void FadeManager::SingletonAwake() {
    overlay_ = gameObject()->AddComponent<Overlay>();
    overlay_->sortingOrder = 1000; // above every other overlay
    overlay_->coverWindow = true;
    overlay_->SetEnabled(false);
}

void FadeManager::LoadScene(const std::string& scene, float interval) {
    isFading = true;
    sequences_.push_back(Sequence{scene, std::max(interval, 0.f), 0.f, false, Time::frameCount});
    // The first step runs now, like the rest of the frame that asked for it.
    Advance(sequences_.back());
    ShowOverlay();
}

void FadeManager::Update() {
    for (size_t i = 0; i < sequences_.size();) {
        Sequence& s = sequences_[i];
        if (s.startFrame == Time::frameCount) { // already stepped in LoadScene this frame
            ++i;
            continue;
        }
        if (Advance(s))
            ++i;
        else
            sequences_.erase(sequences_.begin() + static_cast<long>(i));
    }
    // A fade runs as long as any sequence does.
    isFading = !sequences_.empty();
    ShowOverlay();
}

bool FadeManager::Advance(Sequence& s) {
    // Unscaled: a paused game (time scale 0) must still be able to leave its scene.
    const float dt = Time::unscaledDeltaTime;
    if (!s.fadingIn) {
        if (s.t <= s.interval) {
            fadeAlpha = s.interval > 0.f ? s.t / s.interval : 1.f;
            s.t += dt;
            return true;
        }
        SceneManager::LoadScene(s.scene);
        s.t = 0.f;
        s.fadingIn = true;
    }
    if (s.t <= s.interval) {
        fadeAlpha = 1.f - (s.interval > 0.f ? s.t / s.interval : 1.f);
        s.t += dt;
        return true;
    }
    return false;
}

void FadeManager::ShowOverlay() {
    if (!overlay_) return;
    fadeColor.a = fadeAlpha;
    overlay_->color = fadeColor;
    overlay_->SetEnabled(isFading);
}

} // namespace rw
