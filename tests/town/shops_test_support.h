#pragma once
#include "core/save/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/game_test.h"
#include "town/HomeSceneManager.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rw::test {

// The town after the opening, with a store seeded by the test, the played sound effects
// recorded, and the windows that open at the end of a talk reachable through their entry points.
class ShopsTest : public GameTest {
protected:
    HomeSceneManager& EnterTown(const std::function<void()>& seed = {}) {
        SaveData::SetInt(SaveKeys::OpeningEvent, 1);
        if (seed) seed();
        Enter("HomeScene");
        m = Find<HomeSceneManager>();
        EXPECT_NE(m, nullptr);
        // The sound manager installs its handlers when the scene starts; record instead.
        GameMasterManager::SetSoundHandlers([this](int no) { se.push_back(no); }, [](int) {});
        return *m;
    }
    void TearDown() override {
        GameMasterManager::SetSoundHandlers(nullptr, nullptr);
        GameTest::TearDown();
    }

    // The sound effects played since the last call.
    std::vector<int> TakeSe() { return std::exchange(se, {}); }
    static std::string Word(const std::string& key) { return GameMasterManager::GetLocalizeText(key); }

    // The file's contents read back: forgets the in-memory store (use at the end of a test).
    static void ReloadFromFile() { SaveData::ResetInstance(); }
    void RemoveSaveFile() { std::filesystem::remove(saveDir + SaveData::DefaultFileName()); }

    HomeSceneManager* m = nullptr;
    std::vector<int> se;
};

} // namespace rw::test
