/*
 * Checks how a stage map turns its data into slots, enemies, exits and boxes, and what touching an
 * exit or a box does. Maps come from the game's own stages or from JSON given straight to
 * StageMapBuilder, which writes its settings into the running stage, so EnterStage has to come
 * first. Contacts are made by calling OnTriggerEnter2D with the hero's object, which leaves
 * movement and timing out of the test. Results are read from stage(), gm() and the save data.
 */
#include "core/master/MasterData.h"
#include "core/save/ItemData.h"
#include "platform/Resources.h"
#include "stage/layout/ItemBox.h"
#include "stage/layout/StageCreateData.h"
#include "stage/layout/StageMapBuilder.h"
#include "stage/layout/WarpObject.h"
#include "stage_test_support.h"
#include <nlohmann/json.hpp>

namespace rw::stagetest {
namespace {

using LayoutTest = StageSceneTest;

TEST_F(LayoutTest, SlotKindsFollowTheirWeightsAndBoxSlotsStillDrawAChoice) {
    EnterStage(1);
    auto* slot = Scene::Current().Create("TestSlot")->AddComponent<StageCreateData>();
    slot->createTypeNos = {0, 1, 2};
    // The weights add up to 10, so kinds 0, 1 and 2 should come up in 60, 30 and 10 percent of the
    // draws.
    slot->createTypeWeightTable = {6, 3, 1};
    slot->choiceNos1 = {7};
    slot->choiceWeightTable1 = {1};
    slot->choiceNos2 = {-2};
    slot->choiceWeightTable2 = {1};
    int counts[3] = {};
    const int n = 10000;
    for (int i = 0; i < n; ++i) {
        slot->LotteryCreateData();
        counts[slot->GetCreateType()]++;
        // Kind 0 takes its number from the first choice list, kinds 1 and 2 from the second; with
        // one entry in each list the answer is certain.
        EXPECT_EQ(slot->GetChoiceNo(), slot->GetCreateType() == 0 ? 7 : -2);
    }
    // With 10000 draws the standard deviation here is about 0.005, so a margin of 0.02 is some
    // four deviations wide and chance failures stay rare.
    EXPECT_NEAR(counts[0] / double(n), 0.6, 0.02);
    EXPECT_NEAR(counts[1] / double(n), 0.3, 0.02);
    EXPECT_NEAR(counts[2] / double(n), 0.1, 0.015);
}

TEST_F(LayoutTest, GeneratedObjectsAreNamedBySlotAndBossSlotsMarkTheirEnemy) {
    gm()->stageNo = 3;
    gm()->ResetStage();
    EnterArea(2, 2, 3);
    ASSERT_EQ(MapName(), "Stage3_End");
    Enemy* boss = nullptr;
    for (Enemy* e : Enemies()) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(e->gameObject()->name.rfind("StageEnemy", 0), 0u);
        if (e->bossFlg) boss = e;
    }
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->clearFlg);
    EXPECT_EQ(boss->enemyId, 9);
}

TEST_F(LayoutTest, AMapWithoutSettingsKeepsTheDefaults) {
    EnterStage(1);
    // A value that is not the default, so the 1 below proves that the builder resets the field and
    // does not just leave it alone.
    stage()->stageWaveMax = 7;
    StageMapBuilder::BuildFromJson(Scene::Current(), "Bare", nlohmann::ordered_json::object(),
                                   stage()->stageParent);
    EXPECT_EQ(stage()->stageWaveMax, 1);
    EXPECT_FLOAT_EQ(stage()->stageAreaMin, -3.f);
    EXPECT_FLOAT_EQ(stage()->stageAreaMax, 10.f);
}

// Wrong types and numbers no float converts from never stop the builder: each field keeps its
// default (the start-up content check reports such files before any scene is built).
TEST_F(LayoutTest, AMapWithWrongTypesAndHugeNumbersKeepsTheDefaults) {
    EnterStage(1);
    // The text is valid JSON, so parsing succeeds and each bad value reaches the builder. 1e300 is
    // far beyond the largest float, about 3.4e38, and the first slot is not even an object.
    const auto map = nlohmann::ordered_json::parse(R"({
        "biome": 5, "groundY": "low",
        "stageData": {"stageWaveMax": 1e300, "areaMin": "far", "areaMax": 1e300},
        "slots": [7, {"x": "a", "y": 1e300, "createTypeNos": [1e300, "x", 0], "clearFlg": 1}],
        "warp": {"x": [], "waveNos": 3},
        "bossTrigger": {"bossBGMNo": -1e300}})");
    StageMapBuilder::BuildFromJson(Scene::Current(), "Broken", map, stage()->stageParent);
    EXPECT_EQ(stage()->stageWaveMax, 1);
    EXPECT_FLOAT_EQ(stage()->stageAreaMin, -3.f);
    EXPECT_FLOAT_EQ(stage()->stageAreaMax, 10.f);
}

