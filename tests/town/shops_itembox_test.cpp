/*
 * Seeds the saved box and inventory lists, enters the town and works the item box window through
 * its buttons. Open has to run first in a test, because entering the town is what sets the scene
 * manager pointer the checks read. The tests compare the visible cells, counter and cursor with
 * the manager's lists and flags, for an empty box, a full one, an item handed back and the close
 * button.
 */
#include "core/master/MasterData.h"
#include "town/itembox/ItemBoxWindow.h"

#include "shops_test_support.h"

namespace rw::test {
namespace {

class ItemBoxTest : public ShopsTest {
protected:
    void Open(int count, int inventory = 0) {
        EnterTown([&] {
            std::vector<ItemData> box, inv;
            // Ids cycle through 1 to 20: the first item gets 1, the twentieth 20 and the
            // twenty-first 1 again.
            for (int i = 0; i < count; ++i)
                box.push_back(Item(1 + i % 20));
            for (int i = 0; i < inventory; ++i)
                inv.push_back(Item(1 + i % 20));
            SaveData::SetList(SaveKeys::MyItemBox, box);
            SaveData::SetList(SaveKeys::MyInventory, inv);
        });
        m->ShowItemBoxWindow();
        ASSERT_TRUE(Active("ItemBoxWindow"));
    }
    static ItemData Item(int id) {
        ItemData d;
        d.itemId = id;
        // An id without a master row keeps the default rarity and type.
        if (const ItemRow* row = MasterData::Item(id)) d.itemRareLv = row->RareLv, d.itemType = row->Type;
        return d;
    }
    bool CellShown(int index) { return Active("itemboxitem" + std::to_string(index)); }
};

TEST_F(ItemBoxTest, EmptyBoxShowsNoCells) {
    Open(0);
    EXPECT_EQ(TextOf("ItemBoxCountText"), "0 / 64");
    for (int i = 0; i < 64; ++i)
        EXPECT_FALSE(CellShown(i)) << i;
}

TEST_F(ItemBoxTest, CursorFollowsTheGridPitch) {
    Open(64);
    EXPECT_EQ(TextOf("ItemBoxCountText"), "64 / 64");
    // Button names count from 1 but the selection from 0, so button 64 selects index 63.
    Click("ItemBoxItemButton64");
    EXPECT_EQ(m->itemBoxSelectIndex, 63);
    ui::RectTransform* cursor = m->shops.itemBoxWindow->itemBoxSelectCursorRect;
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor->gameObject()->activeSelf());
    EXPECT_EQ(cursor->anchoredPosition, (Vec2{300.f, -1658.f}));
    EXPECT_TRUE(Active("ItemInfoArea"));
    EXPECT_TRUE(Active("ItemInfoReturnButton"));
    EXPECT_FALSE(Active("ItemInfoMoveButton"));
}

TEST_F(ItemBoxTest, ReturningTheLastItemEmptiesTheBox) {
    Open(1, 3);
    Click("ItemBoxItemButton1");
    Click("ItemInfoReturnButton");
    Click("ItemInfoModalYesButton");
    EXPECT_EQ(TextOf("ItemBoxCountText"), "0 / 64");
    EXPECT_FALSE(CellShown(0));
    EXPECT_FALSE(Active("ItemInfoArea"));
    EXPECT_FALSE(m->shops.itemBoxWindow->itemBoxSelectCursorRect->gameObject()->activeSelf());
    // The inventory was seeded with ids 1, 2 and 3, so a fourth entry with id 1 at the back shows
    // the returned item was appended.
    ASSERT_EQ(m->inventoryList.size(), 4u);
    EXPECT_EQ(m->inventoryList.back().itemId, 1);
    EXPECT_TRUE(m->isDataSave);
}

TEST_F(ItemBoxTest, ClosingHidesTheDetailsAndReleasesTheLock) {
    Open(5);
    Click("ItemBoxItemButton3");
    ASSERT_TRUE(Active("ItemInfoArea"));
    TakeSe();
    Click("ItemBoxCloseButton");
    EXPECT_FALSE(Active("ItemBoxWindow"));
    EXPECT_FALSE(Active("ItemInfoArea"));
    EXPECT_FALSE(m->isShowWindow);
    EXPECT_FALSE(m->isTalkAfter);
    EXPECT_EQ(TakeSe(), std::vector<int>{0});
    // The detail area keeps serving the box until the menu opens again.
    EXPECT_EQ(m->itemInfoShowType, 2);
    Click("ShowMenuWindow");
    EXPECT_EQ(m->itemInfoShowType, 1);
}

} // namespace
} // namespace rw::test
