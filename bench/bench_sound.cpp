// Sound synthesis at start-up: every effect and every music track, as a first start renders
// them (nothing cached yet) and as a later start reads them back from the cache. Printed as
// ratios to the floor measured in the same run: as many samples as all clips together, each
// one plain sine voice written into a buffer and converted to 16 bit.
// RW_BENCH_SOUND_DIR=dir writes every clip as raw 16-bit PCM; with RW_BENCH_SOUND_REF=dir as
// well, each clip is compared with the one of the same name there (peak difference, SNR).
#include "art/sound/SoundCache.h"
#include "art/sound/SoundLibrary.h"
#include "art/sound/Synth.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace rw::sound;

struct Clip {
    std::string name;
    bool music;
};

const std::vector<Clip>& Clips() {
    static const std::vector<Clip> clips = [] {
        std::vector<Clip> out;
        for (const auto& n : SoundLibrary::EffectNames())
            out.push_back({n, false});
        for (const auto& n : SoundLibrary::MusicNames())
            out.push_back({n, true});
        return out;
    }();
    return clips;
}

std::vector<int16_t> Render(const Clip& c) {
    return c.music ? SoundLibrary::RenderMusic(c.name) : SoundLibrary::RenderEffect(c.name);
}

int TotalSamples() {
    static const int total = [] {
        size_t n = 0;
        for (const Clip& c : Clips())
            n += Render(c).size();
        return int(n);
    }();
    return total;
}

std::filesystem::path CacheDir() {
    return std::filesystem::temp_directory_path() / "rw_bench_sound";
}

// Everything a first start makes, written to an empty cache.
void RenderAll(const SoundCache& cache) {
    for (const Clip& c : Clips())
        benchmark::DoNotOptimize(
            cache.Get(c.name, SoundLibrary::Fingerprint(c.name), [&] { return Render(c); }).data());
}

void BM_Floor(benchmark::State& state) {
    const int n = TotalSamples();
    // Its own code, not the synthesiser's: the floor must not move when the synthesiser does.
    for (auto _ : state) {
        std::vector<float> b(size_t(n), 0.f);
        float phase = 0.f;
        for (float& v : b) {
            phase += 440.f / kSampleRate;
            phase -= std::floor(phase);
            v += std::sin(kTwoPi * phase) * 0.5f;
        }
        std::vector<int16_t> pcm(b.size());
        for (size_t i = 0; i < b.size(); ++i)
            pcm[i] = int16_t(std::lround(std::clamp(b[i], -1.f, 1.f) * 32767.f));
        benchmark::DoNotOptimize(pcm.data());
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(CacheDir());
        SoundCache cache(CacheDir().string());
        state.ResumeTiming();
        RenderAll(cache);
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LaterStart(benchmark::State& state) {
    SoundCache cache(CacheDir().string());
    RenderAll(cache);
    for (auto _ : state)
        RenderAll(cache);
}
BENCHMARK(BM_LaterStart)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_Effects(benchmark::State& state) {
    for (auto _ : state)
        for (const Clip& c : Clips())
            if (!c.music) benchmark::DoNotOptimize(Render(c).data());
}
BENCHMARK(BM_Effects)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_Music(benchmark::State& state, const Clip& c) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Render(c).data());
}

// Writes every clip, and compares each with a reference set when one is given.
void WriteAndCompare(const std::string& dir, const char* ref) {
    std::filesystem::create_directories(dir);
    for (const Clip& c : Clips()) {
        const std::vector<int16_t> pcm = Render(c);
        std::ofstream(std::filesystem::path(dir) / (c.name + ".pcm"), std::ios::binary)
            .write(reinterpret_cast<const char*>(pcm.data()), std::streamsize(pcm.size() * 2));
        if (!ref) continue;
        std::ifstream f(std::filesystem::path(ref) / (c.name + ".pcm"), std::ios::binary);
        std::vector<int16_t> old;
        for (int16_t v; f.read(reinterpret_cast<char*>(&v), 2);)
            old.push_back(v);
        if (old.size() != pcm.size()) {
            std::printf("compare %-12s length %zu, reference %zu\n", c.name.c_str(), pcm.size(), old.size());
            continue;
        }
        double signal = 0, noise = 0;
        int peak = 0;
        for (size_t i = 0; i < pcm.size(); ++i) {
            const int d = pcm[i] - old[i];
            peak = std::max(peak, std::abs(d));
            signal += double(old[i]) * old[i];
            noise += double(d) * d;
        }
        if (noise == 0)
            std::printf("compare %-12s identical\n", c.name.c_str());
        else
            std::printf("compare %-12s peak difference %5d, SNR %6.1f dB\n", c.name.c_str(), peak,
                        10.0 * std::log10(signal / noise));
    }
}

// Keeps each run's CPU time per iteration for the ratio lines.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0)
                ms[r.run_name.function_name] = r.cpu_accumulated_time * 1e3 / double(r.iterations);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (const char* dir = std::getenv("RW_BENCH_SOUND_DIR"))
        WriteAndCompare(dir, std::getenv("RW_BENCH_SOUND_REF"));
    for (const Clip& c : Clips())
        if (c.music)
            benchmark::RegisterBenchmark(("BM_Music/" + c.name).c_str(), BM_Music, c)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.5);
    benchmark::Initialize(&argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    benchmark::Shutdown();
    std::filesystem::remove_all(CacheDir());
    auto floor = rep.ms.find("BM_Floor");
    if (floor == rep.ms.end() || floor->second <= 0) return 0;
    std::printf("floor (%d samples of one sine voice): %.1f ms\n", TotalSamples(), floor->second);
    for (const auto& [name, ms] : rep.ms)
        if (name != "BM_Floor")
            std::printf("ratio %-18s %6.2f x floor (%.3f s of one core)\n", name.c_str() + 3,
                        ms / floor->second, ms / 1e3);
    return 0;
}
