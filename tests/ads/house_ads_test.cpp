/*
 * Exercises the built-in house adverts through the headless harness: an interstitial, a rewarded
 * video and a banner, each taken from loading to its end. Time advances only when a test waits or
 * runs frames, so the checks before and after a wait pin down when an advert becomes ready or a
 * button appears. The first fixture shares one harness per test, with the provider installed in
 * SetUp. The banner fit test builds its own harness, because window size, language and safe area
 * differ by case, and then compares rectangles in canvas units.
 */
#include "platform/Ads.h"
#include "platform/AdsHouseProvider.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

#include <optional>

namespace rw {
namespace {

using ads::HouseAdProvider;
using ads::ShowResult;

// The house adverts driven through the headless harness: buttons are clicked by name and
// the loading and countdown times pass as game frames.
class HouseAdsTest : public test::IsolatedTest {
protected:
    void SetUp() override {
        auto p = std::make_unique<HouseAdProvider>();
        // Keeps an observing pointer before ownership moves to the advert layer. It must not be
        // used once TearDown has replaced the provider.
        house = p.get();
        ads::SetProvider(std::move(p));
    }
    void TearDown() override {
        ads::SetProvider(nullptr);
        h.Frames(1);
    }
    // True if the harness can find a button of this name; the tests use it to show that a close or
    // skip button is not yet, or no longer, offered.
    bool Active(const std::string& name) const { return h.FindButton(name) != nullptr; }
    Harness h{EmptyScene()};
    HouseAdProvider* house = nullptr;
};

TEST_F(HouseAdsTest, InterstitialLoadsForAMomentAndClosesOnlyAfterItsCountdown) {
    ads::InterstitialAd inter("unit");
    int closed = 0;
    inter.OnAdClosed().AddListener([&] { ++closed; });
    inter.LoadAd(ads::AdRequest::Build());
    // Half a second is short of the load time. The later wait adds the full load time on top, so
    // the total is past it whatever the frame rounding.
    h.Wait(0.5f);
    EXPECT_FALSE(inter.IsLoaded());
    inter.Show(); // not loaded: nothing
    EXPECT_FALSE(house->showingFullScreen());
    h.Wait(float(HouseAdProvider::kInterstitialLoadSeconds));
    ASSERT_TRUE(inter.IsLoaded());
    inter.Show();
    EXPECT_TRUE(house->showingFullScreen());
    h.Frames(2);
    EXPECT_FALSE(Active("AdCloseButton"));
    // The countdown is waited out in full after two frames have already passed, so the close
    // button must be there by now.
    h.Wait(float(HouseAdProvider::kInterstitialCloseDelay));
    ASSERT_TRUE(h.Click("AdCloseButton")) << h.error();
    // The closed event is checked after one more frame, not directly after the click.
    h.Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(house->showingFullScreen());
    EXPECT_FALSE(inter.IsLoaded()); // shown once; load again for the next one
}

TEST_F(HouseAdsTest, VideoCanBeSkippedOrWatchedToTheEnd) {
    // Starts the first load; the Show right after it comes too early on purpose.
    ads::RewardedVideo::Initialize("game", false);
    std::vector<ShowResult> results;
    auto record = [&](ShowResult r) { results.push_back(r); };

    ads::RewardedVideo::Show("", record); // not ready yet: fails, reported a frame later
    // The result must not arrive inside Show, so a caller can finish its own work before the
    // callback runs.
    EXPECT_TRUE(results.empty());
    h.Frames(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], ShowResult::Failed);

    h.Wait(float(HouseAdProvider::kVideoLoadSeconds));
    ASSERT_TRUE(ads::RewardedVideo::IsReady(""));
    ads::RewardedVideo::Show("", record);
    h.Wait(1.f);
    EXPECT_FALSE(Active("AdRewardCloseButton"));
    ASSERT_TRUE(h.Click("AdSkipButton")) << h.error();
    // No frame runs between the click and this check: a skip is reported during the click, unlike
    // the early failure above.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], ShowResult::Skipped);
    EXPECT_FALSE(ads::RewardedVideo::IsReady("")); // the next one is loading

    h.Wait(float(HouseAdProvider::kVideoLoadSeconds));
    ads::RewardedVideo::Show("", record);
    // The extra 0.1 seconds carries the video safely past its end, where the skip button gives way
    // to the close button.
    h.Wait(float(HouseAdProvider::kVideoSeconds) + 0.1f);
    EXPECT_FALSE(Active("AdSkipButton"));
    ASSERT_TRUE(h.Click("AdRewardCloseButton")) << h.error();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2], ShowResult::Finished);
}

TEST_F(HouseAdsTest, BannerAppearsOnceLoadedAndHides) {
    ads::BannerView banner("unit", ads::AdSize::SmartBanner, ads::AdPosition::Bottom);
    banner.LoadAd(ads::AdRequest::Build());
    h.Frames(1);
    GameObject* strip = Scene::Current().Find("AdBanner");
    // Find is used as the visibility test here: null stands for a strip that is absent or
    // inactive.
    EXPECT_EQ(strip, nullptr); // inactive while loading
    h.Wait(float(HouseAdProvider::kBannerLoadSeconds));
    ASSERT_NE(Scene::Current().Find("AdBanner"), nullptr);
    // The strip at the bottom centre lets taps through to the game's controls.
    ui::Graphic* hit = ui::EventSystem::Raycast({667, 20});
    // Passes if nothing is hit or if the object hit has a name that does not begin with "Ad", the
    // prefix of the banner's objects.
    EXPECT_TRUE(hit == nullptr || hit->gameObject()->name.rfind("Ad", 0) != 0);
    banner.Hide();
    h.Frames(1);
    EXPECT_EQ(Scene::Current().Find("AdBanner"), nullptr);
}

