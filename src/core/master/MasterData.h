#pragma once
#include "core/master/MasterTables.h"

#include <string>

namespace rw {

// The process-wide master tables, loaded on first use from content/master/<TableName>.json
// (under the resource content directory). A missing or broken file gives an empty table and
// one log line; row lookups outside a table give nullptr (logged once per number) so callers
// can fall back.
class MasterData {
public:
    static const Entity_EnemyData_Normal& Enemies();
    static const Entity_ItemData& Items();
    static const Entity_SkillData& Skills();
    static const Entity_ExpData& ExpTable();
    static const Entity_StoryData& Stories();
    static const Entity_TalkData& Talks();
    static const Entity_EventTalkData& EventTalks();
    static const Entity_HelpData& Helps();
    static const Entity_LocalizeData& LocalizeTexts();
    static const Entity_LocalizeNameData& LocalizeNames();

    // Numbered lookups: number n (1-based) is row n - 1 of the first sheet.
    static const EnemyRow* Enemy(int enemyNo);
    static const ItemRow* Item(int itemNo);
    static const SkillRow* Skill(int skillNo);
    static const TalkRow* Talk(int talkNo);
    // Experience needed from lv to lv + 1; 0 (the cap marker) when the table has no such row.
    static int NextExp(int lv);
    // Positional lookups (0-based rows).
    static const StoryRow* Story(int index);
    static const HelpRow* Help(int index);
    // Event talk row (0 opening, 1 ending) in the language of localizeCode (0 Japanese,
    // 1 English); empty when the row is missing.
    static std::string EventTalk(int index, int localizeCode);

    static int EnemyCount() { return Enemies().RowCount(); }
    static int ItemCount() { return Items().RowCount(); }

    // Drops every loaded table; the next access reloads from the current content directory.
    static void Reset();
};

} // namespace rw
