// Simulated frames per second of a headless stage area with its full population: the hero
// running and fighting, enemies on their timers, effects and the heads-up display drawn.
#include "core/save/SaveData.h"
#include "core/state/GameMasterManager.h"
#include "platform/App.h"
#include "platform/Harness.h"
#include "shell/GameRegistry.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

std::unique_ptr<rw::Harness> StartArea(int stageNo) {
    static bool registered = false;
    if (!registered) rw::RegisterGame(), registered = true;
    rw::AppOptions o;
    o.headless = true;
    o.noAudio = true;
    o.seed = 7;
    o.lang = "en";
    o.saveDir = (std::filesystem::temp_directory_path() / "rw_bench_stage").string();
    auto h = std::make_unique<rw::Harness>(o);
    rw::SaveData::Clear();
    auto* gm = rw::GameMasterManager::Instance();
    gm->stageNo = stageNo;
    gm->ResetStage();
    h->LoadScene("StageScene");
    return h;
}

// Game logic only: physics, timers, tweens and animators, no drawing.
void BM_StageAreaFrames(benchmark::State& state) {
    auto h = StartArea(int(state.range(0)));
    for (auto _ : state) {
        h->app().Step(1.f / 60.f);
        if (auto* s = rw::StageSceneManager::Find(); s && s->stagePlayer && s->stagePlayer->isBattle)
            s->OnNormalSlashButton(); // keep fighting so battles run through
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageAreaFrames)->Arg(1)->Arg(22)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
