/*
 * Runs the banner and interstitial manager and the rewarded video manager against a scripted
 * advert provider, and checks the calls they make through its log. Each fixture test calls Begin,
 * which sets the device support, creates both managers and runs one frame so that they start. The
 * test then drives the managers and decides itself when loads finish and how a video ends. Log
 * lines are compared as text, including the handle numbers, so the order in which adverts are
 * created matters. The last test needs no managers and exercises the provider chosen by name.
 */
#include "ads/AdManager.h"
#include "ads/MovieAdManager.h"
#include "platform/Ads.h"
#include "platform/AdsScriptedProvider.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rw {
namespace {

using ads::ScriptedAdProvider;
using ads::ShowResult;

// Both managers on one object with a scripted provider; Start has run after one frame.
class AdsTest : public test::IsolatedTest {
protected:
    void SetUp() override {
        // The raw pointer is taken before the move, because p is empty afterwards. The advert
        // layer owns the provider, and sdk only observes it.
        auto p = std::make_unique<ScriptedAdProvider>();
        sdk = p.get();
        ads::SetProvider(std::move(p));
    }
    void Begin(bool videoSupported = true) {
        // This has to be set before the frame below, in which the managers start and ask for video
        // support.
        sdk->videoSupported = videoSupported;
        obj = Scene::Current().Create("AdManagers");
        ad = obj->AddComponent<AdManager>();
        movie = obj->AddComponent<MovieAdManager>();
        h.Frames(1);
    }
    void TearDown() override {
        // The managers go first, and the frame lets the destruction take effect while the provider
        // is still installed. obj is null if a test never called Begin.
        if (obj) Scene::Destroy(obj);
        h.Frames(1);
        ads::SetProvider(nullptr);
    }
    bool Logged(const std::string& line) const {
        return std::find(sdk->log.begin(), sdk->log.end(), line) != sdk->log.end();
    }
    // Returns the position of the first exact match, or -1 if there is none, so that tests can
    // compare the order of two calls.
    int Index(const std::string& line) const {
        auto it = std::find(sdk->log.begin(), sdk->log.end(), line);
        return it == sdk->log.end() ? -1 : int(it - sdk->log.begin());
    }
    Harness h{EmptyScene()};
    ScriptedAdProvider* sdk = nullptr;
    GameObject* obj = nullptr;
    AdManager* ad = nullptr;
    MovieAdManager* movie = nullptr;
};

TEST_F(AdsTest, StartInitialisesAndLoadsTheBottomBannerWhichShowsOnceLoaded) {
    Begin();
    ASSERT_GE(sdk->log.size(), 3u);
    EXPECT_EQ(sdk->log[0], "Initialize " + ad->andAppId);
    // The banner takes handle 1, which is why the interstitials in the tests below are expected to
    // be 2 and then 3.
    EXPECT_TRUE(Logged("CreateBanner " + ad->andBanner + " -> 1"));
    EXPECT_TRUE(Logged("LoadBanner 1"));
    EXPECT_FALSE(sdk->bannerVisible());
    sdk->FinishLoads();
    EXPECT_TRUE(sdk->bannerVisible());
    ad->hideBanner();
    EXPECT_FALSE(sdk->bannerVisible());
    ad->showBanner();
    EXPECT_TRUE(sdk->bannerVisible());
}

TEST_F(AdsTest, InterstitialShowsOnlyWhenRequestedAndLoaded) {
    Begin();
    ad->showInterstitial(); // nothing requested yet
    EXPECT_FALSE(Logged("ShowInterstitial 2"));
    ad->RequestInterstitial();
    EXPECT_TRUE(Logged("CreateInterstitial " + ad->andInter + " -> 2"));
    EXPECT_TRUE(Logged("LoadInterstitial 2"));
    ad->showInterstitial(); // still loading
    EXPECT_EQ(sdk->shownInterstitial(), 0);
    EXPECT_FALSE(Logged("ShowInterstitial 2"));
    sdk->FinishLoads();
    ad->showInterstitial();
    EXPECT_EQ(sdk->shownInterstitial(), 2);
    // One listener shows that the manager subscribed to the closed event exactly once for this
    // interstitial.
    EXPECT_EQ(ad->interstitial->OnAdClosed().listenerCount(), 1u);
    EXPECT_TRUE(sdk->CloseShown()); // the closed event reaches the (empty) handler
}

TEST_F(AdsTest, ASecondRequestDestroysTheFirstInterstitialBeforeCreatingTheNext) {
    Begin();
    ad->RequestInterstitial();
    ad->RequestInterstitial();
    int destroyed = Index("DestroyInterstitial 2");
    int created = Index("CreateInterstitial " + ad->andInter + " -> 3");
    // A missing destroy line fails here. A missing create line gives -1 and fails the next check,
    // since no valid position is below -1.
    ASSERT_GE(destroyed, 0);
    EXPECT_LT(destroyed, created);
    EXPECT_EQ(sdk->liveInterstitials(), 1);
}

TEST_F(AdsTest, VideoIsInitialisedOnSupportedDevicesAndPlaysWhenReady) {
    Begin();
    EXPECT_TRUE(Logged("VideoInitialize " + movie->_rewardedAdsAndroidID + " live"));
    EXPECT_FALSE(movie->CanPlay());
    sdk->videoReady = true;
    EXPECT_TRUE(movie->CanPlay());
}

TEST_F(AdsTest, UnsupportedDeviceNeverInitialisesNorAsksWhetherAVideoIsReady) {
    Begin(false);
    sdk->videoReady = true;
    EXPECT_FALSE(movie->CanPlay());
    // Readiness is set to true above, so CanPlay can only be false because of the support check,
    // and that check has to come before the provider is asked.
    EXPECT_FALSE(Logged("VideoReady"));
    // rfind with position 0 matches only at the start of the line, so this rules out
    // initialisation with any id.
    for (const auto& l : sdk->log)
        EXPECT_EQ(l.rfind("VideoInitialize", 0), std::string::npos);
}

TEST_F(AdsTest, EachVideoOutcomeCallsItsOwnCallbackAndAbsentOnesAreLeftOut) {
    Begin();
    struct Case {
        ShowResult result;
        bool withSkipped;
        const char* expected;
    };
    const Case cases[] = {{ShowResult::Finished, true, "finished"},
                          {ShowResult::Failed, true, "failed"},
                          {ShowResult::Skipped, true, "skipped"},
                          {ShowResult::Skipped, false, ""}};
    for (const Case& c : cases) {
        // Callbacks append to the string instead of setting it, so a wrong, extra or repeated call
        // shows up: finishing twice would give "finishedfinished".
        std::string called;
        std::function<void()> skipped;
        // Without this assignment skipped stays an empty std::function, and the last case checks
        // that a skip then calls neither of the other two callbacks.
        if (c.withSkipped) skipped = [&] { called += "skipped"; };
        movie->Play([&] { called += "finished"; }, [&] { called += "failed"; }, skipped);
        ASSERT_TRUE(sdk->videoShowing());
        EXPECT_EQ(called, ""); // nothing before the SDK reports
        sdk->EndVideo(c.result);
        EXPECT_EQ(called, c.expected);
    }
}

TEST_F(AdsTest, DuplicateMovieManagerRemovesItsWholeObjectAndAdManagerOnlyItself) {
    Begin();
    GameObject* copyA = Scene::Current().Create("AdCopy");
    copyA->AddComponent<AdManager>();
    GameObject* copyM = Scene::Current().Create("MovieCopy");
    copyM->AddComponent<MovieAdManager>();
    // Weak handles are needed because the frame below may destroy the objects, after which the raw
    // pointers could not be used to find out.
    auto weakA = copyA->weak();
    auto weakM = copyM->weak();
    h.Frames(1);
    ASSERT_TRUE(weakA);
    EXPECT_EQ(copyA->GetComponent<AdManager>(), nullptr);
    EXPECT_FALSE(weakM);
    EXPECT_EQ(AdManager::Instance(), ad);
    EXPECT_EQ(MovieAdManager::Instance(), movie);
    // The copies never started: one banner request in the whole run.
    EXPECT_EQ(std::count_if(sdk->log.begin(), sdk->log.end(),
                            [](const std::string& l) { return l.rfind("CreateBanner", 0) == 0; }),
              1);
    // The copy's object outlived its component, and TearDown only destroys obj.
    Scene::Destroy(copyA);
}

TEST(AdProviders, NoneShowsNothingAndUnknownNamesFallBackToNone) {
    for (const char* name : {"none", "bogus"}) {
        ads::SetProvider(ads::MakeProvider(name));
        EXPECT_EQ(ads::Provider().name(), "none");
        EXPECT_FALSE(ads::RewardedVideo::IsSupported());
        ads::InterstitialAd inter("x");
        inter.LoadAd(ads::AdRequest::Build());
        EXPECT_FALSE(inter.IsLoaded());
        // Starts as Finished so that the check below passes only if the callback really ran. No
        // frame passes in between, so this provider reports the failure within Show.
        ShowResult got = ShowResult::Finished;
        ads::RewardedVideo::Show("p", [&](ShowResult r) { got = r; });
        EXPECT_EQ(got, ShowResult::Failed);
    }
    ads::SetProvider(nullptr);
}

} // namespace
} // namespace rw
