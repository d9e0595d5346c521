// Simulated frames per second of a headless stage area with its full population: the hero
// running and fighting, enemies on their timers, tweens, animators and effects (headless
// frames are not drawn). The area is entered afresh every 15 s of game time, so the frames
// measured are those of a populated area and not of a finished run.
#include "core/save/SaveData.h"
#include "core/state/GameMasterManager.h"
#include "game/GameRegistry.h"
#include "platform/App.h"
#include "platform/Harness.h"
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
    const int stageNo = int(state.range(0));
    auto h = StartArea(stageNo);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 900 == 0) {
            state.PauseTiming();
            auto* gm = rw::GameMasterManager::Instance();
            gm->stageNo = stageNo;
            gm->ResetStage();
            h->LoadScene("StageScene");
            state.ResumeTiming();
        }
        h->app().Step(1.f / 60.f);
        if (auto* s = rw::StageSceneManager::Find(); s && s->stagePlayer && s->stagePlayer->isBattle)
            s->OnNormalSlashButton(); // keep fighting so battles run through
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StageAreaFrames)->Arg(1)->Arg(22)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
