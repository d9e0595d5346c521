/*
 * Checks the shop that turns spent status points back into free ones for coins. Open seeds coins,
 * level, free points and four raised stats, then goes as far as the confirmation window, so each
 * test begins at the yes or no answer. One path resets the stats and writes the file at once; the
 * other two are refusals, for missing coins and for unspent points, which must leave coins and
 * stats alone.
 */
#include "shops_test_support.h"

namespace rw::test {
namespace {

class ResetShopTest : public ShopsTest {
protected:
    void Open(int coins, int level, int points) {
        EnterTown([&] {
            SaveData::SetInt(SaveKeys::MyCoin, coins);
            SaveData::SetInt(SaveKeys::PlayerLv, level);
            SaveData::SetInt(SaveKeys::StatusPoint, points);
            // All four stats start at values other than 5, so the reset to 5 shows on each of
            // them.
            SaveData::SetInt(SaveKeys::StatusStr, 20);
            SaveData::SetInt(SaveKeys::StatusVit, 9);
            SaveData::SetInt(SaveKeys::StatusAgi, 7);
            SaveData::SetInt(SaveKeys::StatusInt, 8);
        });
        m->ShowResetShopWindow();
        Click("ResetShopBuyButton");
        ASSERT_TRUE(Active("ResetShopResultWindow"));
        // Opening the shop and pressing buy make exactly one sound between them, and taking it
        // leaves the record empty for the answer.
        EXPECT_EQ(TakeSe(), std::vector<int>{1});
    }
};

struct ResetCase {
    int level, points;
};

class ResetDoneTest : public ResetShopTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetDoneTest, RefundsFivePointsPerLevelAndWritesTheFile) {
    const ResetCase c = GetParam();
    Open(10000, c.level, 0);
    Click("ResetShopResultYesButton");
    // Level 1 is the lower edge with 5 - 5 = 0 points back; level 12 gives 60 - 5 = 55.
    const int refund = 5 * c.level - 5;
    EXPECT_FALSE(Active("ResetShopResultWindow"));
    EXPECT_FALSE(m->isShowSubWindow);
    EXPECT_EQ(TakeSe(), std::vector<int>{12});
    EXPECT_EQ(m->coinValue, 0);
    EXPECT_EQ(m->statusUpBasePoint, refund);
    EXPECT_EQ(m->statusUpCanPoint, refund);
    for (int v : {m->statusStr, m->statusVit, m->statusAgi, m->statusInt})
        EXPECT_EQ(v, 5);
    EXPECT_EQ(TextOf("ResetShopWindowCoinText"), "0");
    EXPECT_EQ(m->menu.statusUpPointValueText->text(), std::to_string(refund));
    EXPECT_TRUE(m->menu.statusUpDoneButton->interactableSelf());
    ASSERT_TRUE(SaveFileExists());
    // Drops the store in memory, so the reads below prove what the file holds.
    ReloadFromFile();
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StatusPoint), refund);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StatusStr), 5);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StatusInt), 5);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::MyCoin), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ResetDoneTest, ::testing::Values(ResetCase{1, 0}, ResetCase{12, 0}));

TEST_F(ResetShopTest, ShortOfCoinsShowsOnlyTheCoinError) {
    // One coin short of the price of 10000. The 3 unspent points would be a reason to refuse as
    // well, yet only the coin error may show.
    Open(9999, 6, 3);
    Click("ResetShopResultYesButton");
    EXPECT_TRUE(Active("ResetShopResultError2"));
    EXPECT_FALSE(Active("ResetShopResultError1"));
    EXPECT_EQ(TakeSe(), std::vector<int>{4});
    EXPECT_TRUE(Active("ResetShopResultWindow"));
    EXPECT_EQ(m->coinValue, 9999);
    EXPECT_EQ(m->statusStr, 20);
    EXPECT_FALSE(SaveFileExists());
    // The shop cannot close under the confirmation; "no" closes the confirmation.
    Click("ResetShopCloseButton");
    EXPECT_TRUE(Active("ResetShopWindow"));
    Click("ResetShopResultNoButton");
    EXPECT_FALSE(Active("ResetShopResultWindow"));
    Click("ResetShopCloseButton");
    EXPECT_FALSE(Active("ResetShopWindow"));
    EXPECT_FALSE(m->isShowWindow);
}

TEST_F(ResetShopTest, UnspentPointsRefuseSilently) {
    // The coins cover the price here, which leaves the unspent points as the sole reason to
    // refuse.
    Open(20000, 6, 3);
    Click("ResetShopResultYesButton");
    EXPECT_TRUE(Active("ResetShopResultError1"));
    EXPECT_FALSE(Active("ResetShopResultError2"));
    EXPECT_TRUE(TakeSe().empty());
    EXPECT_EQ(m->coinValue, 20000);
    EXPECT_EQ(m->statusUpBasePoint, 3);
    // Opening the confirmation again starts without error lines.
    Click("ResetShopResultNoButton");
    Click("ResetShopBuyButton");
    EXPECT_FALSE(Active("ResetShopResultError1"));
}

} // namespace
} // namespace rw::test
