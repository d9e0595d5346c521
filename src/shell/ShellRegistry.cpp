/*
 * Connects the shell to the engine: key actions, manager factories, the boot and title scenes, and
 * a state dump. RegisterShell only records these. The managers themselves are created later, when
 * a scene builder calls EnsureManagers, and DumpState reads whatever exists at the time it is
 * called.
 */
#include "shell/ShellRegistry.h"
#include "ads/AdManager.h"
#include "ads/MovieAdManager.h"
#include "core/save/SaveData.h"
#include "core/state/GameMasterManager.h"
#include "platform/App.h"
#include "platform/Device.h"
#include "platform/KeyBindings.h"
#include "platform/Scene.h"
#include "shell/AudioManager.h"
#include "shell/FadeManager.h"
#include "shell/GameKeys.h"
#include "shell/InitSceneManager.h"
#include "shell/Managers.h"
#include "shell/TitleScene.h"

#include <nlohmann/json.hpp>

namespace rw {

namespace {

// Writes three sections: the game master's progress, the settings, and every save entry by key.
// The ordered JSON type keeps them in the order they are written here.
void DumpState(nlohmann::ordered_json& out) {
    auto* gm = GameMasterManager::Instance();
    if (!gm) {
        // Before the managers exist, "state" is still present but null, so a reader can rely on
        // the key.
        out["state"] = nullptr;
    } else {
        out["state"] = {
            {"townNo", gm->townNo},
            {"stageMode", gm->stageMode},
            {"stageNo", gm->stageNo},
            {"stageSubNo", gm->stageSubNo},
            {"waveCount", gm->waveCount},
            {"waveMax", gm->waveMax},
            {"waveTotalCoin", gm->waveTotalCoin},
            {"waveTotalItem1", gm->waveTotalItem1},
            {"waveTotalItem2", gm->waveTotalItem2},
            {"waveTotalItem3", gm->waveTotalItem3},
            {"waveTotalItem4", gm->waveTotalItem4},
            {"lastHp", gm->lastHp},
            {"lastSp", gm->lastSp},
            {"lastPoison", gm->lastPoison},
            {"movieAdCount", gm->movieAdCount},
            {"interAdCount", gm->interAdCount},
        };
    }
    out["settings"] = {{"language", Device::Language()}, {"keys", KeyBindings::ToJson()}};
    // The reference points into out, so no other key may be added to out while the entries are
    // being copied, as that could move its storage.
    auto& save = out["save"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : SaveData::Instance().Entries())
        save[key] = value;
}

} // namespace

void RegisterShell() {
    // Without this guard a second call would, among other things, add the dump provider again.
    static bool done = false; // test fixtures may call it once per test
    if (done) return;
    done = true;
    GameKeys::Define();
    // The order in which a fresh managers object receives them.
    Managers::Register<GameMasterManager>("GameMasterManager");
    Managers::Register<AudioManager>("AudioManager");
    Managers::Register<FadeManager>("FadeManager");
    Managers::Register<AdManager>("AdManager");
    Managers::Register<MovieAdManager>("MovieAdManager");

    // The managers are made before the component that leaves for the title, so they already exist
    // when its Start runs.
    SceneManager::Register(InitSceneManager::kSceneName, [](Scene& scene) {
        EnsureManagers(scene);
        scene.Create("InitSceneManager")->AddComponent<InitSceneManager>();
    });
    SceneManager::Register("TitleScene", BuildTitleScene);
    App::AddDumpProvider(DumpState);
}

} // namespace rw
