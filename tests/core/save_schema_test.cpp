/*
 * Checks what the saved records look like and how the game rules change them. The store tests
 * write and read through the SaveData facade, which the fixture points at a fresh directory, and
 * three small readers fetch a record with an empty default. The rule tests work on plain local
 * objects and need no file. Where options are drawn, the test seeds the shared Random source a
 * second time to replay the same sequence, so the order of seeding and drawing matters.
 */
#include "core/rules/CoinRules.h"
#include "core/rules/CollectionRules.h"
#include "core/rules/InventoryRules.h"
#include "core/rules/OptionLottery.h"
#include "core/save/QuestData.h"
#include "core/save/SaveKeys.h"
#include "platform/Random.h"
#include "save_test_support.h"

namespace rw {
namespace {

using SchemaTest = test::SaveDirTest;

// An absent key gives the empty default, so an empty result does not tell whether a list was
// stored.
std::vector<ItemData> Inventory() {
    return SaveData::GetList(SaveKeys::MyInventory, std::vector<ItemData>{});
}
std::vector<ItemData> ItemBox() {
    return SaveData::GetList(SaveKeys::MyItemBox, std::vector<ItemData>{});
}
CollectionData Collection() {
    return SaveData::GetClass(SaveKeys::MyCollection, CollectionData{});
}

TEST_F(SchemaTest, FreshStoreIsANewGame) {
    // The store holds no entries yet, so these numbers come from the keys: a SaveIntKey carries
    // its own initial value and GetInt takes no fallback here.
    struct Case {
        SaveIntKey key;
        int value;
    } cases[] = {
        {SaveKeys::PlayerLv, 1},      {SaveKeys::MyCoin, 0},        {SaveKeys::StatusStr, 5},
        {SaveKeys::StatusVit, 5},     {SaveKeys::StatusAgi, 5},     {SaveKeys::StatusInt, 5},
        {SaveKeys::StatusPoint, 0},   {SaveKeys::PlayerExp, 0},     {SaveKeys::TownLv, 1},
        {SaveKeys::RumorLv, 1},       {SaveKeys::StageMaxNo, 1},    {SaveKeys::LastStageNo, 1},
        {SaveKeys::Sound, 0},         {SaveKeys::Speed, 0},         {SaveKeys::OpeningEvent, 0},
        {SaveKeys::RecoveryItem1, 0}, {SaveKeys::RecoveryItem2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveData::GetInt(c.key), c.value) << c.key.name;
    EXPECT_FALSE(SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{}).hasQuest());
    EXPECT_TRUE(Inventory().empty());
    EXPECT_TRUE(ItemBox().empty());
    EXPECT_EQ(Collection(), CollectionData{});
    EXPECT_TRUE(SaveData::Keys().empty()); // reading never writes
}

TEST_F(SchemaTest, RecordsRoundTripThroughTheFile) {
    // The members are itemId, itemRareLv, itemType, equipNo, lockType and four options. So sword
    // is a locked type 1 item worn in slot 1, and ring has equipNo 9, the value of an item not
    // worn.
    ItemData sword{12, 5, 1, 1, 1, 3, 7, 11, 0};
    ItemData ring{80, 7, 3, 9, 0, 50, 61, 70, 81};
    SaveData::SetList(SaveKeys::MyInventory, std::vector<ItemData>{sword, ring});
    SaveData::SetList(SaveKeys::MyItemBox, std::vector<ItemData>{ring});
    SaveData::SetClass(SaveKeys::MyCollection, CollectionData{{3, 1, 70}, {12, 80}});
    SaveData::SetClass(SaveKeys::QuestDataKey, QuestData{5, 4, 3});
    ASSERT_TRUE(SaveData::Save());
    // Drops the store in memory, so the reads below have to come from the file. Without it they
    // would pass even if Save wrote nothing useful.
    SaveData::ResetInstance();
    EXPECT_EQ(Inventory(), (std::vector<ItemData>{sword, ring}));
    EXPECT_EQ(ItemBox(), std::vector<ItemData>{ring});
    EXPECT_EQ(Collection(), (CollectionData{{3, 1, 70}, {12, 80}}));
    EXPECT_EQ(SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{}), (QuestData{5, 4, 3}));
}

TEST_F(SchemaTest, MissingMembersKeepInitialValuesAndUnknownOnesAreIgnored) {
    SaveData::SetString(SaveKeys::MyInventory, R"({"target":[{"itemId":5,"future":true},{}]})");
    auto items = Inventory();
    ASSERT_EQ(items.size(), 2u);
    // Only itemId was in the text. Rarity 1, type 1 and equipNo 9 are initial values, and "future"
    // leaves no trace.
    EXPECT_EQ(items[0], (ItemData{5, 1, 1, 9, 0, 0, 0, 0, 0}));
    EXPECT_EQ(items[1], ItemData{});

    SaveData::SetString(SaveKeys::QuestDataKey, R"({"questNo":3})");
    EXPECT_EQ(SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{}), (QuestData{3, 2, 1}));
    SaveData::SetString(SaveKeys::MyCollection, R"({"itemList":[4]})");
    EXPECT_EQ(Collection(), (CollectionData{{}, {4}}));
    // A list wrapper without its member is an empty list.
    SaveData::SetString(SaveKeys::MyItemBox, "{}");
    EXPECT_TRUE(ItemBox().empty());
    // A member of the wrong type keeps its initial value.
    SaveData::SetString(SaveKeys::QuestDataKey, R"({"questNo":"2","questWave":5.0,"questBossNo":[1]})");
    // The string "2" leaves questNo at 0 and the array leaves questBossNo at 1, but the number 5.0
    // is accepted for an int member and gives 5.
    EXPECT_EQ(SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{}), (QuestData{0, 5, 1}));
}

