#include "platform/Camera.h"
#include "platform/Resources.h"
#include "shell/CameraScript.h"
#include "stage/effects/BackGroundScroll.h"
#include "stage/effects/DamageText.h"
#include "stage/effects/ExpAndCoinText.h"
#include "stage/effects/ObjectPool.h"
#include "stage/layout/StageMapBuilder.h"
#include "stage_test_support.h"
#include <nlohmann/json.hpp>

namespace rw::stagetest {
namespace {

using EffectsTest = StageSceneTest;

TEST_F(EffectsTest, PoolHandsOutFreeObjectsFirstAndGrowsOnlyWhenAllAreBusy) {
    EnterStage(1);
    ObjectPool* pool = ObjectPool::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(ObjectPool::Instance(), pool);
    GameObject* a = pool->GetObject("EnemyDamageText", {1.f, 2.f}, 0.f);
    GameObject* b = pool->GetObject("EnemyDamageText", {3.f, 2.f}, 0.f);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->PooledCount("EnemyDamageText"), 2u);
    pool->ReleaseObject(a);
    pool->ReleaseObject(b);
    GameObject* c = pool->GetObject("EnemyDamageText", {5.f, 1.f}, 0.f);
    EXPECT_EQ(c, a);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(c->transform.position(), (Vec2{5.f, 1.f}));
    EXPECT_EQ(pool->PooledCount("EnemyDamageText"), 2u);
}

TEST_F(EffectsTest, DamageNumbersReturnToThePoolAndCriticalOnesGrow) {
    EnterStage(1);
    ObjectPool* pool = ObjectPool::Instance();
    GameObject* crit = pool->GetObject("EnemyDamageText", {0.f, 0.f}, 0.f);
    crit->transform.SetParent(stage()->effectParent);
    GameObject* normal = pool->GetObject("EnemyDamageText", {0.f, 0.f}, 0.f);
    normal->transform.SetParent(stage()->effectParent);
    crit->GetComponent<DamageText>()->ShowDamageText(true);
    normal->GetComponent<DamageText>()->ShowDamageText(false);
    EXPECT_EQ(crit->GetComponent<ui::Text>()->color, (Color{1.f, 0.81f, 0.f, 1.f}));
    EXPECT_EQ(normal->GetComponent<ui::Text>()->color, (Color{1.f, 0.31f, 0.f, 1.f}));
    harness->Wait(0.45f);
    EXPECT_NEAR(crit->transform.localScale.x, 1.25f, 0.01f);
    EXPECT_FLOAT_EQ(normal->transform.localScale.x, 1.f);
    harness->Wait(0.4f);
    EXPECT_FALSE(crit->activeSelf());
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_EQ(pool->GetObject("EnemyDamageText", {0.f, 0.f}, 0.f), crit);
}

TEST(ExpAndCoinTextTest, ZeroCoinsShowOnlyTheExperienceLine) {
    EXPECT_EQ(ExpAndCoinText::Compose(12, 0), "<color=magenta>+12</color>");
    EXPECT_EQ(ExpAndCoinText::Compose(12, 30), "<color=magenta>+12</color>\n<color=yellow>+30</color>");
}

TEST_F(EffectsTest, CameraRestsAtTheLowerClampOfANarrowArea) {
    nlohmann::ordered_json map = {{"biome", "Cave"},
                                  {"stageData", {{"stageWaveMax", 1}, {"areaMin", -3.0}, {"areaMax", 5.0}}}};
    Resources::AddTemplate("StageMap/Stage91_", [map](Scene& s, const std::string&, GameObject* parent) {
        return StageMapBuilder::BuildFromJson(s, "Stage91_1", map, parent);
    });
    EnterStage(91);
    CameraScript* cam = stage()->cameraScript;
    ASSERT_NE(cam, nullptr);
    harness->Frames(1);
    const float half = Camera::main()->viewWidth() / 2.f;
    EXPECT_NEAR(cam->cameraRangeWidth, 2.f * half, 1e-3f);
    EXPECT_NEAR(cam->LimitedX(0.f), -3.f + half, 1e-3f);
    cam->AttenRate = 30.f;
    harness->Wait(0.5f);
    EXPECT_NEAR(cam->transform().position().x, -3.f + half, 0.01f);
}

// An area opens with the view already inside its limits (the camera used to start at x = 0
// and pan for about 2 s, showing ground past the area's left end).
TEST_F(EffectsTest, EveryAreaOpensWithTheCameraAtItsLimit) {
    for (int area : {1, 2, 3}) {
        SCOPED_TRACE(area);
        if (area == 1)
            EnterStage(8);
        else
            EnterArea(area, 0, 3);
        CameraScript* cam = stage()->cameraScript;
        ASSERT_NE(cam, nullptr);
        const float x = Camera::main()->transform().position().x;
        const float half = Camera::main()->viewWidth() / 2.f;
        EXPECT_GE(x - half, stage()->stageAreaMin - 1e-3f);
        EXPECT_NEAR(x, cam->LimitedX(hero()->transform().position().x), 1e-3f);
        // And it does not wander off while the hero stands at the start.
        harness->Frames(10);
        EXPECT_GE(Camera::main()->transform().position().x - half, stage()->stageAreaMin - 1e-3f);
    }
}

TEST_F(EffectsTest, BackgroundLayersFollowTheirShareOfTheCamera) {
    EnterStage(1);
    auto layer = [&](const char* name, float speed) {
        GameObject* go = Scene::Current().Create(name);
        go->transform.localPosition = {2.f, 0.f};
        go->AddComponent<BackGroundScroll>()->speed = speed;
        return go;
    };
    GameObject* with = layer("WithCamera", 1.f);
    GameObject* still = layer("Still", 0.f);
    harness->Wait(3.5f); // the hero runs and the camera follows
    float camX = Camera::main()->transform().position().x;
    ASSERT_GT(camX, 0.5f);
    EXPECT_NEAR(with->transform.localPosition.x, 2.f + camX, 1e-3f);
    EXPECT_FLOAT_EQ(still->transform.localPosition.x, 2.f);
}

} // namespace
} // namespace rw::stagetest
