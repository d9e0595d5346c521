// Cost of drawing the art set: per family of paths and the whole set, as the game would pay
// it if everything were built at start-up instead of on first request.
#include "art/ArtCatalog.h"
#include <benchmark/benchmark.h>

namespace {

using namespace rw::art;

// Each benchmark hands BuildPaths a prefix and a kind; the matching paths are picked once, outside
// the timed loop, and every iteration then builds all of them. Pixel bytes are added up along the
// way, which keeps the results in use and gives the size reported beside the time.
void BuildPaths(benchmark::State& state, const std::string& prefix, bool animations) {
    ArtContent content;
    std::vector<std::string> paths;
    for (auto& p : animations ? AllAnimationPaths() : AllSpritePaths(content))
        if (p.rfind(prefix, 0) == 0) paths.push_back(p);
    size_t bytes = 0;
    for (auto _ : state) {
        // Reset on each pass, so the MB counter gives the size of one build of the set, not a sum
        // over iterations.
        bytes = 0;
        for (auto& p : paths) {
            if (animations) {
                auto a = BuildAnimation(p);
                for (auto& c : a->clips)
                    for (auto& f : c.frames)
                        bytes += f.image.pixels.size() * 4;
            } else {
                bytes += BuildSprite(p, content)->image.pixels.size() * 4;
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["paths"] = double(paths.size());
    state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
}

void BM_Hero(benchmark::State& s) {
    BuildPaths(s, "Animations/Hero", true);
}
void BM_Enemy(benchmark::State& s) {
    // The match is on the prefix alone, so a path starting Animations/Enemy420 would count here
    // too.
    BuildPaths(s, "Animations/Enemy42", true);
}
void BM_AllEnemies(benchmark::State& s) {
    BuildPaths(s, "Animations/Enemy", true);
}
void BM_AllAnimations(benchmark::State& s) {
    BuildPaths(s, "Animations/", true);
}
void BM_Icons(benchmark::State& s) {
    BuildPaths(s, "ItemIcons/", false);
}
void BM_AllSprites(benchmark::State& s) {
    BuildPaths(s, "", false);
}

BENCHMARK(BM_Hero)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Enemy)->Unit(benchmark::kMillisecond);
// Fixed at one pass; otherwise the library repeats the build until its minimum time is reached.
BENCHMARK(BM_AllEnemies)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AllAnimations)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Icons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllSprites)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
