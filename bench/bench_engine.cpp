// Frame cost of the game's real screens on the software renderer at 1334 x 750: the stage in
// mid-battle with effects and damage numbers, the town with the Items window open, the world
// map and the title. Each scene is built by the game's own builders from a seeded save and
// drawn as it stands; its time is printed as a ratio to the floor measured in the same run:
// a clear plus one full-screen alpha-blended 1334 x 750 copy.
// RW_BENCH_SHOT_DIR=dir writes each scene's frame as PNG (for before/after comparisons).
#include "core/master/MasterData.h"
#include "core/save/ItemData.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "core/state/GameMasterManager.h"
#include "game/GameRegistry.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "stage/fighter/Enemy.h"
#include "stage/fighter/StagePlayer.h"
#include "stage/scene/StageSceneManager.h"
#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace rw;

constexpr int kW = 1334, kH = 750;

std::filesystem::path SaveDir() {
    return std::filesystem::temp_directory_path() / "rw_bench_engine";
}

// A headless game booted to the title (so the process-wide managers exist) with a fresh
// store: the opening seen and an inventory of varied items.
std::unique_ptr<Harness> Boot() {
    static bool registered = false;
    if (!registered) RegisterGame(), registered = true;
    std::filesystem::remove_all(SaveDir());
    AppOptions o;
    o.headless = true;
    o.noAudio = true;
    o.seed = 7;
    o.lang = "en";
    o.saveDir = SaveDir().string();
    auto h = std::make_unique<Harness>(o);
    SaveData::Clear();
    SaveData::SetInt(SaveKeys::OpeningEvent, 1);
    std::vector<ItemData> items;
    const auto& rows = MasterData::Items().Rows();
    for (size_t i = 0; i < rows.size() && items.size() < 24; i += 3) {
        ItemData d;
        d.itemId = rows[i].No;
        d.itemRareLv = rows[i].RareLv;
        d.itemType = rows[i].Type;
        d.exOption1 = d.itemType <= 3 ? 1 + int(i % 40) : 0;
        items.push_back(d);
    }
    items[0].equipNo = items[0].itemType;
    SaveData::SetList(SaveKeys::MyInventory, items);
    return h;
}

bool RunUntil(Harness& h, const std::function<bool()>& cond, float seconds) {
    for (int i = 0; i < int(seconds * 60.f) && !cond(); ++i)
        h.Frames(1);
    return cond();
}

// Stage 8 mid-battle: a skill and a slash landed, the enemy's skill under way, damage numbers
// and hit effects in the air.
bool BuildStage(Harness& h) {
    auto* gm = GameMasterManager::Instance();
    gm->stageNo = 8;
    gm->ResetStage();
    if (!h.LoadScene("StageScene")) return false;
    auto hero = [] {
        StageSceneManager* s = StageSceneManager::Find();
        return s ? s->stagePlayer : nullptr;
    };
    if (!RunUntil(
            h, [&] { return hero() && hero()->isBattle; }, 30.f))
        return false;
    for (auto& o : Scene::Current().objects())
        if (auto* e = o->GetComponent<Enemy>(); e && e->isBattle) {
            e->enemyHp = e->enemyMaxHp = 100000;
            e->enemyAttackPatterns = {30};
            e->enemyAttackTime = 0.3f;
        }
    StageSceneManager* s = StageSceneManager::Find();
    s->playerHp = s->playerMaxHp = 100000;
    s->playerSp = s->playerMaxSp = 100;
    h.Key("1");
    RunUntil(
        h, [&] { return !hero()->isSkillNow; }, 5.f);
    h.Down("NormalSlashButton");
    h.Wait(0.35f);
    h.Up("NormalSlashButton");
    RunUntil(
        h, [&] { return StageSceneManager::Find()->isEnemySkillNow; }, 3.f);
    h.Down("NormalSlashButton");
    h.Wait(0.3f);
    return true;
}

bool BuildTownItems(Harness& h) {
    if (!h.LoadScene("HomeScene")) return false;
    h.Wait(1.f);
    return h.Click("ShowMenuWindow") && h.Wait(1.f); // the menu opens on its Items tab
}

bool BuildTown(Harness& h) {
    if (!h.LoadScene("HomeScene")) return false;
    return h.Wait(1.f);
}

