#pragma once
#include "platform/ui/Signal.h"
#include <functional>
#include <memory>
#include <string>

// Substitute for the two ad SDKs (banner-and-interstitial, rewarded video). The classes
// below are what the game calls; an AdProvider decides what actually happens: the house
// provider shows the game's own adverts, "none" shows nothing, tests script the outcomes.
// Everything runs and reports on the main thread, a frame or more after the request.
namespace rw::ads {

enum class AdSize { SmartBanner };
enum class AdPosition { Bottom };
enum class ShowResult { Failed, Skipped, Finished };

// A request without targeting.
struct AdRequest {
    static AdRequest Build() { return {}; }
};

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual std::string name() const = 0;

    virtual void Initialize(const std::string& appId) = 0;
    // Handles are positive; 0 means "none".
    virtual int CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual void LoadBanner(int banner) = 0;
    virtual void ShowBanner(int banner) = 0;
    virtual void HideBanner(int banner) = 0;
    virtual void DestroyBanner(int banner) = 0;

    virtual int CreateInterstitial(const std::string& unitId) = 0;
    virtual void LoadInterstitial(int ad) = 0;
    virtual bool IsInterstitialLoaded(int ad) = 0;
    // onClosed runs when the player closes the shown advert.
    virtual void ShowInterstitial(int ad, std::function<void()> onClosed) = 0;
    virtual void DestroyInterstitial(int ad) = 0;

    virtual bool VideoSupported() = 0;
    virtual void VideoInitialize(const std::string& gameId, bool testMode) = 0;
    virtual bool VideoReady(const std::string& placement) = 0;
    virtual void VideoShow(const std::string& placement, std::function<void(ShowResult)> onResult) = 0;
};

// The provider in use ("none" until one is set).
AdProvider& Provider();
void SetProvider(std::unique_ptr<AdProvider> provider);
// "house", "none"; anything else logs one line and gives "none".
std::unique_ptr<AdProvider> MakeProvider(const std::string& name);

// Banner-and-interstitial SDK.
class MobileAds {
public:
    static void Initialize(const std::string& appId) { Provider().Initialize(appId); }
};

class BannerView {
public:
    BannerView(const std::string& unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

private:
    int handle_;
};

class InterstitialAd {
public:
    explicit InterstitialAd(const std::string& unitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();
    // Raised when the shown advert is closed (not after Destroy).
    ui::Signal<>& OnAdClosed() { return *closed_; }

private:
    int handle_;
    std::shared_ptr<ui::Signal<>> closed_;
};

// Rewarded-video SDK.
class RewardedVideo {
public:
    static bool IsSupported() { return Provider().VideoSupported(); }
    static void Initialize(const std::string& gameId, bool testMode) {
        Provider().VideoInitialize(gameId, testMode);
    }
    static bool IsReady(const std::string& placement) { return Provider().VideoReady(placement); }
    static void Show(const std::string& placement, std::function<void(ShowResult)> onResult) {
        Provider().VideoShow(placement, std::move(onResult));
    }
};

} // namespace rw::ads
