#pragma once
#include "platform/Ads.h"
#include "platform/Weak.h"
#include <map>
#include <vector>

namespace rw {
class GameObject;
}

namespace rw::ads {

// What the house adverts advertise (the game itself). The tagline is shown in the device
// language when the adverts are first drawn.
struct HouseAdContent {
    std::string title = "Runeward";
    std::string taglineEn, taglineJa;
    std::string pictureSprite; // resource path of a picture, "" = none
};

// The default provider: clearly labelled adverts for the game itself, drawn on a canvas
// above everything else. Loading takes a moment, so "not loaded yet" happens for real.
// The interstitial can be closed once its short countdown ran out; the rewarded "video"
// counts down with a skip button and pays only when watched to the end. Times are in
// unscaled game time, so a paused game does not stop an advert.
class HouseAdProvider : public AdProvider {
public:
    static constexpr double kBannerLoadSeconds = 0.6;
    static constexpr double kInterstitialLoadSeconds = 1.2;
    static constexpr double kInterstitialCloseDelay = 2.0;
    static constexpr double kVideoLoadSeconds = 1.5;
    static constexpr double kVideoSeconds = 6.0;
    static constexpr int kSortingOrder = 30000;

    HouseAdProvider();
    ~HouseAdProvider() override;
    static void SetContent(const HouseAdContent& content);

    std::string name() const override { return "house"; }
    void Initialize(const std::string& appId) override;
    int CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    void LoadBanner(int banner) override;
    void ShowBanner(int banner) override;
    void HideBanner(int banner) override;
    void DestroyBanner(int banner) override;
    int CreateInterstitial(const std::string& unitId) override;
    void LoadInterstitial(int ad) override;
    bool IsInterstitialLoaded(int ad) override;
    void ShowInterstitial(int ad, std::function<void()> onClosed) override;
    void DestroyInterstitial(int ad) override;
    bool VideoSupported() override { return true; }
    void VideoInitialize(const std::string& gameId, bool testMode) override;
    bool VideoReady(const std::string& placement) override;
    void VideoShow(const std::string& placement, std::function<void(ShowResult)> onResult) override;

    // Called every frame by the advert canvas.
    void Tick();
    bool showingFullScreen() const { return shownInterstitial_ != 0 || videoShowing_; }

private:
    struct Loadable {
        bool loading = false;
        double readyAt = 0;
        bool Loaded(double now) const { return loading && now >= readyAt; }
    };
    struct Banner {
        Loadable load;
        bool visible = true; // a loaded banner shows itself unless hidden
    };
    void EnsureView();
    void BuildView();
    void CloseInterstitial();
    void EndVideo(ShowResult r);
    void FitBanner();
    void Refresh();

    int next_ = 1;
    std::map<int, Banner> banners_;
    std::map<int, Loadable> interstitials_;
    int shownInterstitial_ = 0;
    double shownAt_ = 0;
    std::function<void()> onClosed_;

    bool videoInitialised_ = false;
    Loadable video_;
    bool videoShowing_ = false;
    bool videoWatched_ = false;
    double videoStart_ = 0;
    std::function<void(ShowResult)> onVideo_;
    std::vector<std::function<void()>> deferred_; // reported on the next frame

    Weak<GameObject> view_;
    std::string viewLanguage_; // the view's texts are in this language
    struct Widgets;
    std::unique_ptr<Widgets> w_;
};

} // namespace rw::ads
