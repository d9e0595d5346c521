#pragma once
#include "core/save/SaveData.h"
#include "platform/Device.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "shell/Managers.h"
#include "shell/ShellRegistry.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace rw::test {

// A headless app with the shell registered, a private save directory and a store that is
// read afresh, as at program start. Scenes the shell leads to but does not own are plain
// placeholders here when their module has not registered them.
class ShellTest : public IsolatedTest {
protected:
    void SetUp() override {
        RegisterShell();
        for (const char* name : {"HomeScene", "MapScene"})
            if (!SceneManager::Has(name)) SceneManager::Register(name, [](Scene& s) { EnsureManagers(s); });
    }
    void TearDown() override { h.reset(); }
    // Starts the app in `firstScene` ("" = empty scene).
    Harness& Start(const std::string& firstScene) {
        AppOptions o = EmptyScene();
        o.firstScene = firstScene;
        h = std::make_unique<Harness>(o);
        return *h;
    }

    std::unique_ptr<Harness> h;
};

} // namespace rw::test
