/*
 * Turns table rows, item data and a gear comparison into the texts of the detail area, with colour
 * tags written into the strings. Labels and option texts are found by word key, item and skill
 * names by GetLocalizeName. The functions keep no state, so each result depends on the arguments,
 * the master tables and the language texts. The comparison is assembled from single lines that
 * each end in a line break, and a line without a change is normally left out.
 */
#include "town/iteminfo/ItemInfoText.h"

#include "core/master/MasterData.h"
#include "core/master/MasterTables.h"
#include "core/rules/ItemRarity.h"
#include "core/save/ItemData.h"
#include "core/state/GameMasterManager.h"
#include "town/iteminfo/GearComparison.h"
#include "town/shop/TownWindowParts.h"

#include <cstdio>

namespace rw {

namespace {
using town::Word;
// Pads the number to at least three digits: "Option" with 7 gives "Option007", while 1234 stays
// "Option1234". Prefix and number together must fit in 31 characters, or snprintf cuts the key
// short.
std::string Key(const char* prefix, int number) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%03d", prefix, number);
    return key;
}
// Both tags open a colour, and each use has to close it with "</color>" itself.
constexpr const char* kBetter = "<color=lime>";
constexpr const char* kWorse = "<color=#ff8080>";

// One "label: now → new" line, marked by which way it goes; empty when it does not change
// and need not show.
std::string Change(const char* labelKey, const std::string& now, const std::string& next, int direction,
                   bool always) {
    if (direction == 0 && !always) return "";
    std::string line = Word(labelKey) + ": " + now + " → " + next;
    if (direction > 0) return kBetter + line + " ▲</color>\n";
    if (direction < 0) return kWorse + line + " ▼</color>\n";
    return line + "\n";
}

// The two comparisons give 1, 0 or -1: from 10 to 12 it is 1 - 0 = 1, better, and from 12 to 10 it
// is 0 - 1 = -1, worse. This suits values where more is better.
std::string Change(const char* labelKey, int now, int next, bool always = false) {
    return Change(labelKey, std::to_string(now), std::to_string(next), (next > now) - (next < now), always);
}

// An option's text; a negative number is an accessory's fixed bonus.
std::string OptionName(int option) {
    // The sign picks the word family: -12 reads "PlusOption012" and 12 reads "Option012".
    return option < 0 ? Word(Key("PlusOption", -option)) : Word(Key("Option", option));
}

} // namespace

std::string ItemInfoText::SellPriceText(const ItemRow& row) {
    return Word("MenuWord038") + " " + std::to_string(row.SellCoin);
}

std::string ItemInfoText::ComparisonText(const GearComparison& c, int itemType) {
    const HeroStatus &a = c.before, &b = c.after;
    std::string text = Word("MenuWord039") + "\n";
    // Attack is a range, so its direction comes from the sum of both ends. From 10-20 to 12-17 the
    // sum falls from 30 to 29 and reads as worse; from 10-20 to 12-18 it stays 30, so the line
    // appears only for a weapon, and without a mark.
    const int atkNow = a.minAtk + a.maxAtk, atkNext = b.minAtk + b.maxAtk;
    text += Change("MenuWord007", std::to_string(a.minAtk) + "-" + std::to_string(a.maxAtk),
                   std::to_string(b.minAtk) + "-" + std::to_string(b.maxAtk),
                   (atkNext > atkNow) - (atkNext < atkNow), itemType == 1);
    text += Change("MenuWord008", a.def, b.def, itemType == 2);
    text += Change("MenuWord005", a.maxHp, b.maxHp);
    text += Change("MenuWord006", a.maxSp, b.maxSp);
    text += Change("MenuWord009", a.avd, b.avd);
    text += Change("MenuWord010", a.rgPoison, b.rgPoison);
    text += Change("MenuWord011", a.rgParalysis, b.rgParalysis);
    text += Change("MenuWord012", a.rgFire, b.rgFire);
    text += Change("MenuWord013", a.rgThunder, b.rgThunder);
    text += Change("MenuWord014", a.rgWater, b.rgWater);
    for (int o : c.optionsGained)
        text += std::string(kBetter) + "▲ +" + OptionName(o) + "</color>\n";
    for (int o : c.optionsLost)
        text += std::string(kWorse) + "▼ −" + OptionName(o) + "</color>\n";
    // The first pass lists the skills gained, the second those lost. A skill number that is not in
    // the table is skipped without a line.
    for (int sk : {0, 1})
        for (int no : sk == 0 ? c.skillsGained : c.skillsLost)
            if (const SkillRow* skill = MasterData::Skill(no))
                text += std::string(sk == 0 ? kBetter : kWorse) + (sk == 0 ? "▲ " : "▼ ") +
                        GameMasterManager::GetLocalizeName(skill->SkillName) + "</color>\n";
    // Drops the last line break so the text does not end in an empty line. When nothing changed,
    // only the heading is left.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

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
        // The row holds this number as a positive value, so the key is built directly; OptionName
        // expects the same kind of bonus as a negative number.
        text = Word(Key("PlusOption", row.PlusOption));
        break;
    default:
        break;
    }
    // The first option decides whether the block appears at all, so options 2 to 4 are shown only
    // when it is set. Two line breaks leave a blank line after the main statistic, and a single
    // colour tag spans the whole block.
    if (item.exOption1 >= 1) {
        text += "\n\n<color=lime>" + GetItemOptionText(item.exOption1);
        for (int o : {item.exOption2, item.exOption3, item.exOption4})
            if (o >= 1) text += "\n" + GetItemOptionText(o);
        text += "</color>";
    }
    return text;
}

// The description is a word key while the name goes through GetLocalizeName, so the two fields are
// not interchangeable.
std::string ItemInfoText::SkillText(const SkillRow& skill) {
    return "<color=cyan>" + GameMasterManager::GetLocalizeName(skill.SkillName) + "</color>\n" +
           Word(skill.SkillDescription) + "\n" + Word("Word010") + ": " + FormatNumber(skill.CoolTime) +
           "\n" + Word("Word011") + ": " + std::to_string(skill.Cost);
}

std::string ItemInfoText::FormatNumber(float value) {
    char text[32];
    // The %g format drops trailing zeros, so 2.50 gives "2.5" and 10.0 gives "10". It keeps six
    // significant digits and turns to exponent form for very large or small values.
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

std::array<int, 3> ItemInfoText::SkillRows(const ItemRow& row) {
    const int shown = row.Type == 1 ? 3 : row.Type == 2 ? 2 : 0;
    const int skills[3] = {row.EquipSkill1, row.EquipSkill2, row.EquipSkill3};
    // Starts with zeros, so rows beyond the shown count stay hidden. An armour with a third skill
    // in its row still gives 0 there, and an unset or negative number also becomes 0.
    std::array<int, 3> rows{};
    for (int i = 0; i < shown; ++i)
        rows[size_t(i)] = skills[i] > 0 ? skills[i] : 0;
    return rows;
}

} // namespace rw
