/*
 * Checks the item detail area and the actions behind its buttons: selling, selling all, and moving
 * to and from the item box. An action opens a confirmation; yes either carries it out, storing the
 * new lists and coins, or refuses it and leaves the window open with nothing changed. Two limits
 * shape the results: coins stop at 50000, and the lists hold 32 items in the inventory and 64 in
 * the box. Some tests call the text builders directly with rows made by hand, where the item table
 * would not give the needed case.
 */
#include "menu_test_support.h"
#include "town/iteminfo/ItemInfoText.h"
#include "town/iteminfo/ItemSale.h"

namespace rw::test {
namespace {

using MenuItemInfoTest = MenuTest;

// Two of the three option fields are set, and the third stays 0, so it must add no line. Option
// keys are padded to three digits: 7 reads Option007.
TEST_F(MenuItemInfoTest, DetailOfAWeaponWithOptions) {
    const ItemRow& weapon = Row([](const ItemRow& r) { return r.Type == 1 && r.RareLv == 4; });
    ItemData item = Item(weapon);
    item.exOption1 = 7;
    item.exOption2 = 12;
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{item});
    OpenMenu();
    ChooseCell(0);
    ASSERT_TRUE(Active("ItemInfoArea"));
    EXPECT_EQ(TextOf("ItemInfoTitle"),
              "<color=orange>" + GameMasterManager::GetLocalizeName(weapon.ItemName) + "</color>");
    EXPECT_EQ(TextOf("ItemInfoStatusText"), Word("Word008") + ": " + std::to_string(weapon.MinAtk) + " - " +
                                                std::to_string(weapon.MaxAtk) + "\n\n<color=lime>+" +
                                                Word("Option007") + "\n+" + Word("Option012") + "</color>");
    // A rarity of 4 lights stars 1 to 4 and leaves 5 to 7 hidden.
    for (int star = 1; star <= 7; ++star)
        EXPECT_EQ(Active("ItemInfoRareLvIcon" + std::to_string(star)), star <= 4) << star;
    const std::array<int, 3> skills = ItemInfoText::SkillRows(weapon);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // A row number of 0 means no skill. The pointer is then null, the text object must be
        // hidden, and the loop goes on to the next row without reading its texts.
        const SkillRow* skill = skills[size_t(i)] > 0 ? MasterData::Skill(skills[size_t(i)]) : nullptr;
        ASSERT_EQ(Active("ItemInfoSkillText" + n), skill != nullptr) << n;
        if (!skill) continue;
        EXPECT_EQ(TextOf("ItemInfoSkillText" + n),
                  "<color=cyan>" + GameMasterManager::GetLocalizeName(skill->SkillName) + "</color>\n" +
                      Word(skill->SkillDescription) + "\n" + Word("Word010") + ": " +
                      ItemInfoText::FormatNumber(skill->CoolTime) + "\n" + Word("Word011") + ": " +
                      std::to_string(skill->Cost));
    }
    // Without this check the loop above would also pass for a weapon with no skills at all.
    EXPECT_TRUE(Active("ItemInfoSkillText1")) << "the chosen weapon should carry a skill";
}

// The line depends on the type: armour shows its defence, and an accessory shows the text of its
// built-in option. Added options follow after a blank line, and option 0 or rarity 0 gives an
// empty string.
TEST_F(MenuItemInfoTest, StatisticTextsByType) {
    ItemRow armour;
    armour.Type = 2;
    armour.Def = 12;
    ItemRow accessory;
    accessory.Type = 3;
    accessory.PlusOption = 4;
    ItemData plain, one;
    one.exOption1 = 5;
    EXPECT_EQ(ItemInfoText::StatusText(armour, plain), Word("Word009") + ": 12");
    EXPECT_EQ(ItemInfoText::StatusText(accessory, plain), Word("PlusOption004"));
    EXPECT_EQ(ItemInfoText::StatusText(armour, one),
              Word("Word009") + ": 12\n\n<color=lime>+" + Word("Option005") + "</color>");
    EXPECT_EQ(ItemInfoText::GetItemOptionText(0), "");
    EXPECT_EQ(ItemInfoText::GetItemNameColor(0), "");
    EXPECT_EQ(ItemInfoText::GetItemNameColor(7), "<color=magenta>");
    EXPECT_EQ(ItemInfoText::FormatNumber(2.5f), "2.5");
    EXPECT_EQ(ItemInfoText::FormatNumber(10.f), "10");
}

