/*
 * Loads and shows two kinds of ad through the platform's SDK. Start initialises the SDK and then
 * asks for the bottom banner; an interstitial has to be requested first and shown later, once it
 * reports itself loaded. Show and hide calls do nothing while the matching ad object is absent.
 */
#include "ads/AdManager.h"

#include "BuildConfig.h"
#include "platform/Ads.h"

namespace rw {

AdManager::AdManager()
    : iosAppId(build::kAdAppId), andAppId(build::kAdAppId), andBanner(build::kAdBannerId),
      iosBanner(build::kAdBannerId), andInter(build::kAdInterstitialId), iosInter(build::kAdInterstitialId) {}

// Defined here because unique_ptr needs the complete ad types to delete them, and the header only
// forward-declares them.
AdManager::~AdManager() = default;

void AdManager::Start() {
    ads::MobileAds::Initialize(andAppId);
    RequestBanner();
}

void AdManager::RequestBanner() {
    bannerView =
        std::make_unique<ads::BannerView>(andBanner, ads::AdSize::SmartBanner, ads::AdPosition::Bottom);
    bannerView->LoadAd(ads::AdRequest::Build());
}

void AdManager::showBanner() {
    if (bannerView) bannerView->Show();
}

void AdManager::hideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdManager::RequestInterstitial() {
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_unique<ads::InterstitialAd>(andInter);
    interstitial->LoadAd(ads::AdRequest::Build());
    interstitial->OnAdClosed().AddListener([this] { HandleAdClosed(); });
}

void AdManager::showInterstitial() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void AdManager::HandleAdClosed() {}

} // namespace rw
