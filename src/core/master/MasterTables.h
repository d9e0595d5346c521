#pragma once
#include <string>
#include <vector>

namespace rw {

// The ten read-only content tables. Every table is a list of sheets, each with a name and a
// list of rows; the game reads only the first sheet. Field names are those of the content
// files (including the column spelling "Enghlish").

template <class Row> struct MasterSheet {
    std::string name;
    std::vector<Row> list;
};

template <class Row> struct MasterTable {
    using Param = Row;
    std::vector<MasterSheet<Row>> sheets;

    // Rows of the first sheet (empty when the table has no sheet).
    const std::vector<Row>& Rows() const {
        static const std::vector<Row> none;
        return sheets.empty() ? none : sheets.front().list;
    }
    // Row at a 0-based position of the first sheet, nullptr when out of range.
    const Row* RowAt(int index) const {
        const auto& rows = Rows();
        return index >= 0 && index < int(rows.size()) ? &rows[size_t(index)] : nullptr;
    }
    int RowCount() const { return int(Rows().size()); }
};

struct EnemyRow {
    int No = 0;
    std::string EnemyName;
    int Hp = 1;
    int Atk = 1;
    int Def = 0;
    int Accuracy = 0;
    int RgAttack = 0;
    int RgFire = 0;
    int RgThunder = 0;
    int RgWater = 0;
    int DropCoin = 0;
    int Exp = 0;
    std::string DropItems; // name keys of droppable items separated by ","
};

struct ItemRow {
    int No = 0;
    std::string ItemName; // name key
    int Type = 0;         // 1 weapon, 2 armour, 3 accessory
    int RareLv = 1;       // 1..7
    int DropLv = 1;       // first story stage where it drops (content planning only)
    int SellCoin = 0;
    int MinAtk = 0;
    int MaxAtk = 0;
    int Def = 0;
    int PlusOption = 0; // accessory bonus number 1..15
    int EquipSkill1 = 0;
    int EquipSkill2 = 0;
    int EquipSkill3 = 0;
};

struct SkillRow {
    int No = 0;
    int AtkSkillNo = 0;           // attack formula / animation number, 0 for a defence skill
    int DefSkillNo = 0;           // recovery effect number of a defence skill
    int SkillType = 0;            // defence skill kind 1..6, 0 for an attack skill
    std::string SkillName;        // name key
    std::string SkillDescription; // UI text key
    float CoolTime = 0.f;
    int Cost = 0;
    bool CanParalysis = false;
    bool IsCutin = false;
};

struct ExpRow {
    int Lv = 0;
    int NextExp = 0; // experience from Lv to Lv + 1; 0 or less marks the level cap
};

struct StoryRow {
    int StoryNo = 0;
    int StoryExist = 0;
    std::string StoryTextJpn;
    std::string StoryTextEng;
};

struct TalkRow {
    int AfterEventNo = 0; // 1 provisions, 2 item box, 3 rumors, 4 collection, 5 reset shop
    std::string TalkJpn;  // pages separated by "|"
    std::string TalkEng;
};

struct EventTalkRow {
    std::string TalkJpn;
    std::string TalkEng;
};

struct HelpRow {
    int HelpNo = 0;
    std::string HelpTitleJpn;
    std::string HelpTitleEng;
    std::string HelpDetailJpn;
    std::string HelpDetailEng;
};

struct LocalizeRow {
    std::string Key;
    std::string Japanese;
    std::string Enghlish;
};

struct Entity_EnemyData_Normal : MasterTable<EnemyRow> {};
struct Entity_ItemData : MasterTable<ItemRow> {};
struct Entity_SkillData : MasterTable<SkillRow> {};
struct Entity_ExpData : MasterTable<ExpRow> {};
struct Entity_StoryData : MasterTable<StoryRow> {};
struct Entity_TalkData : MasterTable<TalkRow> {};
struct Entity_EventTalkData : MasterTable<EventTalkRow> {};
struct Entity_HelpData : MasterTable<HelpRow> {};
struct Entity_LocalizeData : MasterTable<LocalizeRow> {};
struct Entity_LocalizeNameData : MasterTable<LocalizeRow> {};

} // namespace rw
