#pragma once
#include "core/save/SaveData.h"
#include "core/state/GameMasterManager.h"
#include "game/GameRegistry.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/isolated_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace rw::test {

// The whole game registered, headless, with a private save directory and a store read afresh
// as at program start. Seed values into the store before Start to shape the saved game.
class GameTest : public IsolatedTest {
protected:
    void SetUp() override {
        RegisterGame();
        AppOptions o = EmptyScene();
        o.lang = "en";
        o.seed = 1;
        h = std::make_unique<Harness>(o);
        SaveData::ResetInstance();
    }
    void TearDown() override { h.reset(); }

    // Loads a scene now, failing the test when it cannot.
    void Enter(const std::string& scene) { ASSERT_TRUE(h->LoadScene(scene)) << h->error(); }
    void Click(const std::string& button) { ASSERT_TRUE(h->Click(button)) << h->error(); }
    GameMasterManager& Gm() { return *GameMasterManager::Instance(); }
    template <class T> T* Find() { return Scene::Current().FindObjectOfType<T>(); }
    bool SaveFileExists() const { return std::filesystem::exists(saveDir + SaveData::DefaultFileName()); }
    bool Active(const std::string& name) {
        GameObject* go = FindAny(name);
        return go && go->activeInHierarchy();
    }
    ui::Button* ButtonNamed(const std::string& name) {
        GameObject* go = FindAny(name);
        return go ? go->GetComponent<ui::Button>() : nullptr;
    }
    bool Interactable(const std::string& name) {
        ui::Button* b = ButtonNamed(name);
        return b && b->interactable();
    }
    // The text of a label, or a marker naming what is missing.
    std::string TextOf(const std::string& name) {
        GameObject* go = FindAny(name);
        auto* t = go ? go->GetComponent<ui::Text>() : nullptr;
        return t ? t->text() : "<no text " + name + ">";
    }
    // Any object of the scene by name, active or not.
    static GameObject* FindAny(const std::string& name) {
        for (auto& o : Scene::Current().objects())
            if (!o->isDestroyed() && o->name == name) return o.get();
        return nullptr;
    }

    std::unique_ptr<Harness> h;
};

} // namespace rw::test
