/*
 * Drives the shop that sells the two recovery items. Each test seeds coins and stock before the
 * town loads, opens the window and presses the decrease, increase, max and buy buttons. The table
 * of cases checks the wished quantity, the stock, the coins and their texts together, while the
 * single tests cover saving, reopening and item numbers the handlers ignore.
 */
#include "town/shop/ShopWindow.h"

#include "shops_test_support.h"

namespace rw::test {
namespace {

class ProvisionsShopTest : public ShopsTest {
protected:
    void Open(int coins, int owned1, int owned2) {
        EnterTown([&] {
            SaveData::SetInt(SaveKeys::MyCoin, coins);
            SaveData::SetInt(SaveKeys::RecoveryItem1, owned1);
            SaveData::SetInt(SaveKeys::RecoveryItem2, owned2);
        });
        m->ShowShopWindow();
        ASSERT_TRUE(Active("ShopWindow"));
        // Discards the sounds made on the way in, so later checks hear just the test's own
        // presses.
        TakeSe();
    }
    // Button "ShopBuyButton1" etc. for recovery item n (1 or 2).
    void Press(const std::string& what, int n) { Click("Shop" + what + "Button" + std::to_string(n)); }
};

struct BuyCase {
    const char* name;
    int coins, owned1, owned2;
    int item;                       // 1 or 2
    std::vector<std::string> steps; // Dec, Inc, Max before buying
    bool buy;
    int ownedAfter, coinsAfter, wantedAfter;
    // Only the final sound is compared, as the steps before it may play their own.
    int lastSe;
    bool buyLooksOff; // after: the stock is full or the coins do not cover the wish
};

class ProvisionsBuyTest : public ProvisionsShopTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ProvisionsBuyTest, QuantitiesLimitsAndCoins) {
    const BuyCase& c = GetParam();
    Open(c.coins, c.owned1, c.owned2);
    for (const std::string& s : c.steps)
        Press(s, c.item);
    if (c.buy) Press("Buy", c.item);
    const int owned = c.item == 1 ? m->recoveryItemCount1 : m->recoveryItemCount2;
    const int wanted = c.item == 1 ? m->shopWantBuyCount1 : m->shopWantBuyCount2;
    // In TwoCheapOnes the wish starts at 1 and one increase makes it 2, costing 2 * 100 = 200 of
    // 250 coins. The 50 left no longer cover the kept wish of 2, so the button looks off
    // afterwards.
    const int price = c.item == 1 ? 100 : 300;
    EXPECT_EQ(owned, c.ownedAfter);
    EXPECT_EQ(m->coinValue, c.coinsAfter);
    EXPECT_EQ(wanted, c.wantedAfter);
    const std::string n = std::to_string(c.item);
    EXPECT_EQ(TextOf("ShopItemNumText" + n), Word("Word020") + ": " + std::to_string(c.ownedAfter));
    EXPECT_EQ(TextOf("ShopBuyCountText" + n), std::to_string(c.wantedAfter));
    EXPECT_EQ(TextOf("ShopTotalCoinText" + n), std::to_string(price * c.wantedAfter));
    EXPECT_EQ(TextOf("ShopWindowCoinText"), std::to_string(c.coinsAfter));
    const std::vector<int> played = TakeSe();
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // played.
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back(), c.lastSe);
    EXPECT_EQ(ButtonNamed("ShopBuyButton" + n)->looksDisabled, c.buyLooksOff);
}

// The stock is capped at 10 and the wish stays between 1 and the room left: with 7 owned, max
// gives 3. A purchase keeps the wish while it still fits, so 4 owned plus 3 leaves room for 3
// more. Filling the last place puts it back to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProvisionsBuyTest,
    ::testing::Values(
        BuyCase{"FullStockRefused", 5000, 10, 0, 1, {"Inc", "Max"}, true, 10, 5000, 1, 4, true},
        BuyCase{"MaxFillsTheRoom", 5000, 7, 0, 1, {"Max"}, false, 7, 5000, 3, 0, false},
        BuyCase{"MaxFillsTheRoomSp", 5000, 0, 7, 2, {"Max"}, false, 7, 5000, 3, 0, false},
        BuyCase{"LastOneResetsTheWish", 5000, 9, 0, 1, {}, true, 10, 4900, 1, 1, true},
        BuyCase{"WishKeptWhileRoomRemains", 5000, 4, 0, 1, {"Inc", "Inc"}, true, 7, 4700, 3, 1, false},
        BuyCase{"TooFewCoins", 250, 0, 0, 2, {}, true, 0, 250, 1, 4, true},
        BuyCase{"TwoCheapOnes", 250, 0, 0, 1, {"Inc"}, true, 2, 50, 2, 1, true},
        BuyCase{"IncreaseStopsAtTheRoom", 5000, 8, 0, 1, {"Inc", "Inc", "Inc"}, false, 8, 5000, 2, 0, false},
        BuyCase{"DecreaseStopsAtOne", 5000, 0, 0, 1, {"Dec"}, false, 0, 5000, 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProvisionsShopTest, PurchaseGoesIntoTheStoreAndMarksTheSave) {
    Open(1000, 2, 3);
    // The flag must start clear, or the later check would not prove that the purchase set it.
    ASSERT_FALSE(m->isDataSave);
    Press("Inc", 2);
    Press("Buy", 2);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::RecoveryItem2), 5);
    // Two items at 300 each take 600 of the 1000 coins.
    EXPECT_EQ(SaveData::GetInt(SaveKeys::MyCoin), 400);
    EXPECT_EQ(TextOf("RecoveryItemText2"), "5"); // the inventory's counter
    EXPECT_TRUE(m->isDataSave);
    EXPECT_FALSE(SaveFileExists()); // written when the town is left
    Click("MapMoveButton");
    EXPECT_TRUE(SaveFileExists());
}

TEST_F(ProvisionsShopTest, WishesLastWhileTheSceneLivesAndCloseReleasesTheLock) {
    Open(5000, 0, 0);
    Press("Max", 1);
    Click("ShopWindowCloseButton");
    EXPECT_FALSE(Active("ShopWindow"));
    EXPECT_FALSE(m->isShowWindow);
    EXPECT_FALSE(m->isTalkAfter);
    EXPECT_EQ(TakeSe().back(), 0);
    // Reopens through the manager rather than Open, which would seed and enter the town again and
    // so lose the scene that holds the wishes.
    m->ShowShopWindow();
    EXPECT_EQ(m->shopWantBuyCount1, 10);
    EXPECT_EQ(TextOf("ShopTotalCoinText1"), "1000");
}

TEST_F(ProvisionsShopTest, OtherNumbersChangeNothing) {
    Open(5000, 0, 0);
    m->shops.shopWindow->OnShopIncButton(2);
    m->shops.shopWindow->OnShopBuyButton(-1);
    EXPECT_EQ(m->shopWantBuyCount1, 1);
    EXPECT_EQ(m->shopWantBuyCount2, 1);
    EXPECT_EQ(m->coinValue, 5000);
    // A single 0 also means the ignored purchase played nothing.
    EXPECT_EQ(TakeSe(), std::vector<int>{0}); // the increase handler still plays its sound
}

} // namespace
} // namespace rw::test
