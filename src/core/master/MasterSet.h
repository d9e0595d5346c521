#pragma once
#include "core/master/MasterTables.h"

namespace rw {

// All ten master tables together; each is the file content/master/<table name>.json.
struct MasterSet {
    Entity_EnemyData_Normal enemies;
    Entity_ItemData items;
    Entity_SkillData skills;
    Entity_ExpData exp;
    Entity_StoryData stories;
    Entity_TalkData talks;
    Entity_EventTalkData eventTalks;
    Entity_HelpData helps;
    Entity_LocalizeData localizeTexts;
    Entity_LocalizeNameData localizeNames;

    // Calls visit(tableName, table) for every table, so the game's loader and the content
    // checker walk one list of names.
    template <class Visit> void ForEachTable(Visit&& visit) {
        visit("Entity_EnemyData_Normal", enemies);
        visit("Entity_ItemData", items);
        visit("Entity_SkillData", skills);
        visit("Entity_ExpData", exp);
        visit("Entity_StoryData", stories);
        visit("Entity_TalkData", talks);
        visit("Entity_EventTalkData", eventTalks);
        visit("Entity_HelpData", helps);
        visit("Entity_LocalizeData", localizeTexts);
        visit("Entity_LocalizeNameData", localizeNames);
    }
};

} // namespace rw
