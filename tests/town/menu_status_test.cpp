#include "menu_test_support.h"
#include "platform/Device.h"
#include "support/drawn_boxes.h"

#include <algorithm>

namespace rw::test {
namespace {

class MenuStatusTest : public MenuTest {
protected:
    HomeSceneManager& OpenAllocation(int points) {
        SaveData::SetInt(SaveKeys::StatusPoint, points);
        HomeSceneManager& m = OpenMenu();
        Click("ShowStatusWindow");
        Click("StatusTabButton2");
        return m;
    }
    void Step(int button) { Click("StatusUpChangeButton" + std::to_string(button)); }
    void Inc(int row) { Click("StatusUpIncrease" + std::to_string(row)); }
    void Dec(int row) { Click("StatusUpDecrease" + std::to_string(row)); }
    std::string Free() { return TextOf("StatusUpPointValueText"); }
    std::string Set(int row) { return TextOf("StatusUpPointSetText" + std::to_string(row)); }
};

TEST_F(MenuStatusTest, StepLargerThanTheFreePointsPutsInWhatIsFree) {
    HomeSceneManager& m = OpenAllocation(7);
    EXPECT_EQ(TextOf("MenuWindowTitle"), Word("Word005"));
    Step(2);
    EXPECT_FALSE(Interactable("StatusUpChangeButton2"));
    EXPECT_TRUE(Interactable("StatusUpChangeButton1"));
    Inc(1);
    EXPECT_EQ(Set(1), "7");
    EXPECT_EQ(Free(), "0");
    Inc(2); // nothing free: refused
    EXPECT_EQ(Set(2), "0");
    Dec(1);
    EXPECT_EQ(Set(1), "0");
    EXPECT_EQ(Free(), "7");
    EXPECT_EQ(m.statusUpCanPoint, 7);
    // Tentative rows do not change the statistics.
    EXPECT_EQ(m.statusStr, 5);
}

TEST_F(MenuStatusTest, RowsAndFreePointsStayBalanced) {
    HomeSceneManager& m = OpenAllocation(25);
    Step(2);
    Inc(2);
    Inc(2);
    EXPECT_EQ(Set(2), "20");
    EXPECT_EQ(Free(), "5");
    Inc(3);
    EXPECT_EQ(Set(3), "5");
    EXPECT_EQ(Free(), "0");
    Dec(2);
    EXPECT_EQ(Set(2), "10");
    EXPECT_EQ(Free(), "10");
    Dec(4); // an empty row changes nothing
    EXPECT_EQ(Free(), "10");
    EXPECT_EQ(m.statusUpCanPoint + m.statusUpPointType1 + m.statusUpPointType2 + m.statusUpPointType3 +
                  m.statusUpPointType4,
              25);
}

TEST_F(MenuStatusTest, DoneWritesTheFileAndKeepsUnspentPoints) {
    // Level 3 has handed out 10 points: the 8 are within it, so reading the file back keeps them.
    constexpr int lv = 3;
    SaveData::SetInt(SaveKeys::PlayerLv, lv);
    HomeSceneManager& m = OpenAllocation(8);
    Inc(1);
    Inc(1);
    Inc(4);
    ASSERT_FALSE(SaveFileExists());
    Click("StatusUpDoneButton");
    EXPECT_TRUE(SaveFileExists());
    SaveData::ResetInstance(); // read back what the file holds
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StatusPoint), 5);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StatusStr), 7);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StatusInt), 6);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StatusVit), 5);
    EXPECT_TRUE(Interactable("StatusUpDoneButton"));
    EXPECT_EQ(Set(1), "0");
    EXPECT_EQ(TextOf("StatusUpValueText1"), "7");
    EXPECT_EQ(TextOf("StatusBaseParam1"), "7");
    // The derived values follow at once: minimum attack is lv + str - 4.
    EXPECT_EQ(m.statusMinAtk, lv + 7 - 4);
}

TEST_F(MenuStatusTest, DoneWithEveryPointSpentDisablesItself) {
    OpenAllocation(2);
    Inc(3);
    Inc(3);
    Click("StatusUpDoneButton");
    EXPECT_FALSE(Interactable("StatusUpDoneButton"));
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StatusAgi), 7);
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StatusPoint), 0);
}

TEST_F(MenuStatusTest, DoneWithNothingAllocatedIsRefused) {
    HomeSceneManager& m = OpenAllocation(4);
    Click("StatusUpDoneButton");
    EXPECT_FALSE(SaveFileExists());
    EXPECT_EQ(m.statusUpBasePoint, 4);
    // Without points the button starts disabled.
    SaveData::Clear();
    OpenAllocation(0);
    EXPECT_FALSE(Interactable("StatusUpDoneButton"));
    Click("StatusUpIncrease1");
    EXPECT_EQ(Set(1), "0");
}

