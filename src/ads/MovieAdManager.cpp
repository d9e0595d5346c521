/*
 * Wraps the rewarded-video SDK: Start initialises it on supported devices, CanPlay asks whether
 * the placement has a video ready, and Play turns the SDK's result into one of three callbacks.
 * Play makes no readiness check of its own, so CanPlay is the question to ask before it.
 */
#include "ads/MovieAdManager.h"

#include "BuildConfig.h"
#include "platform/Ads.h"

namespace rw {

MovieAdManager::MovieAdManager()
    : _rewardedAdsIosID(build::kAdVideoAppId), _rewardedAdsAndroidID(build::kAdVideoAppId),
      placement(build::kAdVideoZoneId) {}

void MovieAdManager::RemoveDuplicate() {
    Scene::Destroy(gameObject());
}

void MovieAdManager::Start() {
    if (ads::RewardedVideo::IsSupported()) ads::RewardedVideo::Initialize(_rewardedAdsAndroidID, false);
}

bool MovieAdManager::CanPlay() {
    return ads::RewardedVideo::IsSupported() && ads::RewardedVideo::IsReady(placement);
}

void MovieAdManager::Play(std::function<void()> OnFinished, std::function<void()> OnFailed,
                          std::function<void()> OnSkipped) {
    // The lambda holds copies of the callbacks, so they stay valid if the result comes after this
    // call has returned.
    ads::RewardedVideo::Show(placement, [OnFinished, OnFailed, OnSkipped](ads::ShowResult r) {
        switch (r) {
        case ads::ShowResult::Failed:
            if (OnFailed) OnFailed();
            break;
        case ads::ShowResult::Skipped:
            if (OnSkipped) OnSkipped();
            break;
        case ads::ShowResult::Finished:
            if (OnFinished) OnFinished();
            break;
        }
    });
}

} // namespace rw