TEST_F(SchemaTest, ClearedQuestKeepsItsWaveAndBoss) {
    SaveData::SetClass(SaveKeys::QuestDataKey, QuestData{4, 6, 2});
    auto quest = SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{});
    // Clearing a quest touches questNo alone. The result is {0, 6, 2} and not the initial {0, 2,
    // 1}, so wave and boss numbers say nothing about whether a quest is active.
    quest.questNo = 0;
    SaveData::SetClass(SaveKeys::QuestDataKey, quest);
    EXPECT_EQ(SaveData::GetClass(SaveKeys::QuestDataKey, QuestData{}), (QuestData{0, 6, 2}));
}

TEST_F(SchemaTest, CreatedItemsTakeTheFirstFourDrawnOptions) {
    struct Case {
        int type;
        OptionList (*draw)(int);
    } cases[] = {{1, &OptionLottery::GetLotteryAtkOption},
                 {2, &OptionLottery::GetLotteryDefOption},
                 {3, &OptionLottery::GetLotteryEtcOption}};
    for (const auto& c : cases)
        for (int rare = 1; rare <= 7; ++rare) {
            // The same seed is set before the direct draw and before CreateItem, so both see one
            // sequence. An extra draw ahead of the options would shift it and break the match.
            Random::Seed(100 + rare);
            OptionList expected = c.draw(rare);
            Random::Seed(100 + rare);
            ItemData item = InventoryRules::CreateItem(40, rare, c.type);
            EXPECT_EQ(item.itemId, 40);
            EXPECT_EQ(item.itemRareLv, rare);
            EXPECT_EQ(item.itemType, c.type);
            EXPECT_EQ(item.equipNo, ItemData::kUnequipped);
            EXPECT_EQ(item.lockType, 0);
            // An item has four option members, so later draws are cut off. The min keeps resize
            // from growing a shorter list with default elements.
            expected.resize(std::min<size_t>(expected.size(), 4));
            EXPECT_EQ(item.Options(), expected) << "type " << c.type << " rarity " << rare;
        }
}

