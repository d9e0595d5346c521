#include "flow_support.h"
#include "map/MapSceneManager.h"
#include "platform/Ads.h"
#include "platform/ui/RectTransform.h"

namespace rw::test {
namespace {

// Result screens of clears and losses mixed, with the game's own house adverts: an
// interstitial is loaded at the third screen and shown over the fourth; a quit is no result.
class AdsFlowTest : public FlowTest {
protected:
    // Wins stage 1 and loses stage 12 at once.
    void SetUp() override {
        FlowTest::SetUp();
        providerBefore = ads::Provider().name();
        ads::SetProvider(ads::MakeProvider("house"));
        SeedHero(20, 45, 25, 5, 5);
        SaveData::SetList<ItemData>(SaveKeys::MyInventory, {});
        SaveData::SetInt(SaveKeys::StageMaxNo, 12);
    }

    // On the map: moves the cursor to stage n with the cursor buttons and starts it.
    void PlayStage(int n) {
        ASSERT_TRUE(h->UntilButton("MapMoveDoneButton", 2)) << h->error();
        auto* map = Find<MapSceneManager>();
        ASSERT_NE(map, nullptr);
        for (int guard = 0; guard < 30 && map->stageSelectNo != n; ++guard) {
            const int d = n - map->stageSelectNo;
            Click(d >= 5    ? "MapMoveLargePageCursorButton1"
                  : d > 0   ? "MapMovePageCursorButton1"
                  : d <= -5 ? "MapMoveLargePageCursorButton0"
                            : "MapMovePageCursorButton0");
        }
        ASSERT_EQ(map->stageSelectNo, n);
        Click("MapMoveDoneButton");
        ASSERT_TRUE(h->UntilScene("StageScene", 3)) << h->error();
    }

    // Plays stage n to its result screen and shows the screen for a few seconds, long
    // enough for an advert to load or to become closable.
    void PlayToResult(int n, bool clear) {
        PlayStage(n);
        const std::string button = clear ? "GameClearOkButton" : "GameOverMapReturn";
        ASSERT_TRUE(FightUntil(button)) << "stage " << n << " area " << Gm().waveCount;
        h->Wait(2.5f);
    }
    void LeaveResult(bool clear) {
        Click(clear ? "GameClearOkButton" : "GameOverMapReturn");
        ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    }
    bool AdvertShown() { return Active("AdInterstitial"); }
    void TearDown() override {
        FlowTest::TearDown();
        ads::SetProvider(ads::MakeProvider(providerBefore));
    }
    std::string providerBefore;
};

// The same count with either provider; only the house provider has adverts to show.
class AdsProviderFlowTest : public AdsFlowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        AdsFlowTest::SetUp();
        ads::SetProvider(ads::MakeProvider(GetParam()));
    }
    bool house() const { return std::string(GetParam()) == "house"; }
};

TEST_P(AdsProviderFlowTest, FourthResultScreenShowsTheInterstitialLoadedAtTheThird) {
    Enter("MapScene");

    PlayToResult(1, true);
    EXPECT_EQ(Gm().interAdCount, 1);
    EXPECT_FALSE(AdvertShown());
    LeaveResult(true);

    PlayToResult(12, false);
    EXPECT_EQ(Gm().interAdCount, 2);
    EXPECT_FALSE(AdvertShown());
    LeaveResult(false);

    PlayToResult(1, true);
    EXPECT_EQ(Gm().interAdCount, 3);
    EXPECT_FALSE(AdvertShown()) << "the third screen only loads it";
    LeaveResult(true);

    // Leaving a stage by its quit window shows no result screen and counts nothing.
    PlayStage(1);
    ASSERT_TRUE(h->UntilButton("MapBackButton", 2)) << h->error();
    Click("MapBackButton");
    Click("StageModalYesButton");
    ASSERT_TRUE(h->UntilScene("MapScene", 3)) << h->error();
    EXPECT_EQ(Gm().interAdCount, 3);

    PlayStage(12);
    ASSERT_TRUE(FightUntil("GameOverMapReturn"));
    EXPECT_EQ(Gm().interAdCount, 0);
    EXPECT_EQ(AdvertShown(), house()) << "the fourth screen shows the advert";
    if (house()) {
        EXPECT_FALSE(Active("AdCloseButton")) << "closable only after its countdown";
        ASSERT_TRUE(h->UntilButton("AdCloseButton", 3)) << h->error();
        Click("AdCloseButton");
        h->Frames(1);
        EXPECT_FALSE(AdvertShown());
    } else {
        h->Wait(2.5f);
        EXPECT_FALSE(h->FindButton("MovieAdButton1")) << "no video to offer";
    }
    LeaveResult(false);

    // The count starts again: the fifth screen shows nothing.
    PlayToResult(1, true);
    EXPECT_EQ(Gm().interAdCount, 1);
    EXPECT_FALSE(AdvertShown());
}

