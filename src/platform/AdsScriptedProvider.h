#pragma once
#include "platform/Ads.h"
#include <map>
#include <vector>

namespace rw::ads {

// A provider whose outcomes the test decides: loads finish when told, the shown advert
// closes when told, the video ends with the result given. Every SDK call is logged as one
// line ("CreateInterstitial inter-id -> 2", "DestroyInterstitial 1", "VideoReady") so tests
// can check what was asked and in which order.
class ScriptedAdProvider : public AdProvider {
public:
    bool videoSupported = true;
    bool videoReady = false;
    std::vector<std::string> log;

    // Outcomes.
    void FinishLoads();          // every requested banner and interstitial is now loaded
    bool CloseShown();           // closes the shown interstitial; false when none is shown
    bool EndVideo(ShowResult r); // ends the shown video; false when none is shown
    int shownInterstitial() const { return shown_; }
    bool videoShowing() const { return videoShowing_; }
    bool bannerVisible() const; // some banner loaded and not hidden
    int liveInterstitials() const { return int(inters_.size()); }

    std::string name() const override { return "scripted"; }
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
    bool VideoSupported() override;
    void VideoInitialize(const std::string& gameId, bool testMode) override;
    bool VideoReady(const std::string& placement) override;
    void VideoShow(const std::string& placement, std::function<void(ShowResult)> onResult) override;

private:
    struct Ad {
        bool requested = false, loaded = false, visible = true;
    };
    int next_ = 1;
    std::map<int, Ad> banners_, inters_;
    int shown_ = 0;
    std::function<void()> onClosed_;
    bool videoShowing_ = false;
    std::function<void(ShowResult)> onVideo_;
};

} // namespace rw::ads
