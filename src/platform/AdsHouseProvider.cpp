/*
 * Draws the game's own adverts on one canvas and drives them by comparing timestamps with the
 * current time. Requests mostly just change state: the banner and interstitial maps, the
 * interstitial on screen and the video flags. The canvas's driver calls Tick every frame; Tick
 * reports queued failures, marks a video as watched and ends in Refresh, which turns that state
 * into visible widgets. Buttons lead back to CloseInterstitial and EndVideo, which clear the state
 * before they run the stored callback. The canvas must exist before anything can be timed or
 * reported, so the create, initialise and show calls build it on demand.
 */
#include "platform/AdsHouseProvider.h"

#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusHint.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

#include <cmath>

namespace rw::ads {

namespace {

// One content record shared by all providers and made on first use, so SetContent may run before a
// provider exists.
HouseAdContent& Content() {
    static HouseAdContent c;
    return c;
}

double Now() {
    return Time::unscaledTime;
}

bool Japanese() {
    return Device::Language() == "ja";
}
// Asks for the language on every call. Countdown texts therefore follow a change by themselves,
// while labels set once in BuildView need the rebuild done in Tick.
const char* Pick(const char* ja, const char* en) {
    return Japanese() ? ja : en;
}

// Runs the provider's timers from the advert canvas.
class HouseAdDriver : public Component {
public:
    // Not owned. The provider's destructor sets it to null before destroying the canvas, so a late
    // Update does nothing.
    HouseAdProvider* provider = nullptr;
    void Update() override {
        if (provider) provider->Tick();
    }
};

const Color kAdGold = Color::Rgba8(255, 214, 90);
const Color kStrip = Color::Rgba8(24, 28, 44, 235);

// The banner strip: the AD tag on the left, then the line, in canvas units.
constexpr float kBannerHeight = 40.f;
// The tag starts at 4 and is 44 wide, so it ends at 48 and leaves a gap of 8.
constexpr float kBannerLineLeft = 56.f;  // after the tag
constexpr float kBannerLineRight = 12.f; // room after the line
constexpr float kBannerMargin = 8.f;     // to the safe area's sides
constexpr float kBannerFontSize = 18.f;

} // namespace

// Plain pointers into the current canvas, valid only as long as it lives. A rebuild replaces the
// whole struct, which also resets the fitted values to 0 and so makes the new banner get measured.
struct HouseAdProvider::Widgets {
    GameObject* banner = nullptr;
    ui::Text* bannerLine = nullptr;
    float fittedScale = 0, fittedRoom = 0; // what the banner was last fitted to
    GameObject* interstitial = nullptr;
    ui::Text* interCountdown = nullptr;
    ui::Button* closeButton = nullptr;
    GameObject* video = nullptr;
    GameObject* videoPicture = nullptr;
    ui::Image* videoBar = nullptr;
    ui::Text* videoCountdown = nullptr;
    ui::Button* skipButton = nullptr;
    ui::Button* rewardButton = nullptr;
};

// Defaulted here and not in the header, because the unique_ptr member needs the complete Widgets
// type.
HouseAdProvider::HouseAdProvider() = default;

// Callbacks still stored or queued are dropped without being run.
HouseAdProvider::~HouseAdProvider() {
    if (GameObject* v = view_.get()) {
        if (auto* d = v->GetComponent<HouseAdDriver>()) d->provider = nullptr;
        Scene::Destroy(v);
    }
}

// Changes only views built afterwards; an existing view keeps its title, tagline and picture until
// it is rebuilt.
void HouseAdProvider::SetContent(const HouseAdContent& content) {
    Content() = content;
}

// view_ is a weak reference, so a canvas destroyed from elsewhere is built anew at the next
// request.
void HouseAdProvider::EnsureView() {
    if (!view_) BuildView();
}

// Builds the widgets of all three adverts at once. Both view_ and w_ have to be set before the
// closing Refresh, which does nothing if either is missing.
void HouseAdProvider::BuildView() {
    using namespace ui;
    const HouseAdContent& c = Content();
    const std::string tagline = Japanese() ? c.taglineJa : c.taglineEn;
    viewLanguage_ = Device::Language();
    Canvas* canvas = MakeCanvas(Scene::Current(), "HouseAds", kSortingOrder);
    GameObject* root = canvas->gameObject();
    // The driver sits on this object, so load waits, countdowns and queued reports carry on across
    // a scene change.
    root->DontDestroyOnLoad();
    root->AddComponent<HouseAdDriver>()->provider = this;
    view_ = root->weak();
    w_ = std::make_unique<Widgets>();
    // Without a usable picture both full-screen adverts are built with their texts alone.
    bool hasPicture = !c.pictureSprite.empty() && Resources::HasSprite(c.pictureSprite);

    // Banner: a thin strip at the bottom centre of the safe area, the size of a phone banner.
    GameObject* safe = MakeNode(root, "AdSafeArea", Place{{0, 0}, {0, 0}, Anchor::Stretch});
    Vec2 screen = Device::ScreenSize();
    Rect area = Device::SafeArea();
    // Turns the safe area, measured from the top, into anchors measured from the bottom. With a
    // screen height of 2000, y = 100 and h = 1800, the anchors run from 1 - 1900/2000 = 0.05 to 1
    // - 100/2000 = 0.95. A zero screen size would divide by zero, so the node then keeps its full
    // stretch.
    if (screen.x > 0 && screen.y > 0)
        safe->GetComponent<RectTransform>()->SetAnchors(
            {area.x / screen.x, 1.f - (area.y + area.h) / screen.y},
            {(area.x + area.w) / screen.x, 1.f - area.y / screen.y});
    // The width of 468 is only a start value; FitBanner replaces it once the banner is active.
    ui::Image* strip = MakeImage(safe, "AdBanner", Place{{0, 0}, {468, kBannerHeight}, Anchor::Bottom},
                                 Skin::Current().white, kStrip);
    w_->banner = strip->gameObject();
    ui::Image* tag =
        MakeImage(w_->banner, "AdTag", Place{{4, 0}, {44, 30}, Anchor::Left}, Skin::Current().white, kAdGold);
    Text* tagText = MakeText(tag->gameObject(), "Label", Place{{0, 0}, {0, 0}, Anchor::Stretch}, "AD", 18);
    tagText->color = Color::Rgba8(30, 30, 30);
    tagText->bold = true;
    tagText->verticalAlignment = VAlign::Middle;
    Text* line =
        MakeText(w_->banner, "AdBannerText", Place{{kBannerLineLeft, 0}, {404, kBannerHeight}, Anchor::Left},
                 c.title + (tagline.empty() ? "" : "  " + tagline), kBannerFontSize, HAlign::Left);
    line->verticalAlignment = VAlign::Middle;
    line->wrap = false;
    w_->bannerLine = line;

    // Interstitial: the whole screen, a window with the advert and a delayed close button.
    ui::Image* dim = MakeImage(root, "AdInterstitial", Place{{0, 0}, {0, 0}, Anchor::Stretch},
                               Skin::Current().white, Color::Rgba8(0, 0, 0, 215));
    w_->interstitial = dim->gameObject();
    ui::Image* win =
        MakePanel(w_->interstitial, "AdWindow", Place{{0, 0}, {900, 560}, Anchor::Center}, Look::Window);
    GameObject* wg = win->gameObject();
    ui::Image* itag =
        MakeImage(wg, "AdTag", Place{{24, -20}, {230, 36}, Anchor::TopLeft}, Skin::Current().white, kAdGold);
    Text* itagText = MakeText(itag->gameObject(), "Label", Place{{0, 0}, {0, 0}, Anchor::Stretch},
                              Pick("広告", "ADVERTISEMENT"), 20);
    itagText->color = Color::Rgba8(30, 30, 30);
    itagText->bold = true;
    itagText->verticalAlignment = VAlign::Middle;
    itagText->wrap = false;
    Text* title = MakeText(wg, "AdTitle", Place{{0, -70}, {800, 70}, Anchor::Top}, c.title, 54);
    title->bold = true;
    title->color = kAdGold;
    title->outlineWidth = 2;
    if (hasPicture)
        MakeImage(wg, "AdPicture", Place{{0, 10}, {520, 240}, Anchor::Center},
                  Resources::GetSprite(c.pictureSprite))
            ->preserveAspect = true;
    MakeText(wg, "AdTagline", Place{{0, 110}, {800, 80}, Anchor::Bottom}, tagline, 28);
    Text* note = MakeText(wg, "AdNote", Place{{0, 22}, {800, 40}, Anchor::Bottom},
                          Pick("このゲームの自社広告です", "A house advert for this game"), 20);
    note->color = Color::Rgba8(200, 200, 210);
    // Shares the top right corner with the close button; Refresh activates exactly one of the two.
    w_->interCountdown =
        MakeText(wg, "AdCountdown", Place{{-24, -22}, {220, 36}, Anchor::TopRight}, "", 22, HAlign::Right);
    w_->closeButton = MakeButton(
        wg, "AdCloseButton", Place{{-20, -16}, {150, 52}, Anchor::TopRight}, Pick("閉じる", "Close"),
        [this] { CloseInterstitial(); }, 24);
    ui::FocusSafeChoice(w_->closeButton);

    // Rewarded video: a black screen with a moving picture, a progress bar and a countdown.
    ui::Image* vbg = MakeImage(root, "AdVideo", Place{{0, 0}, {0, 0}, Anchor::Stretch}, Skin::Current().white,
                               Color::Rgba8(6, 8, 16));
    w_->video = vbg->gameObject();
    ui::Image* vtag = MakeImage(w_->video, "AdTag", Place{{30, -24}, {220, 40}, Anchor::TopLeft},
                                Skin::Current().white, kAdGold);
    Text* vtagText = MakeText(vtag->gameObject(), "Label", Place{{0, 0}, {0, 0}, Anchor::Stretch},
                              Pick("動画広告", "REWARDED VIDEO"), 22);
    vtagText->color = Color::Rgba8(30, 30, 30);
    vtagText->bold = true;
    vtagText->verticalAlignment = VAlign::Middle;
    vtagText->wrap = false;
    // Holds both picture and title, so the scaling in Refresh moves them together.
    GameObject* pic = MakeNode(w_->video, "AdVideoPicture", Place{{0, 30}, {760, 380}, Anchor::Center});
    w_->videoPicture = pic;
    if (hasPicture)
        MakeImage(pic, "AdPicture", Place{{0, 0}, {0, 0}, Anchor::Stretch},
                  Resources::GetSprite(c.pictureSprite))
            ->preserveAspect = true;
    Text* vtitle = MakeText(pic, "AdTitle", Place{{0, 0}, {760, 90}, Anchor::Bottom}, c.title, 60);
    vtitle->bold = true;
    vtitle->color = kAdGold;
    vtitle->outlineWidth = 3;
    MakeText(w_->video, "AdTagline", Place{{0, 120}, {1000, 50}, Anchor::Bottom}, tagline, 28);
    ui::Image* track = MakePanel(w_->video, "AdProgress", Place{{0, 70}, {900, 14}, Anchor::Bottom});
    track->color = Color::Rgba8(60, 64, 80);
    w_->videoBar = MakeImage(track->gameObject(), "AdProgressFill", Place{{0, 0}, {0, 0}, Anchor::Stretch},
                             Skin::Current().white, kAdGold);
    w_->videoBar->SetFill(FillMethod::Horizontal, FillOrigin::Left, 0.f);
    w_->videoCountdown =
        MakeText(w_->video, "AdCountdown", Place{{0, 24}, {600, 40}, Anchor::Bottom}, "", 24, HAlign::Center);
    // Lies in the same corner as the reward button below. videoWatched_ decides which one is
    // active.
    w_->skipButton = MakeButton(
        w_->video, "AdSkipButton", Place{{-24, -20}, {170, 56}, Anchor::TopRight}, Pick("スキップ", "Skip"),
        [this] { EndVideo(ShowResult::Skipped); }, 24);
    w_->rewardButton = MakeButton(
        w_->video, "AdRewardCloseButton", Place{{-24, -20}, {240, 56}, Anchor::TopRight},
        Pick("報酬を受け取る", "Get reward"), [this] { EndVideo(ShowResult::Finished); }, 24);
    // The strip never takes a tap meant for the game's own controls below it.
    std::vector<Graphic*> graphics;
    w_->banner->GetComponentsInChildren<Graphic>(graphics, true);
    for (Graphic* g : graphics)
        g->raycastTarget = false;
    // Puts the new widgets in step with the present state at once, which matters when a rebuild
    // happens while an advert is on screen.
    Refresh();
}

void HouseAdProvider::Initialize(const std::string&) {
    EnsureView();
}

// Banners and interstitials draw handles from one counter starting at 1, so no two adverts share a
// number and 0 stays free. A new banner counts as visible but not loaded, so nothing shows before
// LoadBanner.
int HouseAdProvider::CreateBanner(const std::string&, AdSize, AdPosition) {
    EnsureView();
    int h = next_++;
    banners_[h] = Banner{};
    return h;
}

void HouseAdProvider::LoadBanner(int banner) {
    auto it = banners_.find(banner);
    if (it == banners_.end()) return;
    // Loading again restarts the wait, so a banner already on screen stops counting as loaded for
    // 0.6 seconds.
    it->second.load = {true, Now() + kBannerLoadSeconds};
}

// Sets a flag only; the strip follows at the next Refresh. An unknown handle is ignored.
void HouseAdProvider::ShowBanner(int banner) {
    if (auto it = banners_.find(banner); it != banners_.end()) it->second.visible = true;
}

void HouseAdProvider::HideBanner(int banner) {
    if (auto it = banners_.find(banner); it != banners_.end()) it->second.visible = false;
}

void HouseAdProvider::DestroyBanner(int banner) {
    banners_.erase(banner);
}

int HouseAdProvider::CreateInterstitial(const std::string&) {
    EnsureView();
    int h = next_++;
    interstitials_[h] = Loadable{};
    return h;
}

// A second call during the wait moves the deadline: loaded at 5.0 it is ready at 6.2, but another
// call at 6.0 makes that 7.2.
void HouseAdProvider::LoadInterstitial(int ad) {
    auto it = interstitials_.find(ad);
    if (it != interstitials_.end()) it->second = {true, Now() + kInterstitialLoadSeconds};
}

bool HouseAdProvider::IsInterstitialLoaded(int ad) {
    auto it = interstitials_.find(ad);
    return it != interstitials_.end() && it->second.Loaded(Now());
}

// If the advert isn't loaded or something already fills the screen, this returns and onClosed is
// never run. VideoShow differs in that it reports Failed.
void HouseAdProvider::ShowInterstitial(int ad, std::function<void()> onClosed) {
    if (!IsInterstitialLoaded(ad) || showingFullScreen()) return;
    EnsureView();
    shownInterstitial_ = ad;
    shownAt_ = Now();
    onClosed_ = std::move(onClosed);
    // An interstitial is shown once; it has to be loaded again for another showing.
    interstitials_[ad] = Loadable{};
    Refresh();
}

void HouseAdProvider::DestroyInterstitial(int ad) {
    interstitials_.erase(ad);
    // Destroying the advert on screen takes it away without a closed event.
    if (shownInterstitial_ == ad) {
        shownInterstitial_ = 0;
        onClosed_ = nullptr;
        Refresh();
    }
}

// Checks the delay itself instead of relying on the button being hidden: shown at 10.0, a close at
// 11.5 is ignored and one at 12.0 works.
void HouseAdProvider::CloseInterstitial() {
    if (!shownInterstitial_ || Now() - shownAt_ < kInterstitialCloseDelay) return;
    shownInterstitial_ = 0;
    // The callback moves to a local and the state is cleared before the call, so the callback can
    // show another interstitial without its new onClosed_ being wiped.
    auto cb = std::move(onClosed_);
    onClosed_ = nullptr;
    Refresh();
    if (cb) cb();
}

// Only the first call starts a load; a later one leaves the running deadline alone. Further loads
// are started by EndVideo.
void HouseAdProvider::VideoInitialize(const std::string&, bool) {
    EnsureView();
    if (videoInitialised_) return;
    videoInitialised_ = true;
    video_ = {true, Now() + kVideoLoadSeconds};
}

bool HouseAdProvider::VideoReady(const std::string&) {
    return videoInitialised_ && video_.Loaded(Now());
}

void HouseAdProvider::VideoShow(const std::string& placement, std::function<void(ShowResult)> onResult) {
    // Needed even for a refusal, since the queued Failed report is delivered by the canvas
    // driver's Tick. The caller thus never gets its result from inside this call.
    EnsureView();
    if (!VideoReady(placement) || showingFullScreen()) {
        deferred_.push_back([onResult] {
            if (onResult) onResult(ShowResult::Failed);
        });
        return;
    }
    videoShowing_ = true;
    videoWatched_ = false;
    videoStart_ = Now();
    onVideo_ = std::move(onResult);
    // Uses up the loaded video, so VideoReady is false until EndVideo has started the next load
    // and its 1.5 seconds have passed.
    video_ = {};
    Refresh();
}

// Finished counts only after videoWatched_ is set, whereas Skipped is accepted at any point of a
// showing. A second press finds videoShowing_ false and reports nothing.
void HouseAdProvider::EndVideo(ShowResult r) {
    if (!videoShowing_) return;
    if (r == ShowResult::Finished && !videoWatched_) return;
    videoShowing_ = false;
    // The next video starts loading at once.
    video_ = {true, Now() + kVideoLoadSeconds};
    auto cb = std::move(onVideo_);
    onVideo_ = nullptr;
    Refresh();
    if (cb) cb(r);
}

void HouseAdProvider::Tick() {
    // Taken out before the loop, because a callback may call VideoShow again and queue another
    // failure. That one lands in the emptied list and waits for the next frame.
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (auto& f : pending)
        f();
    // Set before Refresh so that the reward button appears in the same frame: a video started at
    // 30.0 is watched at 36.0.
    if (videoShowing_ && !videoWatched_ && Now() - videoStart_ >= kVideoSeconds) videoWatched_ = true;
    if (view_ && viewLanguage_ != Device::Language()) {
        // The player chose another language: the same view again in it (Refresh restores
        // what shows, from the provider's state).
        Scene::Destroy(view_.get());
        view_ = {};
        w_.reset();
        BuildView();
        // BuildView has already refreshed, and the new canvas brings its own driver for the coming
        // frames.
        return;
    }
    Refresh();
}

void HouseAdProvider::FitBanner() {
    using namespace ui;
    auto* stripRect = w_->banner->GetComponent<RectTransform>();
    const float room = stripRect->parentRect()->size().x - 2 * kBannerMargin;
    const float scale = Canvas::CurrentContext().scale;
    // Measured again only when the pixel scale or the safe area changed: the rendered width
    // moves a little with the scale, and a re-render every frame would be wasted.
    if (scale == w_->fittedScale && room == w_->fittedRoom) return;
    w_->fittedScale = scale, w_->fittedRoom = room;
    Text* line = w_->bannerLine;
    // Starts from full size each time, so the text can grow back when the room gets wider.
    line->fontSize = kBannerFontSize;
    float width = line->PreferredSize().x;
    const float lineRoom = room - kBannerLineLeft - kBannerLineRight;
    if (width > lineRoom && width > 0) {
        // Too long for the safe area: a smaller size that fits, measured as rendered.
        line->fontSize = kBannerFontSize * lineRoom / width;
        width = line->PreferredSize().x;
        // Rendered width doesn't shrink in exact proportion to the font size, hence the small
        // steps. The loop ends at size 6 or below, where the line may still be wider than its
        // room.
        while (width > lineRoom && line->fontSize > 6.f) {
            line->fontSize -= 0.5f;
            width = line->PreferredSize().x;
        }
    }
    line->rectTransform()->sizeDelta.x = width;
    stripRect->sizeDelta.x = kBannerLineLeft + width + kBannerLineRight;
}

// Derives everything shown from the state alone, so it can be called at any time and as often as
// needed.
void HouseAdProvider::Refresh() {
    if (!view_ || !w_) return;
    double now = Now();
    // All banner handles share one strip, which shows while at least one of them is both visible
    // and loaded.
    bool bannerOn = false;
    for (auto& [h, b] : banners_)
        bannerOn = bannerOn || (b.visible && b.load.Loaded(now));
    w_->banner->SetActive(bannerOn && !showingFullScreen());
    if (w_->banner->activeSelf()) FitBanner();

    w_->interstitial->SetActive(shownInterstitial_ != 0);
    if (shownInterstitial_) {
        // Rounded up for display: shown at 10.0, the text at 10.5 has 1.5 seconds left and reads
        // 2. At 12.0 nothing is left and the button takes over.
        double left = kInterstitialCloseDelay - (now - shownAt_);
        bool closable = left <= 0;
        w_->closeButton->gameObject()->SetActive(closable);
        w_->interCountdown->gameObject()->SetActive(!closable);
        if (!closable)
            w_->interCountdown->SetText(std::string(Pick("閉じるまで ", "Close in ")) +
                                        std::to_string(int(std::ceil(left))));
    }

    w_->video->SetActive(videoShowing_);
    if (videoShowing_) {
        // Capped at the video's length, so after the end the bar stays full and the picture stands
        // still until the player closes it.
        double t = std::min(now - videoStart_, kVideoSeconds);
        w_->videoBar->fillAmount = float(t / kVideoSeconds);
        // The "video": the picture drifts and breathes while it plays.
        float s = 1.f + 0.05f * std::sin(float(t) * 1.7f);
        w_->videoPicture->transform.localScale = {s, s};
        int left = int(std::ceil(kVideoSeconds - t));
        w_->videoCountdown->SetText(
            videoWatched_ ? std::string(Pick("視聴ありがとうございました", "Thanks for watching"))
                          : std::string(Pick("報酬まで あと ", "Reward in ")) + std::to_string(left) +
                                Pick(" 秒", " s"));
        w_->skipButton->gameObject()->SetActive(!videoWatched_);
        w_->rewardButton->gameObject()->SetActive(videoWatched_);
    }
}

} // namespace rw::ads