// OK stands beside the video offer, and in the middle of the clear screen when it is alone
// (no video, or the video watched).
TEST_P(AdsProviderFlowTest, ClearScreenCentresOkUnlessTheVideoStandsBesideIt) {
    auto rectOf = [&](const char* name) {
        return FindAny(name)->GetComponent<ui::RectTransform>()->CanvasRect();
    };
    auto centreX = [](const Rect& r) { return r.x + r.w / 2.f; };
    auto okOffCentre = [&] {
        auto* window = FindAny("GameClearOkButton")->transform.parent();
        return centreX(rectOf("GameClearOkButton")) -
               centreX(window->GetComponent<ui::RectTransform>()->CanvasRect());
    };
    Enter("MapScene");
    h->Wait(2.f);          // the first video loads
    Gm().movieAdCount = 3; // the fourth clear offers it
    PlayToResult(1, true);
    if (!house()) {
        EXPECT_FALSE(Active("MovieAdButton2"));
        EXPECT_NEAR(okOffCentre(), 0.f, 1.f);
        return;
    }
    ASSERT_TRUE(h->FindButton("MovieAdButton2")) << "the house video is ready by now";
    const Rect offer = rectOf("MovieAdButton2"), ok = rectOf("GameClearOkButton");
    EXPECT_GT(ok.x, offer.x + offer.w) << "OK right of the offer, apart from it";
    Click("MovieAdButton2");
    ASSERT_TRUE(h->UntilButton("AdRewardCloseButton", 8)) << h->error();
    Click("AdRewardCloseButton");
    h->Frames(2);
    EXPECT_FALSE(Active("MovieAdButton2"));
    EXPECT_NEAR(okOffCentre(), 0.f, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Providers, AdsProviderFlowTest, ::testing::Values("house", "none"));

// A rewarded video watched to the end on the game-over screen pays the bonus for the highest
// opened stage, capped, straight into the file.
TEST_F(AdsFlowTest, WatchedVideoOnTheGameOverScreenPaysIntoTheFile) {
    SaveData::SetInt(SaveKeys::MyCoin, 49800);
    Enter("MapScene");
    h->Wait(2.f); // the first video loads
    PlayToResult(12, false);
    const int coins = SaveData::GetInt(SaveKeys::MyCoin);
    ASSERT_TRUE(h->FindButton("MovieAdButton1")) << "the house video is ready by now";
    auto* amount = FindAny("MovieAdButton1")->FindChild("CoinText")->GetComponent<ui::Text>();
    EXPECT_EQ(amount->text(), "+" + std::to_string(GameMasterManager::MovieRewardCoinNum(12)));
    Click("MovieAdButton1");
    ASSERT_TRUE(h->UntilButton("AdSkipButton", 1)) << h->error();
    EXPECT_FALSE(Active("AdRewardCloseButton"));
    ASSERT_TRUE(h->UntilButton("AdRewardCloseButton", 7)) << h->error();
    Click("AdRewardCloseButton");
    h->Frames(2);
    EXPECT_FALSE(Active("MovieAdButton1"));
    EXPECT_EQ(SaveData::GetInt(SaveKeys::MyCoin), std::min(coins + 500, 50000));
    LeaveResult(false);
    ReloadFromFile();
    EXPECT_EQ(SaveData::GetInt(SaveKeys::MyCoin), 50000) << "capped";
}

} // namespace
} // namespace rw::test
