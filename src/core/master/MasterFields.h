/*
 * Maps the JSON column names to struct members through one VisitFields overload per row type,
 * chosen by the type of r. Members are passed by reference, so a visitor such as the loader's can
 * write them. Each string has to match the key in the content file exactly. A member added to a
 * row struct but not listed here is never read and keeps its default.
 */
#pragma once
#include "core/master/MasterTables.h"

namespace rw {

// The columns of each row type, in declaration order. f(name, member) is called
// once per column; the loader and the content checker walk the same lists.
template <class F> void VisitFields(EnemyRow& r, F&& f) {
    // The comma operator runs the calls from left to right, so the first missing column in this
    // order is the one an error names.
    f("No", r.No), f("EnemyName", r.EnemyName), f("Hp", r.Hp), f("Atk", r.Atk), f("Def", r.Def);
    f("Accuracy", r.Accuracy), f("RgAttack", r.RgAttack), f("RgFire", r.RgFire);
    f("RgThunder", r.RgThunder), f("RgWater", r.RgWater), f("DropCoin", r.DropCoin), f("Exp", r.Exp);
    f("DropItems", r.DropItems);
}
template <class F> void VisitFields(ItemRow& r, F&& f) {
    f("No", r.No), f("ItemName", r.ItemName), f("Type", r.Type), f("RareLv", r.RareLv);
    f("DropLv", r.DropLv), f("SellCoin", r.SellCoin), f("MinAtk", r.MinAtk), f("MaxAtk", r.MaxAtk);
    f("Def", r.Def), f("PlusOption", r.PlusOption), f("EquipSkill1", r.EquipSkill1);
    f("EquipSkill2", r.EquipSkill2), f("EquipSkill3", r.EquipSkill3);
}
template <class F> void VisitFields(SkillRow& r, F&& f) {
    f("No", r.No), f("AtkSkillNo", r.AtkSkillNo), f("DefSkillNo", r.DefSkillNo), f("SkillType", r.SkillType);
    f("SkillName", r.SkillName), f("SkillDescription", r.SkillDescription), f("CoolTime", r.CoolTime);
    f("Cost", r.Cost), f("CanParalysis", r.CanParalysis), f("IsCutin", r.IsCutin);
}
template <class F> void VisitFields(ExpRow& r, F&& f) {
    f("Lv", r.Lv), f("NextExp", r.NextExp);
}
template <class F> void VisitFields(StoryRow& r, F&& f) {
    f("StoryNo", r.StoryNo), f("StoryExist", r.StoryExist), f("StoryTextJpn", r.StoryTextJpn);
    f("StoryTextEng", r.StoryTextEng);
}
template <class F> void VisitFields(TalkRow& r, F&& f) {
    f("AfterEventNo", r.AfterEventNo), f("TalkJpn", r.TalkJpn), f("TalkEng", r.TalkEng);
}
template <class F> void VisitFields(EventTalkRow& r, F&& f) {
    f("TalkJpn", r.TalkJpn), f("TalkEng", r.TalkEng);
}
template <class F> void VisitFields(HelpRow& r, F&& f) {
    f("HelpNo", r.HelpNo), f("HelpTitleJpn", r.HelpTitleJpn), f("HelpTitleEng", r.HelpTitleEng);
    f("HelpDetailJpn", r.HelpDetailJpn), f("HelpDetailEng", r.HelpDetailEng);
}
template <class F> void VisitFields(LocalizeRow& r, F&& f) {
    // Serves both localize tables. The key follows the files' spelling; changing only the string
    // would make rows fail with a missing field and leave the table empty.
    f("Key", r.Key), f("Japanese", r.Japanese), f("Enghlish", r.Enghlish);
}

} // namespace rw
