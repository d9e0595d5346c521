#pragma once
#include "core/save/SaveData.h"
#include "platform/Device.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "shell/Managers.h"
#include "shell/ShellRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace rw::test {

// A headless app with the shell registered, a private save directory and a store that is
// read afresh, as at program start. Scenes the shell leads to but does not own are plain
// placeholders here when their module has not registered them.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "rw-shell-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        saveDir = tmpl + "/";
        Device::SetDataDirectoryOverride(saveDir); // also for the store used before Start
        RegisterShell();
        for (const char* name : {"HomeScene", "MapScene"})
            if (!SceneManager::Has(name)) SceneManager::Register(name, [](Scene& s) { EnsureManagers(s); });
        SaveData::ResetInstance();
    }
    void TearDown() override {
        h.reset();
        SaveData::ResetInstance();
        std::error_code ec;
        std::filesystem::remove_all(saveDir, ec);
    }
    // Starts the app in `firstScene` ("" = empty scene).
    Harness& Start(const std::string& firstScene) {
        AppOptions o;
        o.firstScene = firstScene;
        o.saveDir = saveDir;
        h = std::make_unique<Harness>(o);
        return *h;
    }

    std::string saveDir;
    std::unique_ptr<Harness> h;
};

} // namespace rw::test