// Needs neither texts nor a scene, just a row. A weapon may show three skills, armour the first
// two and other types none; a negative number counts as no skill, so -1, 2, 0 on a weapon gives 0,
// 2, 0.
TEST(ItemInfoSkillRows, ByTypeAndNumber) {
    struct Case {
        int type, s1, s2, s3;
        std::array<int, 3> shown;
    };
    const Case cases[] = {
        {1, 3, 0, 12, {3, 0, 12}}, // a gap hides only its own row
        {2, 5, 6, 7, {5, 6, 0}},   // armour: two rows at most
        {3, 5, 6, 7, {0, 0, 0}},   // accessory: none
        {1, -1, 2, 0, {0, 2, 0}},  {0, 1, 1, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ItemRow row;
        row.Type = c.type;
        row.EquipSkill1 = c.s1;
        row.EquipSkill2 = c.s2;
        row.EquipSkill3 = c.s3;
        EXPECT_EQ(ItemInfoText::SkillRows(row), c.shown) << "type " << c.type;
    }
}

TEST_F(MenuItemInfoTest, SellingAddsCoinsUpToTheCap) {
    // A price of at least 200 on top of 49900 passes the cap: 49900 + 200 = 50100, kept as 50000.
    // The confirmation still names the full price.
    const ItemRow& dear = Row([](const ItemRow& r) { return r.SellCoin >= 200; });
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{Item(OfType(1)), Item(dear)});
    SaveData::SetInt(SaveKeys::MyCoin, 49900);
    HomeSceneManager& m = OpenMenu();
    ChooseCell(1);
    Click("ItemInfoSellButton");
    ASSERT_TRUE(Active("ItemInfoModalWindow"));
    EXPECT_EQ(TextOf("ItemInfoModalText"), "[" + GameMasterManager::GetLocalizeName(dear.ItemName) + "]\n" +
                                               Word("Word012") + "\n+" + std::to_string(dear.SellCoin));
    Click("ItemInfoModalYesButton");
    EXPECT_EQ(m.coinValue, 50000);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::MyCoin), 50000);
    EXPECT_EQ(TextOf("InventoryCoinText"), "50000");
    EXPECT_EQ(Stored(SaveKeys::MyInventory).size(), 1u);
    EXPECT_EQ(TextOf("InventoryCountText"), "1 / 32");
    EXPECT_FALSE(Active("ItemInfoModalWindow"));
    EXPECT_FALSE(Active("ItemInfoArea"));
    EXPECT_FALSE(Active("SelectImage"));
    EXPECT_TRUE(m.isDataSave);
    // The sale is in the save data already, but the file waits for the scene change, which writes
    // it because the flag is set.
    EXPECT_FALSE(SaveFileExists()); // written when leaving the town
    Click("MapMoveButton");
    EXPECT_TRUE(SaveFileExists());
}

TEST_F(MenuItemInfoTest, SellAllSkipsLockedAndEquippedItems) {
    const ItemRow& a = OfType(1, 0);
    const ItemRow& b = OfType(2, 0);
    const ItemRow& c = OfType(3, 0);
    const ItemRow& d = OfType(1, 1);
    // Only indices 0 and 3 may go: 1 and 4 are worn and 2 is locked. The same row is used at 0 and
    // 4, so the choice must follow the state of the item and not its id.
    const std::vector<ItemData> inv{Item(a), Item(b, 2), Item(c, 9, 1), Item(d), Item(a, 1)};
    SaveData::SetList(SaveKeys::MyInventory, inv);
    SaveData::SetInt(SaveKeys::MyCoin, 49800);
    const int price = a.SellCoin + d.SellCoin;
    ASSERT_EQ(ItemSale::SellAllCoin(inv), price);
    HomeSceneManager& m = OpenMenu();
    Click("AllSellButton");
    EXPECT_EQ(TextOf("ItemInfoModalText"), Word("Word013") + "\n+" + std::to_string(price));
    Click("ItemInfoModalYesButton");
    EXPECT_EQ(m.coinValue, std::min(49800 + price, 50000));
    const auto kept = Stored(SaveKeys::MyInventory);
    ASSERT_EQ(kept.size(), 3u);
    // The kept items stay in their old order. The worn weapon slides from index 4 to index 2, and
    // its marker follows to x = -24 + 200.
    EXPECT_EQ(kept[0], inv[1]);
    EXPECT_EQ(kept[1], inv[2]);
    EXPECT_EQ(kept[2], inv[4]);
    EXPECT_EQ(AnchoredPos("EquipImage1"), (Vec2{-24 + 200, 41}));
}

