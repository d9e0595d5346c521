/*
 * Drives the collection book inside the town scene: the monster and item lists, their paging, the
 * name or question marks in a cell, and the percentage recorded. Scene tests store a
 * CollectionData while entering the town, open the window, then read widgets back by object name.
 * The page numbers live on the scene manager while the window draws from them, so a test that sets
 * a page itself has to call the matching update before reading cells.
 */
#include "core/master/MasterData.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "town/collection/CollectionWindow.h"

#include "shops_test_support.h"

#include <algorithm>
#include <cstdio>

namespace rw::test {
namespace {

class CollectionTest : public ShopsTest {
protected:
    // The record is stored by the callback passed to EnterTown. The closing TakeSe drops the
    // sounds made so far, so later sound checks see only the test's own clicks.
    void Open(const CollectionData& col) {
        EnterTown([&] { SaveData::SetClass(SaveKeys::MyCollection, col); });
        m->ShowCollectionWindow();
        ASSERT_TRUE(Active("CollectionWindow"));
        TakeSe();
    }
    static CollectionData Monsters(int count) {
        CollectionData c;
        for (int i = 1; i <= count; ++i)
            c.monsterList.push_back(i);
        return c;
    }
    // The text of cell i's named child (cells are found by their "collection..." names).
    std::string CellText(const std::string& cell, const std::string& child) {
        GameObject* c = FindAny(cell);
        GameObject* t = c ? c->FindChild(child) : nullptr;
        auto* text = t ? t->GetComponent<ui::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static std::string Padded(const char* prefix, int n) {
        char buf[32];
        // Pads to at least three digits: 12 after "ItemIcons/item" gives "ItemIcons/item012".
        std::snprintf(buf, sizeof buf, "%s%03d", prefix, n);
        return buf;
    }
};

TEST(CollectionPercent, TruncatesTowardZero) {
    struct Case {
        size_t recorded;
        int total, percent;
    };
    // 69 of 70 is 98.57 and gives 98, so a nearly full book does not read 100. A total of 0 gives
    // 0 instead of dividing by it.
    for (const Case& c : {Case{35, 70, 50}, Case{1, 70, 1}, Case{0, 70, 0}, Case{70, 70, 100},
                          Case{69, 70, 98}, Case{3, 0, 0}})
        EXPECT_EQ(CollectionWindow::Percent(c.recorded, c.total), c.percent) << c.recorded << "/" << c.total;
}

TEST_F(CollectionTest, MonsterPagesWrapAndShowNumbersAndNames) {
    Open(Monsters(3));
    EXPECT_EQ(TextOf("CollectionCountText"), Word("Word021") + ": 4%");
    EXPECT_EQ(CellText("collectionmonster0", "CollectionMonsterName"),
              "1." + GameMasterManager::GetLocalizeName("Enemy001"));
    EXPECT_EQ(CellText("collectionmonster3", "CollectionMonsterName"), "4.?????");
    EXPECT_EQ(CellText("collectionmonster3", "CollectionMonsterDropName4"), "?????");
    Click("CollectionCursor1"); // back from page 1 wraps to the last page
    // Pages count from 1 and hold ten numbers, so page 7 starts at (7 - 1) * 10 + 1 = 61.
    EXPECT_EQ(m->collectionMonsterPageIndex, 7);
    EXPECT_EQ(CellText("collectionmonster0", "CollectionMonsterName"), "61.?????");
    EXPECT_EQ(CellText("collectionmonster9", "CollectionMonsterName"), "70.?????");
    EXPECT_EQ(TextOf("CollectionPageText"), "7 / 7");
    Click("CollectionCursor2");
    EXPECT_EQ(m->collectionMonsterPageIndex, 1);
    EXPECT_EQ(TakeSe(), (std::vector<int>{0, 0}));
}

TEST_F(CollectionTest, RecordedMonsterListsItsDropsAndDashes) {
    // An enemy with two to four drop keys in the shipped table.
    int enemy = 0, keys = 0;
    for (int n = 1; n <= 70 && !enemy; ++n)
        if (const EnemyRow* row = MasterData::Enemy(n)) {
            // Keys are separated by commas, so "a,b" counts as 2. An empty string would count as
            // 1, hence the separate check. Fewer than 4 keys leaves at least one slot for the
            // dashes.
            const int k = 1 + int(std::count(row->DropItems.begin(), row->DropItems.end(), ','));
            if (!row->DropItems.empty() && k >= 2 && k < 4) enemy = n, keys = k;
        }
    ASSERT_NE(enemy, 0) << "no enemy with two or three drops";
    CollectionData col;
    col.monsterList = {enemy};
    Open(col);
    // Setting the page by hand needs the update call after it. Enemy 23 would be on page 22 / 10 +
    // 1 = 3, in cell 22 % 10 = 2.
    m->collectionMonsterPageIndex = (enemy - 1) / 10 + 1;
    m->shops.collectionWindow->UpdateCollectionMonster();
    const std::string cell = "collectionmonster" + std::to_string((enemy - 1) % 10);
    const std::string first =
        MasterData::Enemy(enemy)->DropItems.substr(0, MasterData::Enemy(enemy)->DropItems.find(','));
    EXPECT_EQ(CellText(cell, "CollectionMonsterDropName1"),
              Word("Word028") + GameMasterManager::GetLocalizeName(first));
    for (int j = keys + 1; j <= 4; ++j)
        EXPECT_EQ(CellText(cell, "CollectionMonsterDropName" + std::to_string(j)), "-----");
}

TEST_F(CollectionTest, ItemBookShowsIconsUnknownEntriesAndTheLastPage) {
    CollectionData col;
    col.monsterList = {1, 2};
    col.itemList = {12};
    Open(col);
    Click("CollectionItemChange");
    EXPECT_EQ(m->shops.collectionWindow->collectionType, 1);
    EXPECT_FALSE(Active("CollectionContainer1"));
    EXPECT_TRUE(Active("CollectionContainer2"));
    EXPECT_EQ(TextOf("CollectionWindowTitle"), Word("Word019"));
    const int items = MasterData::ItemCount();
    // One item is recorded; the two monsters must not count here.
    EXPECT_EQ(TextOf("CollectionCountText"),
              Word("Word021") + ": " + std::to_string(CollectionWindow::Percent(1, items)) + "%");
    // Pressing the list already on show does nothing.
    TakeSe();
    Click("CollectionItemChange");
    EXPECT_TRUE(TakeSe().empty());

    Click("CollectionCursor2"); // page 2 holds 11..20
    auto image = [&](int i) {
        return FindAny("collectionitem" + std::to_string(i))
            ->FindChild("CollectionItemImage")
            ->GetComponent<ui::Image>();
    };
    EXPECT_EQ(image(1)->sprite.texture, Resources::GetSprite(Padded("ItemIcons/item", 12)).texture);
    EXPECT_EQ(CellText("collectionitem1", "CollectionItemName"),
              "12." + GameMasterManager::GetLocalizeName(MasterData::Item(12)->ItemName));
    EXPECT_EQ(image(0)->sprite.texture, Resources::GetSprite("ItemIcons/itemnone").texture);
    EXPECT_EQ(CellText("collectionitem0", "CollectionItemName"), "11.?????");

    // The last page shows the numbers up to the table's size and hides the rest.
    m->collectionItemPageIndex = 10;
    m->shops.collectionWindow->UpdateCollectionItem();
    // On page 10 cell i stands for number 91 + i: with 95 items, cells 0 to 4 would show and 5 to
    // 9 would hide.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Active("collectionitem" + std::to_string(i)), 91 + i <= items) << i;

    // The monster list kept its page and its percentage comes back.
    Click("CollectionMonsterChange");
    // 2 of 70 is 2.86, cut to 2.
    EXPECT_EQ(TextOf("CollectionCountText"), Word("Word021") + ": 2%");
    EXPECT_EQ(TextOf("CollectionWindowTitle"), Word("Word018"));
    Click("CollectionCloseButton");
    EXPECT_FALSE(Active("CollectionWindow"));
    EXPECT_FALSE(m->isShowWindow);
}

} // namespace
} // namespace rw::test
