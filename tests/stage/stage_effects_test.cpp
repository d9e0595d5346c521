#include "platform/Camera.h"
#include "platform/Resources.h"
#include "platform/ui/RectTransform.h"
#include "shell/CameraScript.h"
#include "stage/effects/BackGroundScroll.h"
#include "stage/effects/DamageText.h"
#include "stage/effects/ExpAndCoinText.h"
#include "stage/effects/ObjectPool.h"
#include "stage/layout/StageMapBuilder.h"
#include "stage_test_support.h"
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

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

// The reward text was small and pale (a white outline) on bright backgrounds: its outline
// is dark and wide enough that both of its colours stand out from it on any biome.
TEST_F(EffectsTest, TheRewardTextHasADarkOutlineItsColoursStandOutFrom) {
    EnterStage(1);
    GameObject* go = ObjectPool::Instance()->GetObject("ExpAndCoinText", {0.f, 0.f}, 0.f);
    ASSERT_NE(go, nullptr);
    const ui::Text* t = go->GetComponent<ui::Text>();
    auto luminance = [](Color c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    EXPECT_GE(t->outlineWidth, 2.f);
    EXPECT_GE(t->fontSize, 32.f);
    const float outline = luminance(t->outlineColor);
    for (Color c : {Color::Rgba8(255, 0, 255), Color::Rgba8(255, 235, 4)}) // magenta, yellow
        EXPECT_GE((luminance(c) + 0.05f) / (outline + 0.05f), 4.5f);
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

// Hits come faster than a shake lasts: a shake that started inside another one used to take
// the displaced spot as its rest, leaving the view off by up to the shake's strength (a dark
// band above the sky by the boss).
TEST_F(EffectsTest, OverlappingShakesLeaveTheCameraWhereItWas) {
    EnterStage(1);
    harness->Frames(1);
    GameObject* cam = Camera::main()->gameObject();
    const Vec2 rest = cam->transform.localPosition;
    struct Case {
        const char* name;
        std::vector<int> gaps; // frames after each shake, big and mini alternating; a big one ends it
    };
    const Case cases[] = {
        {"shake into shake", {3}}, {"mini and shake in one frame", {0, 2}}, {"a volley", {2, 1, 4, 1, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool mini = c.gaps.size() % 2 == 0;
        for (int gap : c.gaps) {
            mini ? stage()->EffectCameraMiniShake() : stage()->EffectCameraShake();
            mini = !mini;
            harness->Frames(gap);
        }
        stage()->EffectCameraShake();
        harness->Frames(2);
        harness->Wait(0.5f);
        EXPECT_NEAR(cam->transform.localPosition.x, rest.x, 1e-4f);
        EXPECT_NEAR(cam->transform.localPosition.y, rest.y, 1e-4f);
    }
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

// In the stage-20 boss fight the boss gauge ran under the HP/SP panel and an attack's name
// covered the damage numbers: no two HUD panels overlap, and the floating numbers draw above
// the banners and names.
TEST_F(EffectsTest, TheBossFightHudKeepsItsPanelsApartAndNumbersOnTop) {
    EnterStage(20);
    const int last = gm()->waveMax;
    EnterArea(last, last - 1, last);
    RemoveEnemies(true);
    Enemy* boss = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (Enemy* x : Enemies())
                if (x->bossFlg && x->isBattle) boss = x;
            return boss != nullptr;
        },
        60.f));
    boss->enemyHp = boss->enemyMaxHp = 100000;
    boss->enemyAttackTime = 0.3f;
    stage()->playerHp = stage()->playerMaxHp = 100000;
    auto find = [](const std::string& name) -> GameObject* {
        for (auto& o : Scene::Current().objects())
            if (!o->isDestroyed() && o->name == name) return o.get();
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return find("EnemySkillName")->activeInHierarchy(); }, 15.f));
    const char* panels[] = {"StatusInfo",    "WaveInfo",        "BossHpBarBack", "EnemyName",
                            "MapBackButton", "PlayerSkillName", "EnemySkillName"};
    ASSERT_TRUE(find("BossHpBarBack")->activeInHierarchy());
    for (size_t i = 0; i < std::size(panels); ++i)
        for (size_t j = i + 1; j < std::size(panels); ++j) {
            GameObject *a = find(panels[i]), *b = find(panels[j]);
            ASSERT_TRUE(a && b);
            if (!a->activeInHierarchy() || !b->activeInHierarchy()) continue;
            EXPECT_FALSE(a->GetComponent<ui::RectTransform>()->CanvasRect().Overlaps(
                b->GetComponent<ui::RectTransform>()->CanvasRect()))
                << panels[i] << " overlaps " << panels[j];
        }
    // Siblings draw in order: the effect layer comes after every banner and name.
    const auto& hud = find("EffectParent")->transform.parent()->transform.children();
    auto at = [&](const char* name) { return std::find(hud.begin(), hud.end(), find(name)) - hud.begin(); };
    for (const char* label : {"EnemySkillName", "PlayerSkillName", "EnemyName", "BossAppearLogo"})
        EXPECT_GT(at("EffectParent"), at(label)) << label;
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