TEST_F(MenuItemInfoTest, SellAllOfSixHundredCoinsStopsAtTheCap) {
    // Cheap items until they are worth at least 600 coins together.
    std::vector<ItemData> inv;
    int price = 0;
    for (const ItemRow& r : MasterData::Items().Rows()) {
        // Stops as soon as the sum reaches 600, so the last item may take it above. Starting from
        // 49800, that makes at least 50400 coins before the cap.
        if (price >= 600) break;
        inv.push_back(Item(r));
        price += r.SellCoin;
    }
    ASSERT_GE(price, 600);
    // The list has to fit the 32 places of the inventory for the test to be a valid case.
    ASSERT_LE(inv.size(), 32u);
    SaveData::SetList(SaveKeys::MyInventory, inv);
    SaveData::SetInt(SaveKeys::MyCoin, 49800);
    HomeSceneManager& m = OpenMenu();
    Click("AllSellButton");
    Click("ItemInfoModalYesButton");
    EXPECT_EQ(m.coinValue, 50000);
    EXPECT_TRUE(Stored(SaveKeys::MyInventory).empty());
    EXPECT_EQ(TextOf("InventoryCountText"), "0 / 32");
}

// With a single item, yes does nothing: no item is lost, no coins are added and the change flag
// stays down.
TEST_F(MenuItemInfoTest, SellAllNeedsTwoItems) {
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{Item(OfType(1))});
    HomeSceneManager& m = OpenMenu();
    Click("AllSellButton");
    Click("ItemInfoModalYesButton");
    EXPECT_EQ(m.inventoryList.size(), 1u);
    EXPECT_EQ(m.coinValue, 0);
    EXPECT_TRUE(Active("ItemInfoModalWindow")); // refused: stays open
    Click("ItemInfoModalNoButton");
    EXPECT_FALSE(Active("ItemInfoModalWindow"));
    EXPECT_FALSE(m.isDataSave);
    // Escape answers an open confirmation before it closes the menu.
    Click("AllSellButton");
    ASSERT_TRUE(h->Key("Escape"));
    EXPECT_FALSE(Active("ItemInfoModalWindow"));
    EXPECT_TRUE(Active("MenuWindow"));
}

TEST_F(MenuItemInfoTest, MovingIntoAFullItemBoxIsRefused) {
    const ItemData box = Item(OfType(2));
    // The box holds armour only, so a weapon at the end can be recognised later as the item that
    // was moved.
    SaveData::SetList(SaveKeys::MyItemBox, std::vector<ItemData>(64, box));
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{Item(OfType(1))});
    HomeSceneManager& m = OpenMenu();
    ChooseCell(0);
    Click("ItemInfoMoveButton");
    Click("ItemInfoModalYesButton");
    EXPECT_EQ(TextOf("ItemInfoModalErrorText"), Word("Word016"));
    EXPECT_TRUE(Active("ItemInfoModalWindow"));
    EXPECT_EQ(m.inventoryList.size(), 1u);
    EXPECT_EQ(m.itemBoxList.size(), 64u);
    EXPECT_FALSE(m.isDataSave);
    // With room it goes to the end of the box, keeping its fields.
    Click("ItemInfoModalNoButton");
    // Takes one item out of the live list directly, which leaves 63 and room for exactly one more.
    m.itemBoxList.pop_back();
    ChooseCell(0);
    Click("ItemInfoMoveButton");
    // The refusal text must not stay behind when the confirmation opens again.
    EXPECT_EQ(TextOf("ItemInfoModalErrorText"), "");
    Click("ItemInfoModalYesButton");
    EXPECT_TRUE(m.inventoryList.empty());
    ASSERT_EQ(Stored(SaveKeys::MyItemBox).size(), 64u);
    EXPECT_EQ(Stored(SaveKeys::MyItemBox).back().itemType, 1);
    EXPECT_EQ(TextOf("InventoryCountText"), "0 / 32");
}

