#include "menu_test_support.h"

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
    EXPECT_EQ(m.statusMinAtk, 1 + 7 - 4);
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

} // namespace
} // namespace rw::test
