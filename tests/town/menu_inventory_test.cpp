/*
 * Fills the stored inventory, opens the menu and checks the cells, markers and buttons that follow
 * from it. An item carries an equip number, which is its type when worn and 9 when not, and a lock
 * value of 0 or 1. Equipping and locking go into the save data at once and raise the flag for the
 * file; sorting changes just the live list. Cells lie four to a row, 100 apart across and 110
 * down, which gives the marker positions expected here.
 */
#include "menu_test_support.h"

namespace rw::test {
namespace {

using MenuInventoryTest = MenuTest;

TEST_F(MenuInventoryTest, EmptyInventoryShowsNothing) {
    OpenMenu();
    EXPECT_EQ(TextOf("InventoryCountText"), "0 / 32");
    EXPECT_FALSE(Active("inventoryitem0"));
    for (const char* marker : {"EquipImage1", "EquipImage2", "EquipImage3", "SelectImage"})
        EXPECT_FALSE(Active(marker)) << marker;
}

// The second item is unworn (9) and locked (1), so the padlock shows on cell 1 and not on cell 0.
// Cells are numbered from 0, so three items fill cells 0 to 2 and cell 3 stays hidden.
TEST_F(MenuInventoryTest, CellsShowIconsPadlocksAndTheRecoveryCounters) {
    SaveData::SetList(SaveKeys::MyInventory,
                      std::vector<ItemData>{Item(OfType(1)), Item(OfType(2), 9, 1), Item(OfType(3))});
    SaveData::SetInt(SaveKeys::RecoveryItem1, 3);
    SaveData::SetInt(SaveKeys::RecoveryItem2, 10);
    OpenMenu();
    EXPECT_EQ(TextOf("InventoryCountText"), "3 / 32");
    EXPECT_TRUE(Active("inventoryitem2"));
    EXPECT_FALSE(Active("inventoryitem3"));
    EXPECT_FALSE(LockShown(0));
    EXPECT_TRUE(LockShown(1));
    EXPECT_EQ(TextOf("RecoveryItemText1"), "3");
    EXPECT_EQ(TextOf("RecoveryItemText2"), "10");
}

TEST_F(MenuInventoryTest, EquippingASecondWeaponSwapsTheSlot) {
    std::vector<ItemData> inv;
    for (int i = 0; i < 4; ++i)
        inv.push_back(Item(OfType(2, i)));
    inv[0].equipNo = 2;
    inv.push_back(Item(OfType(1, 0), 1)); // index 4, equipped weapon
    inv.push_back(Item(OfType(1, 1)));    // index 5
    SaveData::SetList(SaveKeys::MyInventory, inv);
    HomeSceneManager& m = OpenMenu();
    // Index 4 is column 0 of the second row: x stays at -24 and y is 41 - 110 = -69.
    EXPECT_EQ(AnchoredPos("EquipImage1"), (Vec2{-24 + 0, 41 - 110}));
    ChooseCell(5);
    // The cursor has its own offset from the cell. Index 5 is column 1, row 1, so the cursor is at
    // (100, -118) while the equip marker for the same cell is at (76, -69).
    EXPECT_EQ(AnchoredPos("SelectImage"), (Vec2{100, -118}));
    ASSERT_TRUE(Interactable("ItemInfoEquipButton"));
    Click("ItemInfoEquipButton");
    const auto stored = Stored(SaveKeys::MyInventory);
    ASSERT_EQ(stored.size(), 6u);
    // The weapon worn before is given 9 in the same step, so that no two items hold slot 1.
    EXPECT_EQ(stored[4].equipNo, 9);
    EXPECT_EQ(stored[5].equipNo, 1);
    EXPECT_EQ(stored[0].equipNo, 2); // armour untouched
    EXPECT_TRUE(m.isDataSave);
    EXPECT_EQ(AnchoredPos("EquipImage1"), (Vec2{76, -69}));
    EXPECT_EQ(AnchoredPos("EquipImage2"), (Vec2{-24, 41}));
    EXPECT_FALSE(Active("EquipImage3"));
    // The new weapon is equipped now: no equip, sell or move; the detail stays open.
    EXPECT_FALSE(Interactable("ItemInfoEquipButton"));
    EXPECT_FALSE(Interactable("ItemInfoSellButton"));
    EXPECT_TRUE(Active("ItemInfoArea"));
    EXPECT_EQ(TextOf("StatusEquipText1"), "[+] " + GameMasterManager::GetLocalizeName(OfType(1, 1).ItemName));
}

// Selling and moving need an item that is neither locked nor worn. Item 0 tests the lock alone,
// and item 1, worn as armour, tests the equipped state alone.
TEST_F(MenuInventoryTest, LockBlocksSellingAndMoving) {
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{Item(OfType(1)), Item(OfType(2), 2)});
    HomeSceneManager& m = OpenMenu();
    ChooseCell(0);
    EXPECT_TRUE(Interactable("ItemInfoSellButton"));
    EXPECT_TRUE(Interactable("ItemInfoMoveButton"));
    Click("ItemInfoLockButton");
    EXPECT_FALSE(Interactable("ItemInfoSellButton"));
    EXPECT_FALSE(Interactable("ItemInfoMoveButton"));
    EXPECT_TRUE(Interactable("ItemInfoEquipButton")); // equipping ignores the lock
    EXPECT_TRUE(LockShown(0));
    EXPECT_EQ(Stored(SaveKeys::MyInventory)[0].lockType, 1);
    EXPECT_TRUE(m.isDataSave);
    // Choosing the locked item again keeps sell and move off; unlocking turns them on.
    ChooseCell(0);
    EXPECT_FALSE(Interactable("ItemInfoSellButton"));
    Click("ItemInfoLockButton");
    EXPECT_TRUE(Interactable("ItemInfoSellButton"));
    EXPECT_TRUE(Interactable("ItemInfoMoveButton"));
    // An equipped item keeps them off whether locked or not.
    ChooseCell(1);
    EXPECT_FALSE(Interactable("ItemInfoSellButton"));
    // Two clicks lock and unlock the item again, so the buttons that remain off are held by the
    // equipped state and not by the lock.
    Click("ItemInfoLockButton");
    Click("ItemInfoLockButton");
    EXPECT_FALSE(Interactable("ItemInfoSellButton"));
    EXPECT_FALSE(Interactable("ItemInfoMoveButton"));
}

TEST_F(MenuInventoryTest, SortingByRarityMovesTheMarkersWithTheItems) {
    const ItemRow& best = Row([](const ItemRow& r) { return r.RareLv == 7; });
    const ItemRow& low = Row([](const ItemRow& r) { return r.RareLv == 1 && r.Type == 2; });
    const ItemRow& mid = Row([](const ItemRow& r) { return r.RareLv == 3 && r.Type == 1; });
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{Item(low, 2), Item(mid), Item(best)});
    HomeSceneManager& m = OpenMenu();
    ChooseCell(1);
    Click("SortButton2");
    EXPECT_EQ(m.inventoryList.front().itemRareLv, 7);
    EXPECT_EQ(m.inventoryList.back().itemId, low.No);
    // The worn armour goes from index 0 to index 2, so its marker moves two columns to the right,
    // to x = 176. The selection is dropped, since its index would now point at another item.
    EXPECT_EQ(AnchoredPos("EquipImage2"), (Vec2{-24 + 200, 41}));
    EXPECT_FALSE(Active("SelectImage"));
    EXPECT_FALSE(Active("ItemInfoArea"));
    // The order is not stored by itself.
    EXPECT_EQ(Stored(SaveKeys::MyInventory).front().itemId, low.No);
    Click("SortButton1");
    // The other button sorts by type, with weapons (1) in front of armour (2).
    EXPECT_EQ(m.inventoryList.front().itemType, 1);
    EXPECT_EQ(m.inventoryList.back().itemType, 2);
}

TEST_F(MenuInventoryTest, TabSwitchAndMenuCloseHideTheDetailAndCursor) {
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{Item(OfType(1))});
    OpenMenu();
    ChooseCell(0);
    ASSERT_TRUE(Active("ItemInfoArea"));
    Click("ShowStatusWindow");
    EXPECT_FALSE(Active("ItemInfoArea"));
    EXPECT_FALSE(Active("SelectImage"));
    Click("ShowInventoryWindow");
    ChooseCell(0);
    Click("HideMenuWindow");
    EXPECT_FALSE(Active("ItemInfoArea"));
    // Reopening the menu shows the inventory without the earlier selection.
    Click("ShowMenuWindow");
    EXPECT_FALSE(Active("SelectImage"));
}

} // namespace
} // namespace rw::test
