/*
 * Tests the shop that sells rumors, each of which offers a quest. Buying takes the coins
 * immediately and opens a result window; accepting there replaces the held quest and writes the
 * file, while declining keeps the old quest and gives no coins back. The tests follow that path
 * through the buttons and compare three places: the manager's fields, the save store and the file
 * after a reload. Others cover how the rumor level opens rows and pages, and the view of a quest
 * already held.
 */
#include "town/rumor/RumorShopWindow.h"

#include "shops_test_support.h"

namespace rw::test {
namespace {

class RumorShopTest : public ShopsTest {
protected:
    // The held quest is read while the town is being entered, inside this call, so a pointer to a
    // local variable is enough. With null no quest is stored.
    void Open(int coins, int rumorLv = 1, const QuestData* held = nullptr) {
        EnterTown([&] {
            SaveData::SetInt(SaveKeys::MyCoin, coins);
            SaveData::SetInt(SaveKeys::RumorLv, rumorLv);
            if (held) SaveData::SetClass(SaveKeys::QuestDataKey, *held);
        });
        m->ShowRumorShopWindow();
        ASSERT_TRUE(Active("RumorShopWindow"));
        TakeSe();
    }
    RumorShopWindow& Shop() { return *m->shops.rumorShopWindow; }
    // Reads the save store rather than the manager's copy, so a test can check that both agree.
    static QuestData StoredQuest() {
        return SaveData::GetClass<QuestData>(SaveKeys::QuestDataKey, QuestData{});
    }
};

TEST_F(RumorShopTest, TooFewCoinsPlaysCancelAndOpensNothing) {
    // The cheapest rumor costs 500, so this is one coin short.
    Open(499);
    Click("RumorShopBuyButton1");
    EXPECT_EQ(TakeSe(), std::vector<int>{4});
    EXPECT_EQ(m->coinValue, 499);
    EXPECT_FALSE(Active("RumorResultWindow"));
    EXPECT_FALSE(m->isShowSubWindow);
    EXPECT_FALSE(m->isDataSave);
}

// A buy button the coins do not cover looks off on every page and after a purchase; its press
// is still refused with the cancel sound.
TEST_F(RumorShopTest, BuyButtonsLookOffWhenTheCoinsFallShort) {
    Open(600, 4);
    auto looksOff = [&](int row) {
        return ButtonNamed("RumorShopBuyButton" + std::to_string(row))->looksDisabled;
    };
    // Takes the price from the text on screen, so the result depends on the page shown at the time
    // of the call.
    auto price = [&](int row) { return std::stoi(TextOf("RumorShopPriceText" + std::to_string(row))); };
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(looksOff(r), price(r) > 600) << "row " << r;
    EXPECT_FALSE(looksOff(1));
    EXPECT_TRUE(looksOff(3));
    Click("RumorShopBuyButton1");
    Click("RumorResultNoButton");
    // With 600 coins and a price of 500, 100 are left. This has to be compared before the page
    // changes, because row 1 then shows another price.
    ASSERT_EQ(m->coinValue, 600 - price(1));
    EXPECT_TRUE(looksOff(1)) << "what is left no longer pays for it";
    Click("RumorShopPageButton2");
    EXPECT_TRUE(looksOff(1));
    // Clears the sounds of the purchase and the page change, leaving just the refused press to
    // check.
    TakeSe();
    Click("RumorShopBuyButton1");
    EXPECT_EQ(TakeSe(), std::vector<int>{4});
}

TEST_F(RumorShopTest, AcceptingStoresTheQuestAndWritesTheFileAtOnce) {
    Open(500);
    EXPECT_FALSE(Active("RumorInfoButton")); // no quest held yet
    Click("RumorShopBuyButton1");
    EXPECT_EQ(m->coinValue, 0);
    EXPECT_TRUE(m->isDataSave);
    ASSERT_TRUE(Active("RumorResultWindow"));
    EXPECT_TRUE(Active("RumorResultYesButton"));
    EXPECT_FALSE(Active("RumorResultCloseButton"));
    // Grade 1 always draws quest map 1 with three areas.
    EXPECT_EQ(TextOf("RumorResultTitle"), GameMasterManager::GetQuestMapName(1));
    EXPECT_EQ(TextOf("RumorResultWave"), "3");
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(Active("RumorResultLvIcon" + std::to_string(i)), i <= GameMasterManager::GetQuestLv(1))
            << i;
    // The shop stays open under the result window.
    Click("RumorShopCloseButton");
    EXPECT_TRUE(Active("RumorShopWindow"));
    // The coins are already gone in memory, but nothing reaches the file until the quest is
    // accepted.
    EXPECT_FALSE(SaveFileExists());

    Click("RumorResultYesButton");
    EXPECT_FALSE(Active("RumorResultWindow"));
    EXPECT_TRUE(Active("RumorInfoButton"));
    EXPECT_EQ(m->questData.questNo, 1);
    ASSERT_TRUE(SaveFileExists());
    ReloadFromFile();
    EXPECT_EQ(StoredQuest().questNo, 1);
    EXPECT_EQ(StoredQuest().questWave, 3);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::MyCoin), 0);
}

