#pragma once
#include "core/state/Singleton.h"
#include <functional>
#include <string>

namespace rw {

// Rewarded videos that pay bonus coins, through the rewarded-video SDK (Android game
// identifier). A second copy removes the whole object it sits on.
class MovieAdManager : public Singleton<MovieAdManager> {
public:
    MovieAdManager();

    std::string _rewardedAdsIosID, _rewardedAdsAndroidID;
    std::string placement; // the default placement

    void Start() override;
    // A video can be shown now (never asks for one on an unsupported device).
    bool CanPlay();
    // Shows the video; the callback matching its outcome runs afterwards (absent ones are skipped).
    void Play(std::function<void()> OnFinished, std::function<void()> OnFailed,
              std::function<void()> OnSkipped);

protected:
    void RemoveDuplicate() override;
};

} // namespace rw
