#include "town/iteminfo/ItemInfoText.h"

#include "core/master/MasterTables.h"
#include "core/rules/ItemRarity.h"
#include "core/save/ItemData.h"
#include "core/state/GameMasterManager.h"

#include <cstdio>

namespace rw {

namespace {
std::string Word(const std::string& key) {
    return GameMasterManager::GetLocalizeText(key);
}
std::string Key(const char* prefix, int number) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%03d", prefix, number);
    return key;
}
} // namespace

std::string ItemInfoText::GetItemNameColor(int rareLv) {
    return ItemRarity::NameColorTag(rareLv);
}

std::string ItemInfoText::GetItemOptionText(int optionNo) {
    if (optionNo <= 0) return "";
    return "+" + Word(Key("Option", optionNo));
}

std::string ItemInfoText::Title(const ItemRow& row) {
    return GetItemNameColor(row.RareLv) + GameMasterManager::GetLocalizeName(row.ItemName) + "</color>";
}

std::string ItemInfoText::StatusText(const ItemRow& row, const ItemData& item) {
    std::string text;
    switch (row.Type) {
    case 1:
        text = Word("Word008") + ": " + std::to_string(row.MinAtk) + " - " + std::to_string(row.MaxAtk);
        break;
    case 2:
        text = Word("Word009") + ": " + std::to_string(row.Def);
        break;
    case 3:
        text = Word(Key("PlusOption", row.PlusOption));
        break;
    default:
        break;
    }
    if (item.exOption1 >= 1) {
        text += "\n\n<color=lime>" + GetItemOptionText(item.exOption1);
        for (int o : {item.exOption2, item.exOption3, item.exOption4})
            if (o >= 1) text += "\n" + GetItemOptionText(o);
        text += "</color>";
    }
    return text;
}

std::string ItemInfoText::SkillText(const SkillRow& skill) {
    return "<color=cyan>" + GameMasterManager::GetLocalizeName(skill.SkillName) + "</color>\n" +
           Word(skill.SkillDescription) + "\n" + Word("Word010") + ": " + FormatNumber(skill.CoolTime) +
           "\n" + Word("Word011") + ": " + std::to_string(skill.Cost);
}

std::string ItemInfoText::FormatNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

std::array<int, 3> ItemInfoText::SkillRows(const ItemRow& row) {
    const int shown = row.Type == 1 ? 3 : row.Type == 2 ? 2 : 0;
    const int skills[3] = {row.EquipSkill1, row.EquipSkill2, row.EquipSkill3};
    std::array<int, 3> rows{};
    for (int i = 0; i < shown; ++i)
        rows[size_t(i)] = skills[i] > 0 ? skills[i] : 0;
    return rows;
}

} // namespace rw
