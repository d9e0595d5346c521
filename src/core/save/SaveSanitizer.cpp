#include "core/save/SaveSanitizer.h"

#include "core/master/MasterData.h"
#include "core/save/CollectionData.h"
#include "core/save/ItemData.h"
#include "core/save/QuestData.h"
#include "core/save/SaveDataBase.h"
#include "core/save/SaveKeys.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <optional>
#include <type_traits>

namespace rw {

namespace {

using Json = nlohmann::ordered_json;
using namespace SaveKeys;

// The stored integer as the game reads it (text that is no number reads as 0); numbers past
// the int range saturate instead of reading as 0.
long long StoredInt(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    if (s.starts_with('+')) s.remove_prefix(1);
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || end != s.data() + s.size()) return 0;
    if (ec == std::errc::result_out_of_range) return s.starts_with('-') ? LLONG_MIN : LLONG_MAX;
    return ec == std::errc() ? v : 0;
}

class Fixer {
public:
    explicit Fixer(SaveDataBase& store) : store_(store) {}
    bool changed = false;

    // The key's value (its default when absent), clamped into [lo, hi] and stored when that
    // changed it. Absent keys stay absent: their defaults are in range.
    int Clamp(const SaveIntKey& key, int lo, int hi) {
        const std::string* text = store_.Find(key.name);
        if (!text) return key.defaultValue;
        const long long v = StoredInt(*text);
        const int fixed = static_cast<int>(std::clamp<long long>(v, lo, hi));
        if (v != fixed) Set(key.name, std::to_string(fixed), "out of range " + *text);
        return fixed;
    }
    void Set(const char* key, std::string value, const std::string& why) {
        Log::Warn("Save key " + std::string(key) + ": " + why +
                  (value.size() <= 40 ? "; corrected to " + value : "; corrected"));
        store_.Set(key, std::move(value));
        changed = true;
    }
    const std::string* Find(const char* key) const { return store_.Find(key); }

private:
    SaveDataBase& store_;
};

// Short text of a dropped entry for the log.
std::string Shown(const Json& j) {
    std::string s = j.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// The readable entries of the list under `member` of the stored record; the others are logged
// by position and dropped. nullopt when the key is absent or its text is no object at all
// (the reader then falls back to its default, as before).
template <class E>
std::optional<std::vector<E>> ReadEntries(const Fixer& fix, const char* key, const char* member,
                                          bool* dropped, std::string* note) {
    const std::string* text = fix.Find(key);
    if (!text) return std::nullopt;
    Json j = ParseJsonBounded(*text);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto it = j.find(member);
    if (it == j.end() || !it->is_array()) return std::vector<E>{};
    std::vector<E> out;
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& e = (*it)[i];
        E one{};
        const bool ok = std::is_same_v<E, int> ? e.is_number_integer() && record_json::Read(e, one)
                                               : e.is_object() && record_json::Read(e, one);
        if (ok) {
            out.push_back(std::move(one));
        } else {
            *dropped = true;
            *note += (note->empty() ? "" : ", ") + std::string("entry ") + std::to_string(i + 1) + " (" +
                     Shown(e) + ")";
        }
    }
    return out;
}

void FixItems(Fixer& fix) {
    bool droppedInv = false, droppedBox = false;
    std::string noteInv, noteBox;
    auto inv = ReadEntries<ItemData>(fix, MyInventory, "target", &droppedInv, &noteInv);
    auto box = ReadEntries<ItemData>(fix, MyItemBox, "target", &droppedBox, &noteBox);
    if (!inv && !box) return;
    std::vector<ItemData> carried = inv.value_or(std::vector<ItemData>{});
    std::vector<ItemData> boxed = box.value_or(std::vector<ItemData>{});
    const size_t carried0 = carried.size(), boxed0 = boxed.size();
    // Past the box's maximum: into the bag while it has room.
    while (boxed.size() > size_t(kItemBoxCapacity) && carried.size() < size_t(kInventoryCapacity)) {
        carried.push_back(boxed.back());
        boxed.pop_back();
    }
    // Past the carried maximum: the last items go to the box, unequipped, even past its
    // maximum; the box window shows every entry, so each can still be sold or taken out.
    while (carried.size() > size_t(kInventoryCapacity)) {
        ItemData item = carried.back();
        carried.pop_back();
        item.equipNo = ItemData::kUnequipped;
        boxed.push_back(item);
    }
    auto write = [&](const char* key, const std::vector<ItemData>& list, bool dropped,
                     const std::string& note, size_t before) {
        if (!dropped && list.size() == before) return;
        std::string why = dropped ? "dropped " + note + ", which are not items" : "";
        if (list.size() != before)
            why += (dropped ? "; " : "") + std::to_string(before) + " entries moved to fit the maximum";
        record_json::Json j;
        record_json::Write(j["target"], list);
        fix.Set(key, j.dump(), why);
    };
    write(MyInventory, carried, droppedInv, noteInv, carried0);
    write(MyItemBox, boxed, droppedBox, noteBox, boxed0);
}

void FixCollection(Fixer& fix) {
    const std::string* text = fix.Find(MyCollection);
    if (!text) return;
    bool dropped = false;
    std::string note;
    auto monsters = ReadEntries<int>(fix, MyCollection, "monsterList", &dropped, &note);
    auto items = ReadEntries<int>(fix, MyCollection, "itemList", &dropped, &note);
    if (!dropped || !monsters || !items) return;
    CollectionData c{*monsters, *items};
    fix.Set(MyCollection, RecordToText(c), "dropped " + note + ", which are not numbers");
}

void FixQuest(Fixer& fix) {
    const std::string* text = fix.Find(QuestDataKey);
    if (!text) return;
    auto q = RecordFromText<QuestData>(*text);
    if (!q) return;
    QuestData f = *q;
    if (f.questNo < 0 || f.questNo > kQuestKinds) f.questNo = 0;
    f.questWave = std::clamp(f.questWave, 1, kMaxQuestWaves);
    f.questBossNo = std::clamp(f.questBossNo, 1, kMaxQuestBosses);
    if (!(f == *q)) fix.Set(QuestDataKey, RecordToText(f), "out of range " + *text);
}

// Statistics start at kBaseStatus each and every level past the first gives kPointsPerLevel:
// no statistic can be higher than all of them spent on it, nor the unspent points more than
// all of them (at most 490, so the formulas built on them never overflow).
void FixStatus(Fixer& fix, int lv) {
    const int allowed = kPointsPerLevel * (lv - 1);
    for (const SaveIntKey* k : {&StatusStr, &StatusVit, &StatusAgi, &StatusInt})
        fix.Clamp(*k, kBaseStatus, kBaseStatus + allowed);
    fix.Clamp(StatusPoint, 0, allowed);
}

} // namespace

bool SaveSanitizer::Apply(SaveDataBase& store, Pass pass) {
    Fixer fix(store);
    fix.Clamp(Sound, 0, 1);
    fix.Clamp(Speed, 0, 1);
    fix.Clamp(OpeningEvent, 0, 1);
    fix.Clamp(MyCoin, 0, kMaxCoin);
    fix.Clamp(RecoveryItem1, 0, kMaxPotions);
    fix.Clamp(RecoveryItem2, 0, kMaxPotions);
    fix.Clamp(TownLv, 1, kTownCount);
    fix.Clamp(RumorLv, 1, kRumorLevels);
    const int maxNo = fix.Clamp(StageMaxNo, 1, kStageCount + 1);
    fix.Clamp(LastStageNo, 1, std::min(maxNo, kStageCount));
    const int lv = fix.Clamp(PlayerLv, 1, kMaxLevel);
    if (pass == Pass::Read) {
        const int next = MasterData::NextExp(lv);
        fix.Clamp(PlayerExp, 0, next > 0 ? next - 1 : 0);
        FixStatus(fix, lv);
    }
    FixItems(fix);
    FixCollection(fix);
    FixQuest(fix);
    return fix.changed;
}

} // namespace rw
