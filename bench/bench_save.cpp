// Save() of a full store next to its floor: AES-128-CBC + Base64 of the same JSON bytes.
#include "core/rules/InventoryRules.h"
#include "core/save/CollectionData.h"
#include "core/save/Crypt.h"
#include "core/save/QuestData.h"
#include "core/save/SaveData.h"
#include "core/save/SaveKeys.h"
#include "platform/Device.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace rw;

std::string benchDir;

// The largest store the game makes: full inventory and item box, every item with four
// options, plus the integer keys, the collection and a quest.
void FillStore() {
    if (!benchDir.empty()) return;
    std::string tmpl = (std::filesystem::temp_directory_path() / "rw-bench-save-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    benchDir = tmpl + "/";
    Device::SetDataDirectoryOverride(benchDir);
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

void BM_Save(benchmark::State& state) {
    FillStore();
    for (auto _ : state)
        if (!SaveData::Save()) state.SkipWithError("Save failed");
    state.counters["json_bytes"] = static_cast<double>(StoreJson().size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Save without the file: JSON, cipher, Base64.
void BM_SerializeOnly(benchmark::State& state) {
    FillStore();
    const auto& entries = SaveData::Instance().Entries();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveDataBase::Serialize(entries));
}
BENCHMARK(BM_SerializeOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor: AES-128-CBC + Base64 of the same JSON bytes alone.
void BM_CipherFloor(benchmark::State& state) {
    FillStore();
    const std::string json = StoreJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(Crypt::Encrypt(json));
}
BENCHMARK(BM_CipherFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    if (!benchDir.empty()) std::filesystem::remove_all(benchDir, ec);
    return 0;
}
