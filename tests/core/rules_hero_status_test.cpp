#include "core/master/MasterTables.h"
#include "core/rules/HeroStatus.h"
#include "core/save/ItemData.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace rw {
namespace {

// A four-row item table whose rows fill every column, so a column read from the wrong item
// type shows up in the result.
class HeroStatusCompose : public ::testing::Test {
protected:
    void SetUp() override {
        auto row = [](int no, int type, int minAtk, int maxAtk, int def, int plus) {
            ItemRow r;
            r.No = no;
            r.Type = type;
            r.MinAtk = minAtk;
            r.MaxAtk = maxAtk;
            r.Def = def;
            r.PlusOption = plus;
            return r;
        };
        table.sheets.push_back({"Item",
                                {row(1, 1, 10, 20, 900, 15),  // weapon
                                 row(2, 2, 700, 800, 15, 9),  // armour
                                 row(3, 3, 500, 600, 400, 3), // accessory, defence + 10
                                 row(4, 1, 30, 40, 0, 0)}});  // a second weapon
    }

    static ItemData Item(int id, int equipNo, int o1 = 0, int o2 = 0, int o3 = 0, int o4 = 0) {
        ItemData d;
        d.itemId = id;
        d.itemType = id == 4 ? 1 : id;
        d.equipNo = equipNo;
        d.exOption1 = o1;
        d.exOption2 = o2;
        d.exOption3 = o3;
        d.exOption4 = o4;
        return d;
    }

    HeroStatus Compose(const std::vector<ItemData>& inventory, int lv = 1, int str = 5, int vit = 5,
                       int agi = 5, int intelli = 5) {
        return HeroStatus::Compose(lv, str, vit, agi, intelli, inventory, table);
    }

    Entity_ItemData table;
};

TEST_F(HeroStatusCompose, NewHeroWithNothingEquipped) {
    // Carried but unequipped items change nothing.
    const HeroStatus s = Compose({Item(1, 9, 1), Item(2, 9, 28), Item(3, 9, 50)});
    EXPECT_EQ(s.maxHp, 50);
    EXPECT_EQ(s.maxSp, 10);
    EXPECT_EQ(s.minAtk, 2);
    EXPECT_EQ(s.maxAtk, 5);
    EXPECT_EQ(s.def, 2);
    EXPECT_EQ(s.avd, 1);
    for (int rg : {s.rgPoison, s.rgParalysis, s.rgFire, s.rgThunder, s.rgWater})
        EXPECT_EQ(rg, 0);
    EXPECT_TRUE(s.atkOptionList.empty());
    EXPECT_TRUE(s.defOptionList.empty());
    EXPECT_TRUE(s.etcOptionList.empty());
    EXPECT_EQ(s.plusOption, 0);
}

TEST_F(HeroStatusCompose, EachSlotAddsOnlyItsOwnColumns) {
    const HeroStatus s = Compose({Item(1, 1), Item(2, 2), Item(3, 3)}, 3, 7, 9, 10, 15);
    // Weapon range on top of the level part; the armour's and accessory's attack columns are ignored.
    EXPECT_EQ(s.minAtk, 10 + (3 + 7 - 4));
    EXPECT_EQ(s.maxAtk, 20 + (6 + 7 - 2));
    // Armour defence + base 6 + the accessory's bonus number 3 (+10); the weapon's Def and
    // the armour's bonus number are ignored.
    EXPECT_EQ(s.def, 15 + 6 + 10);
    EXPECT_EQ(s.plusOption, 3);
    EXPECT_EQ(s.maxHp, 5 * (3 + 9) + 20);
    EXPECT_EQ(s.maxSp, 6 + 45 - 7);
    EXPECT_EQ(s.avd, 3 + 10 - 5);
    EXPECT_EQ(s.rgPoison, 2);
    EXPECT_EQ(s.rgFire, 2);
}

TEST_F(HeroStatusCompose, OptionsComeFromTheirSlotAndSkipZeros) {
    const HeroStatus s = Compose({Item(1, 1, 0, 7, 0, 14), Item(2, 2, 28, 27), Item(3, 3, 53, 50)});
    EXPECT_EQ(s.atkOptionList, (OptionList{7, 14}));
    EXPECT_EQ(s.defOptionList, (OptionList{28, 27}));
    EXPECT_EQ(s.etcOptionList, (OptionList{53, 50}));
    EXPECT_EQ(s.minAtk, 10 + 2 + 20 + 30);
    EXPECT_EQ(s.maxAtk, 20 + 5 + 20 + 30);
    EXPECT_EQ(s.maxHp, 50 + 30);
    EXPECT_EQ(s.def, 15 + 2 + 10 + 10 + 5); // armour, base, bonus number 3, option 27, option 50
    EXPECT_EQ(s.rgFire, 5);
}

TEST_F(HeroStatusCompose, OptionsOnTheWrongItemDoNothing) {
    // Defence options on the weapon, attack options on the armour, accessory options on both.
    const HeroStatus s = Compose({Item(1, 1, 27, 28, 50), Item(2, 2, 1, 21, 53)});
    EXPECT_EQ(s.def, 15 + 2);
    EXPECT_EQ(s.maxHp, 50);
    EXPECT_EQ(s.minAtk, 10 + 2);
    EXPECT_EQ(s.rgFire, 0);
}

TEST_F(HeroStatusCompose, FirstItemOfASlotCounts) {
    // A damaged save with two weapons equipped: the first one in the list is used.
    const HeroStatus s = Compose({Item(4, 1, 1), Item(1, 1, 21)});
    EXPECT_EQ(s.minAtk, 30 + 2 + 10);
    EXPECT_EQ(s.atkOptionList, (OptionList{1}));
}

TEST_F(HeroStatusCompose, BattleEndRecoveryFromTheWeapon) {
    const HeroStatus s = Compose({Item(1, 1, 6, 19, 13), Item(2, 2, 12, 20)});
    EXPECT_FLOAT_EQ(s.battleEndHpRecovery, 0.1f);
    EXPECT_FLOAT_EQ(s.battleEndSpRecovery, 0.1f);
}

TEST_F(HeroStatusCompose, ItemMissingFromTheTableKeepsItsOptions) {
    std::string log;
    Log::Capture(&log);
    const HeroStatus s = Compose({Item(99, 1, 1), Item(0, 2, 28)});
    Log::Capture(nullptr);
    EXPECT_EQ(s.minAtk, 2 + 10);
    EXPECT_EQ(s.maxHp, 50 + 30);
    EXPECT_EQ(s.def, 2);
    EXPECT_NE(log.find("99"), std::string::npos) << log;
}

} // namespace
} // namespace rw
