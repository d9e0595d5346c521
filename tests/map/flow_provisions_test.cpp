#include "flow_support.h"
#include "stage/scene/StageSceneManager.h"

namespace rw::test {
namespace {

// Potions bought at the provisions shop travel into the stage, where one is drunk when the
// hero is hurt; what is left is in the file after the run and back in the town.
TEST_F(FlowTest, PotionsBoughtInTownAreDrunkInTheStageAndTheRestComesBack) {
    SeedHero(10, 25, 15, 5, 5);
    SaveData::SetList<ItemData>(SaveKeys::MyInventory, {});
    SaveData::SetInt(SaveKeys::MyCoin, 1000);
    SaveData::SetInt(SaveKeys::StageMaxNo, 6);
    SaveData::SetInt(SaveKeys::LastStageNo, 6);
    Enter("HomeScene");

    TalkTo(1, "Left", "ShopWindow");
    Click("ShopIncButton1");
    Click("ShopIncButton1");
    EXPECT_EQ(TextOf("ShopBuyCountText1"), "3");
    Click("ShopBuyButton1");
    h->Key("Escape");
    EXPECT_FALSE(Active("ShopWindow"));
    auto* town = Find<HomeSceneManager>();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->recoveryItemCount1, 3);
    const int coinsAfterShop = town->coinValue;
    EXPECT_LT(coinsAfterShop, 1000);

    StartFromMap(false);
    {
        // Leaving the town after the purchase wrote it.
        ReloadFromFile();
        EXPECT_EQ(SaveData::GetInt(SaveKeys::RecoveryItem1), 3);
        EXPECT_EQ(SaveData::GetInt(SaveKeys::MyCoin), coinsAfterShop);
    }
    // Each area is a new scene: the controller is looked up afresh.
    auto stage = [] { return StageSceneManager::Find(); };
    auto count = [&] {
        return FindAny("UseRecoveryItem1")->FindChild("Count")->GetComponent<ui::Text>()->text();
    };
    ASSERT_NE(stage(), nullptr);
    EXPECT_EQ(count(), "3");
    ASSERT_TRUE(FightUntil([&] { return stage() && stage()->playerHp < stage()->playerMaxHp / 2; }, 200))
        << "the hero was never hurt";
    const int hurt = stage()->playerHp;
    h->Key("Q");
    EXPECT_GT(stage()->playerHp, hurt);
    EXPECT_EQ(stage()->recoveryItemCount1, 2);
    EXPECT_EQ(count(), "2");

    // Stage 6 is too much for him still; he falls later in the run.
    ASSERT_TRUE(FightUntil("GameOverTownReturn"));
    const int left = stage()->recoveryItemCount1;
    EXPECT_LE(left, 2);
    ReloadFromFile();
    EXPECT_EQ(SaveData::GetInt(SaveKeys::RecoveryItem1), left);
    Click("GameOverTownReturn");
    ASSERT_TRUE(h->UntilScene("HomeScene", 3)) << h->error();
    town = Find<HomeSceneManager>();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->recoveryItemCount1, left);
}

} // namespace
} // namespace rw::test
