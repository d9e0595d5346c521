/*
 * Passes advert calls on to one replaceable provider, which shows nothing until another is set.
 * BannerView and InterstitialAd keep the integer handle the provider gave them, and a handle of 0
 * turns their calls into no-ops. Handles come from the provider in place at creation while later
 * calls go to the current one, so SetProvider belongs before the first advert object.
 */
#include "platform/Ads.h"

#include "platform/AdsHouseProvider.h"
#include "platform/Log.h"

namespace rw::ads {

namespace {

// No adverts at all: no banner, never a loaded interstitial, no rewarded video.
class NoAdProvider : public AdProvider {
public:
    std::string name() const override { return "none"; }
    void Initialize(const std::string&) override {}
    int CreateBanner(const std::string&, AdSize, AdPosition) override { return 0; }
    void LoadBanner(int) override {}
    void ShowBanner(int) override {}
    void HideBanner(int) override {}
    void DestroyBanner(int) override {}
    int CreateInterstitial(const std::string&) override { return 0; }
    void LoadInterstitial(int) override {}
    bool IsInterstitialLoaded(int) override { return false; }
    void ShowInterstitial(int, std::function<void()>) override {}
    void DestroyInterstitial(int) override {}
    bool VideoSupported() override { return false; }
    void VideoInitialize(const std::string&, bool) override {}
    bool VideoReady(const std::string&) override { return false; }
    void VideoShow(const std::string&, std::function<void(ShowResult)> onResult) override {
        // Answers at once, so a caller waiting for the result still gets one.
        if (onResult) onResult(ShowResult::Failed);
    }
};

// Created on first use, so Provider works even if SetProvider was never called.
std::unique_ptr<AdProvider>& Slot() {
    static std::unique_ptr<AdProvider> p = std::make_unique<NoAdProvider>();
    return p;
}

} // namespace

AdProvider& Provider() {
    return *Slot();
}

void SetProvider(std::unique_ptr<AdProvider> provider) {
    // Null is replaced by the no-advert provider, so the slot is never left empty and Provider can
    // always return a reference.
    Slot() = provider ? std::move(provider) : std::make_unique<NoAdProvider>();
}

std::unique_ptr<AdProvider> MakeProvider(const std::string& name) {
    if (name == "house") return std::make_unique<HouseAdProvider>();
    // An unknown name is logged and "none" is not, but both end with no adverts.
    if (name != "none") Log::Warn("Ads: unknown provider \"" + name + "\", showing no adverts");
    return std::make_unique<NoAdProvider>();
}

BannerView::BannerView(const std::string& unitId, AdSize size, AdPosition position)
    : handle_(Provider().CreateBanner(unitId, size, position)) {}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::LoadAd(const AdRequest&) {
    if (handle_) Provider().LoadBanner(handle_);
}
void BannerView::Show() {
    if (handle_) Provider().ShowBanner(handle_);
}
void BannerView::Hide() {
    if (handle_) Provider().HideBanner(handle_);
}
void BannerView::Destroy() {
    if (handle_) Provider().DestroyBanner(handle_);
    // Clearing the handle lets the destructor run after an explicit Destroy without destroying the
    // banner twice.
    handle_ = 0;
}

InterstitialAd::InterstitialAd(const std::string& unitId)
    : handle_(Provider().CreateInterstitial(unitId)), closed_(std::make_shared<ui::Signal<>>()) {}

InterstitialAd::~InterstitialAd() {
    Destroy();
}

void InterstitialAd::LoadAd(const AdRequest&) {
    if (handle_) Provider().LoadInterstitial(handle_);
}

bool InterstitialAd::IsLoaded() const {
    return handle_ && Provider().IsInterstitialLoaded(handle_);
}

void InterstitialAd::Show() {
    if (!handle_) return;
    // The advert may outlive this object on screen; the event then goes nowhere.
    std::weak_ptr<ui::Signal<>> closed = closed_;
    // The callback holds a weak pointer and not this object, so it can run after the object is
    // gone.
    Provider().ShowInterstitial(handle_, [closed] {
        if (auto s = closed.lock()) s->Invoke();
    });
}

void InterstitialAd::Destroy() {
    if (handle_) Provider().DestroyInterstitial(handle_);
    handle_ = 0;
}

} // namespace rw::ads