// The banner's plate holds the whole line it shows, and lies inside the safe area and the
// canvas, in both languages and at every window shape; a safe area too narrow for the line
// shrinks the line instead.
struct BannerCase {
    const char* name;
    const char* lang;
    int width, height;
    std::optional<Rect> safeArea; // window pixels
    // Whether the line is expected below its normal font size of 18.
    bool shrinks;
    // GoogleTest finds this function by argument type and prints the case's name in failure
    // messages instead of raw bytes.
    friend void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.name; }
};

class HouseBannerFitTest : public test::IsolatedTest, public ::testing::WithParamInterface<BannerCase> {
protected:
    static void SetUpTestSuite() { RegisterAds(); } // the game's own title and taglines
    // Allows half a unit on each side, so rounding in the layout does not fail the test: an inner
    // left edge of 99.6 still counts as inside an outer one of 100.
    static bool Inside(const Rect& inner, const Rect& outer) {
        const float eps = 0.5f;
        return inner.x >= outer.x - eps && inner.y >= outer.y - eps &&
               inner.x + inner.w <= outer.x + outer.w + eps && inner.y + inner.h <= outer.y + outer.h + eps;
    }
};

TEST_P(HouseBannerFitTest, PlateHoldsItsLineInsideTheSafeArea) {
    const BannerCase& c = GetParam();
    AppOptions o = EmptyScene();
    o.lang = c.lang;
    o.width = c.width;
    o.height = c.height;
    o.safeArea = c.safeArea;
    // The harness is local because its options come from the parameter. It has to exist before the
    // banner is loaded and its objects are looked up.
    Harness h(o);
    ads::SetProvider(std::make_unique<HouseAdProvider>());
    ads::BannerView banner("unit", ads::AdSize::SmartBanner, ads::AdPosition::Bottom);
    banner.LoadAd(ads::AdRequest::Build());
    h.Wait(float(HouseAdProvider::kBannerLoadSeconds) + 0.1f);
    GameObject* plate = Scene::Current().Find("AdBanner");
    GameObject* lineObject = Scene::Current().Find("AdBannerText");
    GameObject* safe = Scene::Current().Find("AdSafeArea");
    ASSERT_TRUE(plate && lineObject && safe);
    auto* line = lineObject->GetComponent<ui::Text>();
    // Confirms that the line is in the requested language, so the width checks measure the
    // intended text. Converting to std::string makes the comparison one of content, not of
    // pointers.
    EXPECT_NE(line->text().find(c.lang == std::string("ja") ? "ステージ" : "stages"), std::string::npos)
        << line->text();

    const Rect plateRect = plate->GetComponent<ui::RectTransform>()->CanvasRect();
    const Rect lineRect = lineObject->GetComponent<ui::RectTransform>()->CanvasRect();
    // The measured size is used because the line's rectangle need not match the text. With a
    // rectangle 40 high and text 20 high, the text box starts 10 above the rectangle's lower edge.
    const Vec2 drawn = line->PreferredSize();
    // The line is drawn from its rectangle's left edge, centred up and down.
    const Rect textBox{lineRect.x, lineRect.y + (lineRect.h - drawn.y) / 2, drawn.x, drawn.y};
    EXPECT_TRUE(Inside(textBox, plateRect))
        << "text x " << textBox.x << ".." << textBox.x + textBox.w << ", plate x " << plateRect.x << ".."
        << plateRect.x + plateRect.w;
    const Rect safeRect = safe->GetComponent<ui::RectTransform>()->CanvasRect();
    EXPECT_TRUE(Inside(plateRect, safeRect));
    EXPECT_TRUE(Inside(plateRect, Rect{0, 0, ui::Canvas::kWidth, ui::Canvas::kHeight}));
    EXPECT_NEAR(plateRect.x + plateRect.w / 2, safeRect.x + safeRect.w / 2, 1.f) << "centred";
    // Both directions are checked: a line that fits must keep exactly 18, so shrinking without
    // need fails as well.
    if (c.shrinks)
        EXPECT_LT(line->fontSize, 18.f);
    else
        EXPECT_EQ(line->fontSize, 18.f);
}

// An empty safe area leaves the option unset. The cut-out case keeps 120 pixels free on both sides
// (120 + 1094 = 1214 of 1334) and 30 at one end of the height, and still has room for the full
// line. The narrow cases leave 300 of 800 pixels, which forces the smaller font. The names become
// part of the test names, so they must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Windows, HouseBannerFitTest,
    ::testing::Values(BannerCase{"En", "en", 1334, 750, {}, false},
                      BannerCase{"Ja", "ja", 1334, 750, {}, false},
                      BannerCase{"En800x600", "en", 800, 600, {}, false},
                      BannerCase{"Ja800x600", "ja", 800, 600, {}, false},
                      BannerCase{"En1500x700", "en", 1500, 700, {}, false},
                      BannerCase{"Ja1500x700", "ja", 1500, 700, {}, false},
                      BannerCase{"EnCutOuts", "en", 1334, 750, Rect{120, 30, 1094, 720}, false},
                      BannerCase{"EnNarrowSafeArea", "en", 800, 600, Rect{250, 0, 300, 600}, true},
                      BannerCase{"JaNarrowSafeArea", "ja", 800, 600, Rect{250, 0, 300, 600}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rw
