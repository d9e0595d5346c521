#pragma once
#include "core/state/Singleton.h"
#include <memory>
#include <string>

namespace rw {

namespace ads {
class BannerView;
class InterstitialAd;
} // namespace ads

// The banner at the bottom of the screen for the whole run and the interstitial between
// stages, through the banner-and-interstitial SDK. Of the two identifier sets the Android
// one is used.
class AdManager : public Singleton<AdManager> {
public:
    AdManager();
    ~AdManager() override;

    std::string iosAppId, andAppId;
    std::string andBanner, iosBanner;
    std::string andInter, iosInter;
    std::unique_ptr<ads::BannerView> bannerView;
    std::unique_ptr<ads::InterstitialAd> interstitial;

    void Start() override;
    void RequestBanner();
    void showBanner();
    void hideBanner();
    void RequestInterstitial();
    void showInterstitial();
    void HandleAdClosed();
};

} // namespace rw
