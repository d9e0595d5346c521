/*
 * Logs requests as text and keeps just enough state to answer them, with no clock involved. Loads
 * only mark an advert as requested; FinishLoads, CloseShown and EndVideo then produce the outcome
 * and run any stored callback before they return.
 */
#include "platform/AdsScriptedProvider.h"

namespace rw::ads {

// Affects only adverts requested so far; one requested later needs another call.
void ScriptedAdProvider::FinishLoads() {
    for (auto* m : {&banners_, &inters_})
        for (auto& [h, a] : *m)
            if (a.requested) a.loaded = true;
}

bool ScriptedAdProvider::CloseShown() {
    if (!shown_) return false;
    shown_ = 0;
    // State is cleared before the callback runs, so the callback may show the next interstitial
    // and have it stay shown.
    auto cb = std::move(onClosed_);
    onClosed_ = nullptr;
    if (cb) cb();
    return true;
}

// Passes r on unchecked, so a test can report any result for a shown video.
bool ScriptedAdProvider::EndVideo(ShowResult r) {
    if (!videoShowing_) return false;
    videoShowing_ = false;
    auto cb = std::move(onVideo_);
    onVideo_ = nullptr;
    if (cb) cb(r);
    return true;
}

bool ScriptedAdProvider::bannerVisible() const {
    for (auto& [h, a] : banners_)
        if (a.loaded && a.visible) return true;
    return false;
}

void ScriptedAdProvider::Initialize(const std::string& appId) {
    log.push_back("Initialize " + appId);
}

// Shares its counter with CreateInterstitial: a banner created first gets 1, an interstitial after
// it 2.
int ScriptedAdProvider::CreateBanner(const std::string& unitId, AdSize, AdPosition) {
    int h = next_++;
    banners_[h] = Ad{};
    log.push_back("CreateBanner " + unitId + " -> " + std::to_string(h));
    return h;
}

void ScriptedAdProvider::LoadBanner(int banner) {
    log.push_back("LoadBanner " + std::to_string(banner));
    if (auto it = banners_.find(banner); it != banners_.end()) it->second.requested = true;
}

void ScriptedAdProvider::ShowBanner(int banner) {
    log.push_back("ShowBanner " + std::to_string(banner));
    if (auto it = banners_.find(banner); it != banners_.end()) it->second.visible = true;
}

void ScriptedAdProvider::HideBanner(int banner) {
    log.push_back("HideBanner " + std::to_string(banner));
    if (auto it = banners_.find(banner); it != banners_.end()) it->second.visible = false;
}

void ScriptedAdProvider::DestroyBanner(int banner) {
    log.push_back("DestroyBanner " + std::to_string(banner));
    banners_.erase(banner);
}

int ScriptedAdProvider::CreateInterstitial(const std::string& unitId) {
    int h = next_++;
    inters_[h] = Ad{};
    log.push_back("CreateInterstitial " + unitId + " -> " + std::to_string(h));
    return h;
}

void ScriptedAdProvider::LoadInterstitial(int ad) {
    log.push_back("LoadInterstitial " + std::to_string(ad));
    if (auto it = inters_.find(ad); it != inters_.end()) it->second.requested = true;
}

// Adds no log line, so the check inside ShowInterstitial leaves no trace in the log.
bool ScriptedAdProvider::IsInterstitialLoaded(int ad) {
    auto it = inters_.find(ad);
    return it != inters_.end() && it->second.loaded;
}

void ScriptedAdProvider::ShowInterstitial(int ad, std::function<void()> onClosed) {
    log.push_back("ShowInterstitial " + std::to_string(ad));
    // A refused show is logged but drops onClosed. A successful one leaves the advert loaded, so
    // it can be shown again without a new load.
    if (!IsInterstitialLoaded(ad)) return;
    shown_ = ad;
    onClosed_ = std::move(onClosed);
}

void ScriptedAdProvider::DestroyInterstitial(int ad) {
    log.push_back("DestroyInterstitial " + std::to_string(ad));
    inters_.erase(ad);
    // Dropping the callback too means a later CloseShown returns false and reports nothing.
    if (shown_ == ad) shown_ = 0, onClosed_ = nullptr;
}

bool ScriptedAdProvider::VideoSupported() {
    log.push_back("VideoSupported");
    return videoSupported;
}

void ScriptedAdProvider::VideoInitialize(const std::string& gameId, bool testMode) {
    log.push_back("VideoInitialize " + gameId + (testMode ? " test" : " live"));
}

bool ScriptedAdProvider::VideoReady(const std::string&) {
    log.push_back("VideoReady");
    return videoReady;
}

// Starts whatever videoReady says; the result comes only from EndVideo.
void ScriptedAdProvider::VideoShow(const std::string&, std::function<void(ShowResult)> onResult) {
    log.push_back("VideoShow");
    videoShowing_ = true;
    onVideo_ = std::move(onResult);
}

} // namespace rw::ads
