#pragma once
#include "ads/AdsRegistry.h"
#include "core/save/SaveData.h"
#include "core/state/GameMasterManager.h"
#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace rw::test {

// The base of every test that touches the process-wide state, so tests pass in any order
// (the suite runs shuffled): each test starts and ends with an empty scene (survivors and the
// managers on them included), no sound handlers, a fresh ad provider of the build's kind and
// a store read afresh from a private save directory. Registrations of scenes, providers and
// templates stay, as in one run of the game.
class IsolatedTest : public ::testing::Test {
protected:
    // Runs before the derived fixture's members (a harness among them) are made, and after
    // they are gone.
    IsolatedTest() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rw-test-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) ADD_FAILURE() << "no temporary save directory";
        saveDir = tmpl + "/";
        Device::SetDataDirectoryOverride(saveDir); // also for the store used before a harness
        ResetProcessState();
    }
    ~IsolatedTest() override {
        ResetProcessState();
        Device::SetDataDirectoryOverride("");
        std::error_code ec;
        std::filesystem::remove_all(saveDir, ec);
    }
    static void ResetProcessState() {
        Harness::ResetEngineState();
        GameMasterManager::SetSoundHandlers(nullptr, nullptr);
        ads::SetProvider(ads::MakeProvider(AdProviderName()));
        SaveData::ResetInstance();
    }
    // Headless options that start in an empty scene and keep the save in this test's folder.
    AppOptions EmptyScene() const {
        AppOptions o;
        o.firstScene = "";
        o.saveDir = saveDir;
        return o;
    }

    std::string saveDir;
};

} // namespace rw::test