TEST_F(LayoutTest, TheExitReactsOnlyOnce) {
    EnterStage(1);
    auto* warp = Scene::Current().FindObjectOfType<WarpObject>();
    ASSERT_NE(warp, nullptr);
    stage()->playerHp = 17;
    warp->OnTriggerEnter2D(hero()->gameObject());
    // A second reaction would raise waveCount to 2 and draw another area.
    warp->OnTriggerEnter2D(hero()->gameObject());
    EXPECT_EQ(gm()->waveCount, 1);
    EXPECT_EQ(gm()->lastHp, 17);
    EXPECT_TRUE(stage()->isFade);
    EXPECT_TRUE(gm()->stageSubNo == 2 || gm()->stageSubNo == 3);
}

class BoxTest : public StageSceneTest {
protected:
    // Makes a box from a numbered template and gives it its item; null if the template or its
    // ItemBox component is not found.
    ItemBox* Box(int templateNo, int itemId) {
        GameObject* go = Resources::Instantiate("ItemBoxObjects/ItemBox" + std::to_string(templateNo));
        auto* box = go ? go->GetComponent<ItemBox>() : nullptr;
        if (box) box->itemId = itemId;
        return box;
    }
};

TEST_F(BoxTest, AnItemBoxAddsItsItemButNotToTheBook) {
    if (MasterData::ItemCount() < 57) GTEST_SKIP() << "no item table";
    EnterStage(1);
    ItemBox* box = Box(3, 57);
    ASSERT_NE(box, nullptr);
    box->OnTriggerEnter2D(hero()->gameObject());
    auto inv = SaveData::GetList("MYINVENTORY", std::vector<ItemData>{});
    ASSERT_EQ(inv.size(), 1u);
    EXPECT_EQ(inv[0].itemId, 57);
    EXPECT_TRUE(SaveData::GetClass("MYCOLLECTION", CollectionData{}).itemList.empty());
    // The box is spent by the first touch, so the inventory must still hold one item.
    box->OnTriggerEnter2D(hero()->gameObject());
    EXPECT_EQ(SaveData::GetList("MYINVENTORY", std::vector<ItemData>{}).size(), 1u);
    harness->Wait(0.8f);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

TEST_F(BoxTest, AFullInventorySpendsTheBoxWithTheMessage) {
    if (MasterData::ItemCount() < 57) GTEST_SKIP() << "no item table";
    // 32 entries fill the inventory.
    std::vector<ItemData> full(32, ItemData{});
    for (auto& it : full)
        it.itemId = 1;
    SaveData::SetList("MYINVENTORY", full);
    EnterStage(1);
    ItemBox* box = Box(3, 57);
    box->OnTriggerEnter2D(hero()->gameObject());
    // The box counts as used although nothing was added, so it cannot be taken later when there is
    // room.
    EXPECT_TRUE(box->isEnter);
    EXPECT_EQ(Text(stage()->rewards.dropItem->text), gm()->GetLocalizeText("Word017"));
    EXPECT_EQ(SaveData::GetList("MYINVENTORY", std::vector<ItemData>{}).size(), 32u);
}

TEST_F(BoxTest, RecoveryBoxesFollowTheirTemplateType) {
    EnterStage(1);
    stage()->playerHp = 10;
    stage()->playerSp = 1;
    se.clear();
    Box(1, -1)->OnTriggerEnter2D(hero()->gameObject());
    EXPECT_EQ(stage()->playerHp, stage()->playerMaxHp);
    // The first box fills HP only; SP waits for the second.
    EXPECT_EQ(stage()->playerSp, 1);
    Box(2, -2)->OnTriggerEnter2D(hero()->gameObject());
    EXPECT_EQ(stage()->playerSp, stage()->playerMaxSp);
    EXPECT_EQ(se, (std::vector<int>{11, 11}));
}

} // namespace
} // namespace rw::stagetest
