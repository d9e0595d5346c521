// Save() of a full store next to its floor: the JSON dump of the store plus AES-128-CBC and
// Base64 of those bytes. Save() is timed on disk (two fsyncs) and on tmpfs, where the fsyncs
// cost nothing, so the share of the flushes shows. Ratios to the floor are the last lines.
#include "core/rules/InventoryRules.h"
#include "core/save/CollectionData.h"
#include "core/save/Crypt.h"
#include "core/save/QuestData.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "platform/Device.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace rw;

std::vector<std::string> benchDirs;

std::string MakeDir(const std::filesystem::path& parent) {
    std::string tmpl = (parent / "rw-bench-save-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) return "";
    benchDirs.push_back(tmpl);
    return tmpl + "/";
}

// The largest store the game makes: full inventory and item box, every item with four
// options, plus the integer keys, the collection and a quest; saved under dir.
void FillStore(const std::string& dir) {
    Device::SetDataDirectoryOverride(dir);
    SaveData::ResetInstance();
    for (const auto& key :
         {SaveKeys::Sound, SaveKeys::Speed, SaveKeys::MyCoin, SaveKeys::PlayerLv, SaveKeys::PlayerExp,
          SaveKeys::StatusPoint, SaveKeys::StatusStr, SaveKeys::StatusVit, SaveKeys::StatusAgi,
          SaveKeys::StatusInt, SaveKeys::RecoveryItem1, SaveKeys::RecoveryItem2, SaveKeys::TownLv,
          SaveKeys::RumorLv, SaveKeys::StageMaxNo, SaveKeys::LastStageNo, SaveKeys::OpeningEvent})
        SaveData::SetInt(key, key.defaultValue + 7);
    auto items = [](int n, int base) {
        std::vector<ItemData> list;
        for (int i = 0; i < n; ++i)
            list.push_back(ItemData{base + i, 1 + i % 7, 1 + i % 3, 9, i % 2, 10 + i % 70, 11 + i % 70,
                                    12 + i % 69, 13 + i % 68});
        return list;
    };
    SaveData::SetList(SaveKeys::MyInventory, items(SaveKeys::kInventoryCapacity, 1));
    SaveData::SetList(SaveKeys::MyItemBox, items(SaveKeys::kItemBoxCapacity, 33));
    CollectionData book;
    for (int i = 1; i <= 70; ++i)
        book.monsterList.push_back(i);
    for (int i = 1; i <= 100; ++i)
        book.itemList.push_back(i);
    SaveData::SetClass(SaveKeys::MyCollection, book);
    SaveData::SetClass(SaveKeys::QuestDataKey, QuestData{4, 5, 2});
}

// The JSON text Save enciphers.
std::string StoreJson() {
    nlohmann::ordered_json j = {{"keys", nlohmann::ordered_json::array()},
                                {"values", nlohmann::ordered_json::array()}};
    for (const auto& [k, v] : SaveData::Instance().Entries()) {
        j["keys"].push_back(k);
        j["values"].push_back(v);
    }
    return j.dump();
}

void SaveInto(benchmark::State& state, const std::filesystem::path& parent) {
    std::string dir = MakeDir(parent);
    if (dir.empty()) {
        state.SkipWithError(("cannot make a directory in " + parent.string()).c_str());
        return;
    }
    FillStore(dir);
    for (auto _ : state)
        if (!SaveData::Save()) state.SkipWithError("Save failed");
    state.counters["json_bytes"] = static_cast<double>(StoreJson().size());
}

void BM_Save(benchmark::State& state) {
    SaveInto(state, std::filesystem::temp_directory_path());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same Save() where fsync is free: what the game pays besides the flushes.
void BM_SaveNoSync(benchmark::State& state) {
    SaveInto(state, "/dev/shm");
}
BENCHMARK(BM_SaveNoSync)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Save without the file: JSON, cipher, Base64.
void BM_SerializeOnly(benchmark::State& state) {
    FillStore(MakeDir(std::filesystem::temp_directory_path()));
    const auto& entries = SaveData::Instance().Entries();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDataBase::Serialize(entries));
}
BENCHMARK(BM_SerializeOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor: the store's JSON dump, then AES-128-CBC + Base64 of those bytes.
void BM_Floor(benchmark::State& state) {
    FillStore(MakeDir(std::filesystem::temp_directory_path()));
    for (auto _ : state)
        benchmark::DoNotOptimize(Crypt::Encrypt(StoreJson()));
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Keeps the mean CPU and wall time of each benchmark for the ratio lines (a save's fsyncs wait
// on the disk, which shows only in wall time).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::pair<double, double>> ms; // cpu, wall
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.aggregate_name == "mean")
                ms[r.run_name.function_name] = {r.GetAdjustedCPUTime(), r.GetAdjustedRealTime()};
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    benchmark::Shutdown();
    std::error_code ec;
    for (const auto& d : benchDirs)
        std::filesystem::remove_all(d, ec);
    auto floor = rep.ms.find("BM_Floor");
    if (floor == rep.ms.end() || floor->second.first <= 0 || floor->second.second <= 0) return 0;
    const auto [fc, fw] = floor->second;
    std::printf("floor (JSON dump + cipher + Base64): %.3f ms cpu, %.3f ms wall\n", fc, fw);
    for (const auto& [name, t] : rep.ms)
        if (name != "BM_Floor")
            std::printf("ratio %-16s %6.2f x floor cpu, %6.2f x floor wall\n", name.c_str() + 3, t.first / fc,
                        t.second / fw);
    return 0;
}