bool BuildMap(Harness& h) {
    if (!h.LoadScene("MapScene")) return false;
    return h.Wait(1.f);
}

bool BuildTitle(Harness& h) {
    return h.Wait(1.f);
}

void DrawScene(benchmark::State& state, const char* name, bool (*build)(Harness&)) {
    auto h = Boot();
    if (!build(*h)) {
        state.SkipWithError(("cannot build the scene: " + h->error()).c_str());
        return;
    }
    if (const char* dir = std::getenv("RW_BENCH_SHOT_DIR"))
        h->Shot((std::filesystem::path(dir) / (std::string(name) + ".png")).string());
    SDL_Renderer* r = h->app().renderer().sdl();
    for (auto _ : state) {
        h->app().Draw();
        SDL_RenderFlush(r);
    }
}

// A still screen in a window: the frame's updates plus the signature pass that finds it
// unchanged (nothing is drawn or presented). Its share of a core at 60 frames a second is
// printed with the ratios.
void StillFrame(benchmark::State& state, bool (*build)(Harness&)) {
    auto h = Boot();
    if (!build(*h)) {
        state.SkipWithError(("cannot build the scene: " + h->error()).c_str());
        return;
    }
    Renderer& r = h->app().renderer();
    for (auto _ : state) {
        h->app().Step(1.f / 60.f);
        r.BeginSignature();
        h->app().Draw();
        benchmark::DoNotOptimize(r.EndSignature());
    }
}

void BM_StillTown(benchmark::State& s) {
    StillFrame(s, BuildTown);
}
void BM_StillTownItems(benchmark::State& s) {
    StillFrame(s, BuildTownItems);
}
void BM_StillMap(benchmark::State& s) {
    StillFrame(s, BuildMap);
}

void BM_Stage(benchmark::State& s) {
    DrawScene(s, "stage_battle", BuildStage);
}
void BM_TownItems(benchmark::State& s) {
    DrawScene(s, "town_items", BuildTownItems);
}
void BM_Town(benchmark::State& s) {
    DrawScene(s, "town", BuildTown);
}
void BM_Map(benchmark::State& s) {
    DrawScene(s, "map", BuildMap);
}
void BM_Title(benchmark::State& s) {
    DrawScene(s, "title", BuildTitle);
}

// The floor: clear, then one full-screen alpha-blended copy, into the same kind of target.
void BM_Floor(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    std::vector<Uint32> px(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            px[size_t(y) * kW + x] = Uint32(((x ^ y) & 0xff) | ((x & 0xff) << 8) | (y & 0xff) << 16) |
                                     Uint32(96 + (x + y) % 128) << 24;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    SDL_UpdateTexture(t, nullptr, px.data(), kW * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 20, 24, 36, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_RenderFlush(r);
    }
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Stage)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_TownItems)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Town)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Map)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_Title)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_StillTown)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_StillTownItems)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_StillMap)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Keeps each run's CPU time per frame for the ratio lines (CPU time: the work is on this
// thread, and a busy machine stretches wall time unevenly). With --benchmark_repetitions the
// fastest repetition counts, for the floor as for the scenes: a neighbour's load only slows.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0 || r.run_type != Run::RT_Iteration) continue;
            const double t = r.cpu_accumulated_time * 1e3 / double(r.iterations);
            auto [it, fresh] = ms.emplace(r.run_name.function_name, t);
            if (!fresh) it->second = std::min(it->second, t);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    benchmark::Shutdown();
    auto floor = rep.ms.find("BM_Floor");
    if (floor == rep.ms.end() || floor->second <= 0) return 0;
    std::printf("floor (clear + full-screen blended copy): %.3f ms\n", floor->second);
    for (const auto& [name, ms] : rep.ms)
        if (name.starts_with("BM_Still"))
            std::printf("still %-14s %6.3f x floor, %5.2f %% of one core at 60 frames/s\n", name.c_str() + 8,
                        ms / floor->second, ms * 60.0 / 10.0);
    for (const auto& [name, ms] : rep.ms)
        if (name != "BM_Floor" && !name.starts_with("BM_Still"))
            std::printf("ratio %-14s %6.2f x floor\n", name.c_str() + 3, ms / floor->second);
    return 0;
}