TEST_F(MenuStatusTest, OverviewShowsTheComposedValuesAndEquipment) {
    const ItemRow& weapon = OfType(1);
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{Item(weapon, 1)});
    SaveData::SetInt(SaveKeys::PlayerLv, 3);
    SaveData::SetInt(SaveKeys::PlayerExp, 4);
    HomeSceneManager& m = OpenMenu();
    Click("ShowStatusWindow");
    EXPECT_EQ(TextOf("MenuWindowTitle"), Word("Word004"));
    EXPECT_EQ(TextOf("StatusEquipText1"), "[+] " + GameMasterManager::GetLocalizeName(weapon.ItemName));
    EXPECT_EQ(TextOf("StatusEquipText2"), Word("Word003"));
    EXPECT_EQ(TextOf("StatusEquipText3"), Word("Word003"));
    // Level 3, STR 5: base attack 4 to 9, plus the weapon's range.
    EXPECT_EQ(TextOf("StatusMainParam3"),
              std::to_string(weapon.MinAtk + 4) + "-" + std::to_string(weapon.MaxAtk + 9));
    EXPECT_EQ(TextOf("StatusMainParam1"), std::to_string(5 * (3 + 5) + 20));
    EXPECT_EQ(TextOf("StatusInfoHpText"), std::to_string(m.statusHp));
    EXPECT_EQ(TextOf("StatusInfoLvText"), "3");
    const int next = GameMasterManager::GetNextExp(3) - 4;
    EXPECT_EQ(TextOf("StatusNextLvText"), next > 0 ? std::to_string(next) : "-----");
    // The toggle swaps the two groups of derived values.
    EXPECT_TRUE(Active("StatusDetailGroup1"));
    Click("ChangeStatusParam");
    EXPECT_FALSE(Active("StatusDetailGroup1"));
    EXPECT_TRUE(Active("StatusDetailGroup2"));
}

// A save holding the largest int for level and statistics is brought into range on reading;
// the screen shows what the level allows, never an overflowed formula.
TEST_F(MenuStatusTest, HugeStoredLevelAndStatisticsShowInRangeValues) {
    for (const SaveIntKey& k : {SaveKeys::PlayerLv, SaveKeys::StatusStr, SaveKeys::StatusVit,
                                SaveKeys::StatusAgi, SaveKeys::StatusInt, SaveKeys::StatusPoint})
        SaveData::SetString(k.name, "2147483647");
    ASSERT_TRUE(SaveData::Instance().Save()); // written as another program could leave it
    SaveData::ResetInstance();
    OpenMenu();
    Click("ShowStatusWindow");
    EXPECT_EQ(TextOf("StatusInfoLvText"), "99");
    // Each statistic at most 5 plus every point level 99 has given (5 x 98).
    EXPECT_EQ(TextOf("StatusMainParam1"), std::to_string(5 * (99 + 495) + 20));
    EXPECT_EQ(TextOf("StatusMainParam4"), std::to_string(99 / 2 + (495 - 5) * 3 / 5 + 2));
    EXPECT_EQ(SaveData::GetInt(SaveKeys::StatusPoint), 490);
}

// Every label and button of the allocation page shows whole, inside its panel and apart from
// the others, in both languages (Done once covered a preview row; the last row ran past the
// panel's edge).
class MenuStatusLookTest : public MenuStatusTest, public ::testing::WithParamInterface<const char*> {
protected:
    void TearDown() override {
        Device::SetLanguageOverride("en");
        MenuStatusTest::TearDown();
    }
};

TEST_P(MenuStatusLookTest, AllocationPageWidgetsStayApartInsideThePanel) {
    Device::SetLanguageOverride(GetParam());
    OpenAllocation(25);
    Step(2);
    Inc(2);
    Inc(3);
    ASSERT_TRUE(h->Wait(0.5f)); // the window's pop has come to rest
    GameObject* page = FindAny("StatusSubWindow2");
    ASSERT_TRUE(page && page->activeInHierarchy());
    Rect panel = FindAny("StatusMainWindow")->GetComponent<ui::RectTransform>()->CanvasRect();
    const float border = 8.f;
    panel = {panel.x + border, panel.y + border, panel.w - 2 * border, panel.h - 2 * border};

    struct Shown {
        std::string name;
        Rect box;
    };
    std::vector<Shown> shown;
    for (auto& o : Scene::Current().objects()) {
        bool under = false;
        for (GameObject* p = o->transform.parent(); p && !under; p = p->transform.parent())
            under = p == page;
        if (!under || !o->activeInHierarchy()) continue;
        GameObject* parent = o->transform.parent();
        const bool buttonLabel = parent && parent->GetComponent<ui::Button>();
        auto* text = o->GetComponent<ui::Text>();
        if (o->GetComponent<ui::Button>() || (text && !buttonLabel && !text->text().empty()))
            shown.push_back({o->name, DrawnBox(o.get())});
    }
    EXPECT_GE(shown.size(), 30u);
    for (const char* must : {"StatusUpDoneButton", "StatusUpPreview5", "StatusUpPreview5Caption"})
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.name == must; }))
            << must;
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(Inside(shown[i].box, panel)) << shown[i].name << " at " << Describe(shown[i].box);
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(shown[i].box, shown[j].box))
                << shown[i].name << " at " << Describe(shown[i].box) << " covers " << shown[j].name << " at "
                << Describe(shown[j].box);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuStatusLookTest, ::testing::Values("en", "ja"));

} // namespace
} // namespace rw::test
