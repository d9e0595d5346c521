#pragma once
#include "core/save/SaveData.h"
#include "core/state/GameMasterManager.h"
#include "game/GameRegistry.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "stage/fighter/Enemy.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include "stage/window/DropWindow.h"
#include "stage/window/GameClearWindow.h"
#include "stage/window/GameOverWindow.h"
#include "stage/window/LvUpWindow.h"
#include "stage/window/QuitWindow.h"
#include "stage/window/StageTalkWindow.h"
#include "support/isolated_test.h"
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace rw::stagetest {

// A headless game with an empty save, booted to the title so the process-wide managers
// exist, from which a test enters the stage scene with the game state it sets up.
class StageSceneTest : public test::IsolatedTest {
protected:
    static void SetUpTestSuite() { RegisterGame(); }

    void SetUp() override {
        AppOptions o = EmptyScene();
        o.firstScene = "TitleScene";
        o.headless = true;
        o.noAudio = true;
        o.seed = 20261223; // stage 1 opens with an enemy in reach
        o.lang = lang();
        harness = std::make_unique<Harness>(o);
        SaveData::Clear();
        GameMasterManager::SetSoundHandlers([this](int no) { se.push_back(no); },
                                            [this](int no) { bgm.push_back(no); });
    }

    void TearDown() override { harness.reset(); }

    virtual const char* lang() const { return "en"; }

    GameMasterManager* gm() { return GameMasterManager::Instance(); }
    StageSceneManager* stage() { return StageSceneManager::Find(); }
    StagePlayer* hero() { return stage() ? stage()->stagePlayer : nullptr; }

    // Story stage run from its first area.
    void EnterStage(int stageNo) {
        gm()->stageNo = stageNo;
        gm()->ResetStage();
        ASSERT_TRUE(harness->LoadScene("StageScene")) << harness->error();
    }
    // A later area of the current run.
    void EnterArea(int subNo, int waveCount, int waveMax) {
        gm()->stageSubNo = subNo;
        gm()->waveCount = waveCount;
        gm()->waveMax = waveMax;
        ASSERT_TRUE(harness->LoadScene("StageScene")) << harness->error();
    }

    std::vector<Enemy*> Enemies() {
        std::vector<Enemy*> out;
        for (auto& o : Scene::Current().objects())
            if (!o->isDestroyed() && o->activeInHierarchy())
                if (auto* e = o->GetComponent<Enemy>()) out.push_back(e);
        return out;
    }
    // Clears the way: every enemy but the bosses (or every one) leaves the area.
    void RemoveEnemies(bool keepBoss = false) {
        for (Enemy* e : Enemies())
            if (!(keepBoss && e->bossFlg)) e->gameObject()->SetActive(false);
    }
    // Name of the built area map ("Stage1_2"), "" when none.
    std::string MapName() {
        auto* s = stage();
        if (!s || !s->stageParent || s->stageParent->transform.children().empty()) return "";
        return s->stageParent->transform.children().front()->name;
    }
    std::string Text(ui::Text* t) { return t ? t->text() : std::string(); }
    bool Visible(GameObject* go) { return go && go->activeInHierarchy(); }

    // Runs frames until cond holds; false after maxSeconds of game time.
    bool RunUntil(const std::function<bool()>& cond, float maxSeconds) {
        for (int i = 0; i < int(maxSeconds * 60.f); ++i) {
            if (cond()) return true;
            harness->Frames(1);
        }
        return cond();
    }

    std::unique_ptr<Harness> harness;
    std::vector<int> se, bgm;
};

} // namespace rw::stagetest