TEST_F(MenuItemInfoTest, ReturningIntoAFullInventoryIsRefused) {
    ItemData stored = Item(OfType(3));
    // The option makes this item differ from the 32 in the inventory, so comparing whole items
    // shows that it arrived with its fields intact.
    stored.exOption1 = 50;
    SaveData::SetList(SaveKeys::MyItemBox, std::vector<ItemData>{stored});
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>(32, Item(OfType(1))));
    SaveData::SetInt(SaveKeys::OpeningEvent, 1);
    Enter("HomeScene");
    HomeSceneManager& m = *Find<HomeSceneManager>();
    m.ShowItemBoxWindow();
    EXPECT_FALSE(Active("ItemInfoMoveButton"));
    EXPECT_FALSE(Active("ItemInfoEquipButton"));
    // Selects the box item through the manager and not by a click on its cell. The index has to be
    // set before the detail is shown, since the detail is built for the selected item.
    m.itemBoxSelectIndex = 0;
    m.ShowItemInfoArea();
    ASSERT_TRUE(Active("ItemInfoReturnButton"));
    Click("ItemInfoReturnButton");
    Click("ItemInfoModalYesButton");
    EXPECT_EQ(TextOf("ItemInfoModalErrorText"), Word("Word017"));
    EXPECT_EQ(m.itemBoxList.size(), 1u);
    Click("ItemInfoModalNoButton");
    // Frees one place, so the same return now succeeds and brings the inventory back to 32. The
    // box selection survived the cancel, so the item is not chosen again.
    m.inventoryList.pop_back();
    Click("ItemInfoReturnButton");
    Click("ItemInfoModalYesButton");
    EXPECT_TRUE(m.itemBoxList.empty());
    ASSERT_EQ(m.inventoryList.size(), 32u);
    EXPECT_EQ(m.inventoryList.back(), stored);
    EXPECT_EQ(Stored(SaveKeys::MyInventory).back(), stored);
    EXPECT_FALSE(Active("ItemInfoArea"));
}

TEST_F(MenuItemInfoTest, ItemOutsideTheTableShowsAnEmptyDetail) {
    ItemData lost = Item(OfType(1));
    lost.itemId = 9999; // a damaged save
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{Item(OfType(1)), lost});
    SaveData::SetInt(SaveKeys::MyCoin, 10);
    HomeSceneManager& m = OpenMenu();
    // Chooses a valid item first, so the detail has texts, stars and skills to clear. The lost
    // item must leave none of them on screen.
    ChooseCell(0);
    ChooseCell(1);
    EXPECT_EQ(TextOf("ItemInfoStatusText"), "");
    EXPECT_FALSE(Active("ItemInfoRareLvIcon1"));
    EXPECT_FALSE(Active("ItemInfoSkillText1"));
    // It can still be sold, for nothing.
    Click("ItemInfoSellButton");
    Click("ItemInfoModalYesButton");
    EXPECT_EQ(m.coinValue, 10);
    EXPECT_EQ(m.inventoryList.size(), 1u);
}

TEST_F(MenuItemInfoTest, SoundsOfTheActions) {
    using V = std::vector<int>;
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{Item(OfType(1))});
    SaveData::SetInt(SaveKeys::StatusPoint, 1);
    OpenMenu();
    Click("SortButton1"); // one item: nothing to sort, still the tap
    // Each call gives the sounds since the previous call and empties the record, so each expected
    // list covers just the clicks in between.
    EXPECT_EQ(Sounds(), V{0});
    ChooseCell(0);
    Click("ItemInfoEquipButton");
    // Choosing the cell gives 0 and equipping gives 8.
    EXPECT_EQ(Sounds(), (V{0, 8}));
    Click("AllSellButton");
    Click("ItemInfoModalYesButton"); // refused (one item), still the confirming sound
    Click("ItemInfoModalNoButton");
    EXPECT_EQ(Sounds(), (V{0, 1, 0}));
    Click("ShowStatusWindow");
    Click("StatusTabButton2");
    // Drops the sounds of the two tab clicks, so that the next check sees the done button alone.
    Sounds();
    Click("StatusUpDoneButton"); // nothing allocated: silent
    EXPECT_EQ(Sounds(), V{});
    Click("StatusUpIncrease1");
    Click("StatusUpIncrease1"); // no points left: refused, still the tap
    Click("StatusUpDoneButton");
    // The single point is used by the first increase. The second is refused but still sounds 0,
    // and done now has something to apply and sounds 2.
    EXPECT_EQ(Sounds(), (V{0, 0, 2}));
}

} // namespace
} // namespace rw::test