TEST_F(RumorShopTest, DecliningKeepsTheHeldQuestAndThePrice) {
    QuestData held;
    held.questNo = 4;
    held.questWave = 5;
    held.questBossNo = 2;
    Open(3000, 2, &held);
    Click("RumorShopBuyButton2");
    // The second rumor costs 2500, and these coins stay spent after the quest is declined.
    EXPECT_EQ(m->coinValue, 500);
    Click("RumorResultNoButton");
    EXPECT_FALSE(Active("RumorResultWindow"));
    EXPECT_FALSE(m->isShowSubWindow);
    EXPECT_EQ(m->questData, held);
    EXPECT_EQ(StoredQuest(), held);
    EXPECT_EQ(m->coinValue, 500);
    EXPECT_FALSE(SaveFileExists());
    // Leaving writes the reduced coins: the purchase marked the save.
    Click("MapMoveButton");
    // Without the reload the checks below would read the store in memory and pass even if the file
    // were out of date.
    ReloadFromFile();
    EXPECT_EQ(SaveData::GetInt(SaveKeys::MyCoin), 500);
    EXPECT_EQ(StoredQuest(), held);
}

TEST_F(RumorShopTest, InfoShowsTheHeldQuestWithCloseOnly) {
    QuestData held;
    held.questNo = 2;
    held.questWave = 4;
    held.questBossNo = 2;
    // No coins are needed to look at a held quest. The result window serves here too, with the
    // close button in place of yes and without its comment.
    Open(0, 1, &held);
    Click("RumorInfoButton");
    EXPECT_TRUE(Active("RumorResultCloseButton"));
    EXPECT_FALSE(Active("RumorResultYesButton"));
    EXPECT_FALSE(Active("RumorResultComment"));
    EXPECT_EQ(TextOf("RumorResultBossName"), GameMasterManager::GetQuestBossName(2, 2));
    EXPECT_EQ(TextOf("RumorResultWave"), "4");
    Click("RumorResultCloseButton");
    EXPECT_FALSE(Active("RumorResultWindow"));
    EXPECT_EQ(m->questData, held);
    Click("RumorShopCloseButton");
    EXPECT_FALSE(Active("RumorShopWindow"));
    EXPECT_FALSE(m->isShowWindow);
}

struct LvCase {
    int rumorLv;
    bool row2, row3, pages;
};

class RumorLvTest : public RumorShopTest, public ::testing::WithParamInterface<LvCase> {};

TEST_P(RumorLvTest, TheLevelGatesRowsAndThePageButtons) {
    const LvCase& c = GetParam();
    Open(0, c.rumorLv);
    EXPECT_TRUE(Active("RumorShopRow1"));
    EXPECT_EQ(Active("RumorShopRow2"), c.row2);
    EXPECT_EQ(Active("RumorShopRow3"), c.row3);
    EXPECT_EQ(Active("RumorShopPageButton2"), c.pages);
    // Row 3 is hidden at levels 1 and 2, but its price and level texts must be filled in all the
    // same.
    EXPECT_EQ(TextOf("RumorShopPriceText3"), "4000");
    EXPECT_EQ(TextOf("RumorShopLvText3"), Word("Word027") + " 3");
}

// Levels 2 and 3 each add a row, and level 4 adds the page buttons.
INSTANTIATE_TEST_SUITE_P(Levels, RumorLvTest,
                         ::testing::Values(LvCase{1, false, false, false}, LvCase{2, true, false, false},
                                           LvCase{3, true, true, false}, LvCase{4, true, true, true}));

TEST_F(RumorShopTest, PageTwoSellsGradeFour) {
    // The grade 4 rumor costs 6500, which leaves 500 of the 7000 coins.
    Open(7000, 4);
    Click("RumorShopPageButton2");
    EXPECT_EQ(m->rumorShopPageIndex, 2);
    EXPECT_FALSE(Active("RumorShopRow2"));
    EXPECT_FALSE(Active("RumorShopRow3"));
    EXPECT_EQ(TextOf("RumorShopPriceText1"), "6500");
    EXPECT_EQ(TextOf("RumorShopLvText1"), Word("Word027") + " 4");
    Click("RumorShopBuyButton1");
    EXPECT_EQ(m->coinValue, 500);
    // The pending offer is empty when no purchase went through, so it is tested before being
    // dereferenced.
    ASSERT_TRUE(Shop().questBuyData);
    EXPECT_EQ(Shop().questBuyData->questNo, 5);
    Click("RumorResultNoButton");
    // Back on page 1 the three grades return; the page lasts while the scene lives.
    Click("RumorShopPageButton1");
    EXPECT_TRUE(Active("RumorShopRow3"));
    EXPECT_EQ(TextOf("RumorShopPriceText1"), "500");
}

} // namespace
} // namespace rw::test
