/*
 * Keeps one lazily filled MasterSet behind static accessors. Each accessor and lookup goes through
 * Get, which loads the tables on the first call and reuses them until Reset drops them. Row
 * lookups funnel into Numbered, which turns a 1-based number into a position, so the 0-based
 * lookups add 1 first. References and row pointers handed out point into that set and are valid
 * only until Reset.
 */
#include "core/master/MasterData.h"

#include "core/master/Localization.h"
#include "core/master/MasterLoader.h"
#include "core/master/MasterSet.h"
#include "platform/Log.h"
#include "platform/Resources.h"

#include <memory>

namespace rw {

namespace {
std::unique_ptr<MasterSet>& Slot() {
    static std::unique_ptr<MasterSet> tables;
    return tables;
}

// All ten load together on first use, so one content directory serves a whole run.
MasterSet& Get() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<MasterSet>();
        std::string dir = Resources::ContentDir();
        // The join below adds its own slash, so "content/" and "content" both end as
        // "content/master".
        if (!dir.empty() && dir.back() == '/') dir.pop_back();
        dir += "/master";
        // A table that fails to load stays empty in the set, and since the slot is already filled
        // it is not tried again before Reset.
        slot->ForEachTable([&](const char* name, auto& table) { MasterLoader::LoadFile(dir, name, table); });
    }
    return *slot;
}

template <class Row> const Row* Numbered(const MasterTable<Row>& table, const char* tableName, int no) {
    // The position decides, not the row's own number column: number 3 reads index 2, and 0 becomes
    // -1, which RowAt answers with nullptr.
    const Row* row = table.RowAt(no - 1);
    if (!row) Log::WarnOnce(std::string(tableName) + " has no row for number " + std::to_string(no));
    return row;
}
} // namespace

const Entity_EnemyData_Normal& MasterData::Enemies() {
    return Get().enemies;
}
const Entity_ItemData& MasterData::Items() {
    return Get().items;
}
const Entity_SkillData& MasterData::Skills() {
    return Get().skills;
}
const Entity_ExpData& MasterData::ExpTable() {
    return Get().exp;
}
const Entity_StoryData& MasterData::Stories() {
    return Get().stories;
}
const Entity_TalkData& MasterData::Talks() {
    return Get().talks;
}
const Entity_EventTalkData& MasterData::EventTalks() {
    return Get().eventTalks;
}
const Entity_HelpData& MasterData::Helps() {
    return Get().helps;
}
const Entity_LocalizeData& MasterData::LocalizeTexts() {
    return Get().localizeTexts;
}
const Entity_LocalizeNameData& MasterData::LocalizeNames() {
    return Get().localizeNames;
}

const EnemyRow* MasterData::Enemy(int enemyNo) {
    return Numbered(Enemies(), "Entity_EnemyData_Normal", enemyNo);
}
const ItemRow* MasterData::Item(int itemNo) {
    return Numbered(Items(), "Entity_ItemData", itemNo);
}
const SkillRow* MasterData::Skill(int skillNo) {
    return Numbered(Skills(), "Entity_SkillData", skillNo);
}
const TalkRow* MasterData::Talk(int talkNo) {
    return Numbered(Talks(), "Entity_TalkData", talkNo);
}

int MasterData::NextExp(int lv) {
    const ExpRow* row = Numbered(ExpTable(), "Entity_ExpData", lv);
    return row ? row->NextExp : 0;
}

const StoryRow* MasterData::Story(int index) {
    // Index 0 goes in as number 1 and comes out as row 0, so the warning for a bad index shows
    // index + 1.
    return Numbered(Stories(), "Entity_StoryData", index + 1);
}
const HelpRow* MasterData::Help(int index) {
    return Numbered(Helps(), "Entity_HelpData", index + 1);
}

std::string MasterData::EventTalk(int index, int localizeCode) {
    const EventTalkRow* row = Numbered(EventTalks(), "Entity_EventTalkData", index + 1);
    return row ? Localization::Pick(localizeCode, row->TalkJpn, row->TalkEng) : std::string();
}

void MasterData::Reset() {
    Slot().reset();
}

} // namespace rw
