// Writes screenshots of the menu's windows for looking at them by eye. Disabled by default:
//   RW_SHOT_DIR=/tmp/shots tests_town --gtest_also_run_disabled_tests --gtest_filter='MenuLook*'
#include "menu_test_support.h"
#include "platform/Device.h"

#include <algorithm>
#include <cstdlib>

namespace rw::test {
namespace {

// Joins the menu fixture with a language code as the parameter, so the same walk through the
// windows runs once for each language.
class MenuLookTest : public MenuTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenuLookTest, DISABLED_WritesShots) {
    const char* dir = std::getenv("RW_SHOT_DIR");
    ASSERT_NE(dir, nullptr) << "set RW_SHOT_DIR";
    const std::string lang = GetParam();
    // Set before the menu opens, so that its texts are built in this language.
    Device::SetLanguageOverride(lang);
    std::vector<ItemData> inv;
    for (int i = 0; i < 30; ++i) {
        // Steps of 7 spread the items over the table, and the remainder plus 1 keeps the number
        // between 1 and the item count: i = 0 gives 1, i = 1 gives 8 in a table of at least 8
        // rows.
        const ItemRow* r = MasterData::Item(1 + (i * 7) % MasterData::ItemCount());
        ASSERT_NE(r, nullptr);
        // Locks every fifth item from index 2 on: 2, 7, 12 and so on. The locked shot below relies
        // on index 2.
        ItemData d = Item(*r, 9, i % 5 == 2 ? 1 : 0);
        if (r->RareLv >= 5) d.exOption1 = 14, d.exOption2 = 16, d.exOption3 = 18;
        inv.push_back(d);
    }
    // A middling weapon worn, so the comparison has a better and a worse case.
    std::vector<const ItemRow*> weapons;
    for (int n = 1; n <= MasterData::ItemCount(); ++n)
        if (const ItemRow* r = MasterData::Item(n); r && r->Type == 1) weapons.push_back(r);
    std::sort(weapons.begin(), weapons.end(), [](auto* a, auto* b) { return a->MaxAtk < b->MaxAtk; });
    // Index 0 wears the weapon from the middle of the order by maximum attack, and index 3 gets
    // the weakest, so choosing 3 shows a worse item.
    inv[0] = Item(*weapons[weapons.size() / 2], 1);
    inv[3] = Item(*weapons.front());
    // Wears a second item in the slot of its own type, unless it is a weapon too; then it stays
    // unworn, because index 0 already holds that slot.
    inv[5].equipNo = inv[5].itemType == inv[0].itemType ? ItemData::kUnequipped : inv[5].itemType;
    SaveData::SetList(SaveKeys::MyInventory, inv);
    SaveData::SetInt(SaveKeys::MyCoin, 12345);
    SaveData::SetInt(SaveKeys::PlayerLv, 12);
    SaveData::SetInt(SaveKeys::StatusPoint, 25);
    SaveData::SetInt(SaveKeys::RecoveryItem1, 3);
    SaveData::SetInt(SaveKeys::RecoveryItem2, 10);
    OpenMenu();
    const std::string p = std::string(dir) + "/" + lang + "-";
    ASSERT_TRUE(h->Wait(0.3f));
    ASSERT_TRUE(h->Shot(p + "inventory.png"));
    // Picks the last weapon that has an added option, for a detail with many lines. If there is
    // none, index 0 is used.
    int rich = 0;
    for (int i = 0; i < 30; ++i)
        if (inv[size_t(i)].exOption1 && inv[size_t(i)].itemType == 1) rich = i;
    ChooseCell(rich);
    // Short enough to catch the detail area while it slides in; the longer wait that follows lets
    // it come to rest.
    ASSERT_TRUE(h->Wait(0.05f));
    ASSERT_TRUE(h->Shot(p + "detail-sliding.png"));
    ASSERT_TRUE(h->Wait(0.5f));
    ASSERT_TRUE(h->Shot(p + "detail.png"));
    ChooseCell(3);
    ASSERT_TRUE(h->Wait(0.1f));
    ASSERT_TRUE(h->Shot(p + "detail-worse.png"));
    ChooseCell(0);
    ASSERT_TRUE(h->Wait(0.1f));
    ASSERT_TRUE(h->Shot(p + "detail-equipped.png"));
    ChooseCell(2);
    ASSERT_TRUE(h->Wait(0.1f));
    ASSERT_TRUE(h->Shot(p + "detail-locked.png"));
    Click("ItemInfoCloseButton");
    Click("AllSellButton");
    ASSERT_TRUE(h->Wait(0.1f));
    ASSERT_TRUE(h->Shot(p + "sellall.png"));
    Click("ItemInfoModalNoButton");
    Click("ShowStatusWindow");
    ASSERT_TRUE(h->Wait(0.1f));
    ASSERT_TRUE(h->Shot(p + "status.png"));
    Click("ChangeStatusParam");
    ASSERT_TRUE(h->Wait(0.1f));
    ASSERT_TRUE(h->Shot(p + "status-more.png"));
    Click("StatusTabButton2");
    Click("StatusUpChangeButton2");
    // Places points in two rows without confirming them, so the shot shows the preview.
    Click("StatusUpIncrease2");
    Click("StatusUpIncrease3");
    ASSERT_TRUE(h->Wait(0.1f));
    ASSERT_TRUE(h->Shot(p + "allocation.png"));
    // The same detail area serves the item box.
    Click("ShowInventoryWindow");
    // Item 1 is neither worn nor locked, so it may be moved. It is the only item in the box, which
    // makes it button 1 there, as box buttons count from 1 and inventory cells from 0.
    ChooseCell(1);
    Click("ItemInfoMoveButton");
    Click("ItemInfoModalYesButton");
    Click("HideMenuWindow");
    Find<HomeSceneManager>()->ShowItemBoxWindow();
    Click("ItemBoxItemButton1");
    ASSERT_TRUE(h->Wait(0.5f));
    ASSERT_TRUE(h->Shot(p + "itembox-detail.png"));
    Click("ItemInfoReturnButton");
    ASSERT_TRUE(h->Wait(0.1f));
    ASSERT_TRUE(h->Shot(p + "itembox-return.png"));
    Click("ItemInfoModalNoButton");
    Click("ItemBoxCloseButton");
    Click("OptionMenuButton");
    ASSERT_TRUE(h->Wait(0.4f));
    ASSERT_TRUE(h->Shot(p + "options.png"));
    Click("OptionMenuCloseButton");
    Click("ShowTownMoveWindow");
    ASSERT_TRUE(h->Wait(0.5f));
    ASSERT_TRUE(h->Shot(p + "travel.png"));
    // The world map of a new game: one stage open, one point.
    SaveData::SetInt(SaveKeys::StageMaxNo, 1);
    SaveData::SetInt(SaveKeys::LastStageNo, 1);
    Enter("MapScene");
    ASSERT_TRUE(h->Wait(0.5f));
    ASSERT_TRUE(h->Shot(p + "map-new-game.png"));
    // Puts the language back to English, so the Japanese run does not pass its setting on to later
    // tests.
    Device::SetLanguageOverride("en");
}

// The language also begins each file name, so the two runs write separate sets of shots.
INSTANTIATE_TEST_SUITE_P(Languages, MenuLookTest, ::testing::Values("en", "ja"));

} // namespace
} // namespace rw::test
