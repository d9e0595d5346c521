// Simulated frames per second of a headless stage area with its full population: the hero
// running and fighting, enemies on their timers, tweens, animators and effects (headless
// frames are not drawn). The area is entered afresh every 15 s of game time, so the frames
// measured are those of a populated area and not of a finished run.
#include "core/save/SaveData.h"
#include "core/state/GameMasterManager.h"
#include "game/GameRegistry.h"
#include "platform/App.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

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

class Bob : public rw::Component {
public:
    float phase = 0;
    void Update() override {
        phase += rw::Time::deltaTime * 2.f;
        transform().localPosition.y = 0.1f * std::sin(phase);
    }
};

void BM_Floor(benchmark::State& state) {
    rw::AppOptions o;
    o.firstScene = "";
    rw::Harness h(o);
    for (int i = 0; i < 300; ++i)
        rw::Scene::Current().Create("Bob" + std::to_string(i))->AddComponent<Bob>()->phase = float(i);
    h.Frames(2);
    for (auto _ : state)
        h.app().Step(1.f / 60.f);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

// Keeps each run's CPU time per frame for the ratio lines.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> us;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0)
                us[r.benchmark_name()] = r.cpu_accumulated_time * 1e6 / double(r.iterations);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    benchmark::Shutdown();
    auto floor = rep.us.find("BM_Floor");
    if (floor == rep.us.end() || floor->second <= 0) return 0;
    std::printf("floor (300 objects with an Update): %.2f us a frame\n", floor->second);
    for (const auto& [name, us] : rep.us)
        if (name != "BM_Floor")
            std::printf("ratio %-22s %6.2f x floor (%.0f frames/s)\n", name.c_str() + 3, us / floor->second,
                        1e6 / us);
    return 0;
}
