#include "platform/Ads.h"
#include "platform/AdsHouseProvider.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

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
        house = p.get();
        ads::SetProvider(std::move(p));
    }
    void TearDown() override {
        ads::SetProvider(nullptr);
        h.Frames(1);
    }
    bool Active(const std::string& name) const { return h.FindButton(name) != nullptr; }
    Harness h{EmptyScene()};
    HouseAdProvider* house = nullptr;
};

TEST_F(HouseAdsTest, InterstitialLoadsForAMomentAndClosesOnlyAfterItsCountdown) {
    ads::InterstitialAd inter("unit");
    int closed = 0;
    inter.OnAdClosed().AddListener([&] { ++closed; });
    inter.LoadAd(ads::AdRequest::Build());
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
    h.Wait(float(HouseAdProvider::kInterstitialCloseDelay));
    ASSERT_TRUE(h.Click("AdCloseButton")) << h.error();
    h.Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(house->showingFullScreen());
    EXPECT_FALSE(inter.IsLoaded()); // shown once; load again for the next one
}

TEST_F(HouseAdsTest, VideoCanBeSkippedOrWatchedToTheEnd) {
    ads::RewardedVideo::Initialize("game", false);
    std::vector<ShowResult> results;
    auto record = [&](ShowResult r) { results.push_back(r); };

    ads::RewardedVideo::Show("", record); // not ready yet: fails, reported a frame later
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
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], ShowResult::Skipped);
    EXPECT_FALSE(ads::RewardedVideo::IsReady("")); // the next one is loading

    h.Wait(float(HouseAdProvider::kVideoLoadSeconds));
    ads::RewardedVideo::Show("", record);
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
    EXPECT_EQ(strip, nullptr); // inactive while loading
    h.Wait(float(HouseAdProvider::kBannerLoadSeconds));
    ASSERT_NE(Scene::Current().Find("AdBanner"), nullptr);
    // The strip at the bottom centre lets taps through to the game's controls.
    ui::Graphic* hit = ui::EventSystem::Raycast({667, 20});
    EXPECT_TRUE(hit == nullptr || hit->gameObject()->name.rfind("Ad", 0) != 0);
    banner.Hide();
    h.Frames(1);
    EXPECT_EQ(Scene::Current().Find("AdBanner"), nullptr);
}

} // namespace
} // namespace rw