TEST_F(SchemaTest, ItemsOfOtherTypesDrawNoOptions) {
    Random::Seed(9);
    // Peeks at the first value of this seed; seeding again then rewinds the sequence before the
    // item is created.
    int next = Random::Range(0, 1 << 30);
    Random::Seed(9);
    ItemData item = InventoryRules::CreateItem(90, 6, 4);
    EXPECT_TRUE(item.Options().empty());
    EXPECT_EQ(Random::Range(0, 1 << 30), next); // the shared random source was not used
}

TEST_F(SchemaTest, DroppedItemsAppendUntilTheInventoryIsFull) {
    std::vector<ItemData> items;
    for (int i = 1; i <= SaveKeys::kInventoryCapacity; ++i)
        ASSERT_TRUE(InventoryRules::AddDroppedItem(items, SaveKeys::kInventoryCapacity, i, 1, 4));
    // The literal pins the capacity itself, since the loop above would simply follow a changed
    // constant.
    ASSERT_EQ(items.size(), 32u);
    EXPECT_EQ(items.front().itemId, 1);
    EXPECT_EQ(items.back().itemId, 32);
    // Compared after the refused call, this copy shows that a full list is neither extended nor
    // has an old item replaced.
    const auto full = items;
    EXPECT_FALSE(InventoryRules::AddDroppedItem(items, SaveKeys::kInventoryCapacity, 33, 1, 4));
    EXPECT_EQ(items, full);
}

TEST_F(SchemaTest, EquippingMovesOnlyThatSlot) {
    std::vector<ItemData> items(5);
    items[0].itemType = 1, items[0].equipNo = 1; // weapon in use
    items[1].itemType = 2, items[1].equipNo = 2; // armour in use
    items[2].itemType = 1;                       // second weapon
    items[3].itemType = 3, items[3].equipNo = 3;
    items[4].itemType = 3, items[4].lockType = 1; // locked accessory: the lock does not matter
    // The arguments are the index in the list and the slot. Putting index 2 into slot 1 sends
    // index 0 back to 9, and putting index 4 into slot 3 does the same to index 3; the armour
    // stays at 2.
    ASSERT_TRUE(InventoryRules::Equip(items, 2, 1));
    ASSERT_TRUE(InventoryRules::Equip(items, 4, 3));
    std::vector<int> slots;
    for (const auto& it : items)
        slots.push_back(it.equipNo);
    EXPECT_EQ(slots, (std::vector<int>{9, 2, 1, 9, 3}));
    // Index 5 is one past the last of five items and has to be refused.
    EXPECT_FALSE(InventoryRules::Equip(items, 5, 1));
}

TEST_F(SchemaTest, CollectionRecordsEachNumberOnceInOrder) {
    CollectionData book;
    // The arguments after the book are the enemy and the item, where 0 means no item. The result
    // is true if either list grew.
    EXPECT_TRUE(CollectionRules::Record(book, 7, 0));
    EXPECT_FALSE(CollectionRules::Record(book, 7, 0)); // same enemy again: nothing changes
    EXPECT_TRUE(CollectionRules::Record(book, 7, 12)); // a new item alone is recorded
    EXPECT_TRUE(CollectionRules::Record(book, 3, 12));
    EXPECT_FALSE(CollectionRules::Record(book, 3, 12));
    // Numbers stay in the order they were recorded, so 7 comes before 3, and the 0 passed as an
    // item is not listed.
    EXPECT_EQ(book, (CollectionData{{7, 3}, {12}}));
}

TEST_F(SchemaTest, CoinsAreCappedAndNeverNegative) {
    // 49800 + 600 would be 50400 and stops at 50000; the next line would reach -1 and stops at 0.
    EXPECT_EQ(CoinRules::AfterGain(49800, 600), 50000);
    EXPECT_EQ(CoinRules::AfterSpend(50000, 50001), 0);
    EXPECT_EQ(CoinRules::AfterGain(2147483000, 2147483000), 50000); // no overflow
    EXPECT_EQ(CoinRules::AfterSpend(100, 30), 70);
}

} // namespace
} // namespace rw
