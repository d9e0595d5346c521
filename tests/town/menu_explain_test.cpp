// The menu says why: what equipping an item would change, why a button is grey, what a sale
// brings and what placing points would give.
#include "core/rules/HeroStatus.h"
#include "menu_test_support.h"

#include <algorithm>

namespace rw::test {
namespace {

class MenuExplainTest : public MenuTest {
protected:
    // Weapons of the table from the weakest to the strongest.
    static std::vector<const ItemRow*> Weapons() {
        std::vector<const ItemRow*> out;
        for (const ItemRow& r : MasterData::Items().Rows())
            if (r.Type == 1) out.push_back(&r);
        std::sort(out.begin(), out.end(),
                  [](auto* a, auto* b) { return a->MinAtk + a->MaxAtk < b->MinAtk + b->MaxAtk; });
        return out;
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    std::string Compare() { return Active("ItemInfoCompareText") ? TextOf("ItemInfoCompareText") : ""; }
};

TEST_F(MenuExplainTest, DetailsCompareWithTheWornItemAndSayWhyButtonsAreGrey) {
    const auto w = Weapons();
    ASSERT_GE(w.size(), 3u);
    const ItemRow &weak = *w.front(), &mid = *w[w.size() / 2], &strong = *w.back();
    ItemData better = Item(strong);
    better.exOption1 = 5;
    SaveData::SetList(SaveKeys::MyInventory,
                      std::vector<ItemData>{Item(mid, 1), better, Item(weak, ItemData::kUnequipped, 1)});
    HomeSceneManager& m = OpenMenu();
    const HeroStatus now =
        HeroStatus::Compose(m.playerLv, m.statusStr, m.statusVit, m.statusAgi, m.statusInt, m.inventoryList);
    auto range = [](int lo, int hi) { return std::to_string(lo) + "-" + std::to_string(hi); };

    ChooseCell(1); // better: attack up, the option gained, marked by sign as well as colour
    EXPECT_EQ(TextOf("ItemInfoSellPriceText"), Word("MenuWord038") + " " + std::to_string(strong.SellCoin));
    EXPECT_EQ(TextOf("ItemInfoStateText"), "");
    const std::string up = Compare();
    EXPECT_TRUE(Has(up, range(now.minAtk, now.maxAtk) + " → ")) << up;
    EXPECT_TRUE(Has(up, "<color=lime>" + Word("MenuWord007") + ": ")) << up;
    EXPECT_TRUE(Has(up, "▲ +" + Word("Option005"))) << up;

    ChooseCell(2); // worse and locked: attack down; sell and to-box are grey and say why
    const std::string down = Compare();
    EXPECT_TRUE(Has(down, "<color=#ff8080>" + Word("MenuWord007") + ": ")) << down;
    EXPECT_TRUE(Has(down, " ▼")) << down;
    EXPECT_EQ(TextOf("ItemInfoStateText"), Word("MenuWord035"));
    EXPECT_FALSE(Interactable("ItemInfoSellButton"));

    ChooseCell(0); // worn: no comparison; equip, sell and to-box grey because it is equipped
    EXPECT_EQ(Compare(), "");
    EXPECT_EQ(TextOf("ItemInfoStateText"), Word("MenuWord037"));
    EXPECT_FALSE(Interactable("ItemInfoEquipButton"));

    // Equipping the better one turns its details to "Equipped" at once.
    ChooseCell(1);
    Click("ItemInfoEquipButton");
    EXPECT_EQ(TextOf("ItemInfoStateText"), Word("MenuWord037"));
    EXPECT_EQ(Compare(), "");
    // Unlocking says so too.
    ChooseCell(2);
    Click("ItemInfoLockButton");
    EXPECT_EQ(TextOf("ItemInfoStateText"), "");
}

TEST_F(MenuExplainTest, TheItemBoxComparesWithTheWornItemToo) {
    const auto w = Weapons();
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{Item(*w.front(), 1)});
    SaveData::SetList(SaveKeys::MyItemBox, std::vector<ItemData>{Item(*w.back())});
    SaveData::SetInt(SaveKeys::OpeningEvent, 1);
    Enter("HomeScene");
    Find<HomeSceneManager>()->ShowItemBoxWindow();
    Click("ItemBoxItemButton1");
    EXPECT_TRUE(Has(Compare(), " ▲")) << Compare();
    EXPECT_TRUE(Active("ItemInfoSellPriceText"));
}

TEST_F(MenuExplainTest, SellAllCountsWhatItSellsByRarity) {
    auto ofRarity = [](int lv) { return Row([lv](const ItemRow& r) { return r.RareLv == lv; }); };
    SaveData::SetList(SaveKeys::MyInventory,
                      std::vector<ItemData>{Item(ofRarity(1)), Item(ofRarity(1)), Item(ofRarity(4)),
                                            Item(ofRarity(4), ItemData::kUnequipped, 1), Item(OfType(1), 1)});
    OpenMenu();
    Click("AllSellButton");
    EXPECT_EQ(TextOf("ItemInfoModalListText"), Word("MenuWord040") + ": ★1 ×2  ★4 ×1");
    Click("ItemInfoModalNoButton");
    // A single sale lists nothing beside its own line.
    ChooseCell(0);
    Click("ItemInfoSellButton");
    EXPECT_EQ(TextOf("ItemInfoModalListText"), "");
}

TEST_F(MenuExplainTest, AllocationPreviewsTheResultAndGreysWhatCannotAct) {
    SaveData::SetInt(SaveKeys::StatusPoint, 3);
    HomeSceneManager& m = OpenMenu();
    Click("ShowStatusWindow");
    Click("StatusTabButton2");
    auto looksOff = [&](const std::string& name) { return ButtonNamed(name)->looksDisabled; };
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(looksOff("StatusUpIncrease" + std::to_string(k)));
        EXPECT_TRUE(looksOff("StatusUpDecrease" + std::to_string(k))) << "nothing placed in row " << k;
    }
    const HeroStatus now =
        HeroStatus::Compose(m.playerLv, m.statusStr, m.statusVit, m.statusAgi, m.statusInt, m.inventoryList);
    EXPECT_EQ(TextOf("StatusUpPreview1"), std::to_string(now.maxHp));
    Click("StatusUpIncrease2"); // vitality
    Click("StatusUpIncrease2");
    Click("StatusUpIncrease2");
    const HeroStatus next = HeroStatus::Compose(m.playerLv, m.statusStr, m.statusVit + 3, m.statusAgi,
                                                m.statusInt, m.inventoryList);
    ASSERT_NE(next.maxHp, now.maxHp);
    EXPECT_EQ(TextOf("StatusUpPreview1"),
              std::to_string(now.maxHp) + " → <color=lime>" + std::to_string(next.maxHp) + " ▲</color>");
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(looksOff("StatusUpIncrease" + std::to_string(k))) << "no points left";
    EXPECT_FALSE(looksOff("StatusUpDecrease2"));
    EXPECT_TRUE(looksOff("StatusUpDecrease1"));
    // A grey + still takes the tap it always did and changes nothing.
    Click("StatusUpIncrease1");
    EXPECT_EQ(TextOf("StatusUpPointSetText1"), "0");
    Click("StatusUpDoneButton");
    EXPECT_EQ(TextOf("StatusUpPreview1"), std::to_string(next.maxHp));
    EXPECT_TRUE(looksOff("StatusUpDecrease2"));
}

} // namespace
} // namespace rw::test
