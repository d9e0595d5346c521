/*
 * Walks a loaded master set table by table and collects one line of text for each broken rule,
 * rather than stopping at the first. CheckDirectory loads the tables, then hands the set to Check,
 * which runs a fresh Checker over it. The Checker first indexes both text tables by key, and the
 * table passes then look up their keys in those indexes. The enemy pass also records which items
 * are dropped, which the item pass relies on. Load failures come first in the combined list, then
 * table failures, then wording failures.
 */
#include "core/master/ContentCheck.h"

#include "core/master/MasterLoader.h"
#include "core/master/WordingCheck.h"

#include <cstdio>
#include <map>
#include <set>

namespace rw {

namespace {
// Pads the number to three digits, so ("Enemy", 7) gives "Enemy007"; an empty prefix gives the
// digits alone. A number above 999 keeps all its digits, so the key grows longer.
std::string Key3(const char* prefix, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return prefix + std::string(buf);
}

// Keeps empty pieces and trims nothing: "a,,b" gives "a", "" and "b", and "a, b" gives a second
// piece that starts with a space. Empty text still gives one empty piece, so callers who want no
// pieces must test for that themselves.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// Holds the state of one pass over one set. It keeps a reference to the set and pointers to its
// rows, so the set must outlive the Checker and its tables must not change meanwhile.
class Checker {
public:
    explicit Checker(const MasterSet& s) : s_(s) {}

    // The order matters: both indexes must be filled before any pass that needs a key, and Enemies
    // must run before Items because it fills dropped_. Call it once per Checker: a second run
    // would find every key already indexed and report it as repeated.
    std::vector<std::string> Run() {
        IndexKeys(s_.localizeTexts, "Entity_LocalizeData", textKeys_);
        IndexKeys(s_.localizeNames, "Entity_LocalizeNameData", nameKeys_);
        Enemies();
        Items();
        Skills();
        Exp();
        Stories();
        Talks();
        Help();
        Families();
        for (std::string& f : WordingCheck::Check(s_))
            fails_.push_back(std::move(f));
        return std::move(fails_);
    }

private:
    // Joins the parts into one line with a fold over +. Each part must convert to std::string, so
    // numbers go through std::to_string at the call.
    template <class... A> void Fail(A&&... parts) { fails_.push_back((std::string(parts) + ...)); }

    // First row wins at run time, so a repeated key hides its later rows: flag it.
    void IndexKeys(const MasterTable<LocalizeRow>& t, const char* name,
                   std::map<std::string, const LocalizeRow*>& out) {
        for (const LocalizeRow& r : t.Rows()) {
            if (r.Key.empty())
                Fail(name, ": a row has an empty Key");
            else if (!out.emplace(r.Key, &r).second)
                Fail(name, ": key \"", r.Key, "\" appears more than once");
        }
    }

    // A missing key returns early because there is no row whose columns could be tested. An empty
    // key is reported as missing too, since IndexKeys never stores one. A key used in several
    // places is reported once per use, with usedBy telling them apart.
    void NeedKey(const std::map<std::string, const LocalizeRow*>& keys, const char* table,
                 const std::string& key, const std::string& usedBy) {
        auto it = keys.find(key);
        if (it == keys.end()) {
            Fail(table, ": missing key \"", key, "\" (", usedBy, ")");
            return;
        }
        if (it->second->Japanese.empty()) Fail(table, ": key \"", key, "\" has no Japanese text");
        if (it->second->Enghlish.empty()) Fail(table, ": key \"", key, "\" has no English text");
    }
    void NeedText(const std::string& key, const std::string& usedBy) {
        NeedKey(textKeys_, "Entity_LocalizeData", key, usedBy);
    }
    void NeedName(const std::string& key, const std::string& usedBy) {
        NeedKey(nameKeys_, "Entity_LocalizeNameData", key, usedBy);
    }
    void NeedBoth(const std::string& where, const std::string& jpn, const std::string& eng) {
        if (jpn.empty()) Fail(where, ": Japanese text is empty");
        if (eng.empty()) Fail(where, ": English text is empty");
    }

    void Enemies() {
        const auto& rows = s_.enemies.Rows();
        if (int(rows.size()) != ContentCheck::kEnemyCount)
            Fail("Entity_EnemyData_Normal: ", std::to_string(rows.size()), " rows, the monster book needs ",
                 std::to_string(ContentCheck::kEnemyCount));
        // Gathered up front so that each drop key is tested against a set instead of scanning the
        // item table again.
        std::set<std::string> itemKeys;
        for (const ItemRow& it : s_.items.Rows())
            itemKeys.insert(it.ItemName);
        for (size_t i = 0; i < rows.size(); ++i) {
            const EnemyRow& e = rows[i];
            std::string where =
                "Entity_EnemyData_Normal row " + std::to_string(i) + " (Enemy" + Key3("", int(i) + 1) + ")";
            // Numbers follow row position: row 0 must hold No 1, row 69 No 70.
            if (e.No != int(i) + 1) Fail(where, ": No is ", std::to_string(e.No));
            if (e.Hp < 1) Fail(where, ": Hp below 1");
            if (e.Atk < 0 || e.Def < 0 || e.Accuracy < 0 || e.DropCoin < 0 || e.Exp < 0)
                Fail(where, ": a negative value");
            // Splitting an empty string would give one empty key and slip past the count test
            // below, so an empty column becomes an empty list here.
            std::vector<std::string> keys =
                e.DropItems.empty() ? std::vector<std::string>{} : Split(e.DropItems, ',');
            if (keys.empty() || keys.size() > 4) Fail(where, ": DropItems must list 1 to 4 item keys");
            for (const std::string& k : keys) {
                if (!itemKeys.count(k)) Fail(where, ": DropItems key \"", k, "\" is no item's ItemName");
                NeedName(k, where + " DropItems");
                // Items reads this set later to find items that no enemy drops.
                dropped_.insert(k);
            }
        }
    }

    void Items() {
        const auto& rows = s_.items.Rows();
        // Skill numbers count from 1, so this is also the highest valid one.
        const int skillCount = s_.skills.RowCount();
        if (rows.empty() || int(rows.size()) > ContentCheck::kMaxItems)
            Fail("Entity_ItemData: ", std::to_string(rows.size()), " rows, the item book holds 1 to ",
                 std::to_string(ContentCheck::kMaxItems));
        for (size_t i = 0; i < rows.size(); ++i) {
            const ItemRow& it = rows[i];
            std::string where = "Entity_ItemData row " + std::to_string(i);
            if (it.No != int(i) + 1)
                Fail(where, ": No is ", std::to_string(it.No), ", items must be 1..N without gaps");
            if (it.Type < 1 || it.Type > 3) Fail(where, ": Type must be 1, 2 or 3");
            if (it.RareLv < 1 || it.RareLv > 7) Fail(where, ": RareLv must be 1 to 7");
            if (it.SellCoin < 0) Fail(where, ": negative SellCoin");
            NeedName(it.ItemName, where + " ItemName");
            if (!dropped_.count(it.ItemName))
                Fail(where, ": no enemy drops ", it.ItemName, ", so the item book cannot be completed");
            const int skills[3] = {it.EquipSkill1, it.EquipSkill2, it.EquipSkill3};
            for (int k = 0; k < 3; ++k) {
                int no = skills[k];
                // Zero marks an unused slot, whatever the item type.
                if (no == 0) continue;
                std::string slot = where + " EquipSkill" + std::to_string(k + 1);
                // Skipping the rest of the slot here keeps the row index below in range.
                if (no < 0 || no > skillCount) {
                    Fail(slot, ": skill ", std::to_string(no), " is not in the skill table");
                    continue;
                }
                // Skill 1 sits in row 0, hence the minus one.
                const SkillRow& sk = s_.skills.Rows()[size_t(no - 1)];
                if (it.Type == 1 && sk.AtkSkillNo < 1)
                    Fail(slot, ": a weapon's skill must be an attack skill");
                // Index 2 is EquipSkill3, so an armor may fill the first two slots.
                if (it.Type == 2 && k == 2) Fail(slot, ": an armor grants only two skills");
                if (it.Type == 2 && (sk.SkillType < 1 || sk.SkillType > 6))
                    Fail(slot, ": an armor's skill must be a defense skill");
                if (it.Type == 3) Fail(slot, ": accessories grant no skills");
            }
            // Equal bounds pass, so 5 to 5 is a fixed attack value. A negative MaxAtk cannot pass,
            // as MinAtk would have to be negative as well.
            if (it.Type == 1 && (it.MinAtk < 0 || it.MinAtk > it.MaxAtk))
                Fail(where, ": MinAtk must be 0..MaxAtk");
            if (it.Type == 2 && it.Def < 0) Fail(where, ": negative Def");
            // The same range as the PlusOption001 to PlusOption015 texts that Families demands;
            // widen both together.
            if (it.Type == 3 && (it.PlusOption < 1 || it.PlusOption > 15))
                Fail(where, ": an accessory's PlusOption must be 1 to 15");
        }
    }

    void Skills() {
        const auto& rows = s_.skills.Rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            const SkillRow& sk = rows[i];
            std::string where = "Entity_SkillData row " + std::to_string(i);
            bool attack = sk.AtkSkillNo >= 1 && sk.AtkSkillNo <= 25;
            bool defence = sk.SkillType >= 1 && sk.SkillType <= 6;
            // Equal flags mean the row is both kinds or neither. AtkSkillNo 0 with SkillType 4
            // passes; AtkSkillNo 26 with SkillType 0 fails as neither, and 3 with 4 fails as both.
            if (attack == defence)
                Fail(where, ": must be either an attack skill (1-25) or a defense skill (type 1-6)");
            if (sk.CoolTime < 0.f || sk.Cost < 0) Fail(where, ": negative CoolTime or Cost");
            // A paralysis cure that cannot be used while paralysed could never be used.
            if ((sk.SkillType == 3 || sk.SkillType == 6) && !sk.CanParalysis)
                Fail(where, ": cures paralysis but CanParalysis is false");
            NeedName(sk.SkillName, where + " SkillName");
            NeedText(sk.SkillDescription, where + " SkillDescription");
        }
    }

    void Exp() {
        const auto& rows = s_.exp.Rows();
        // Stays -1 until a cap row is found, so an empty table fails as well.
        int cap = -1;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].Lv != int(i) + 1)
                Fail("Entity_ExpData row ", std::to_string(i), ": Lv is ", std::to_string(rows[i].Lv));
            // The first such row is the cap: NextExp values 10, 30, 0 put it at level 3. Rows
            // after it are not looked at, so their Lv may be anything.
            if (rows[i].NextExp <= 0) {
                cap = int(i) + 1;
                break;
            }
        }
        if (cap < 0) Fail("Entity_ExpData: no row with NextExp 0 or less marks the level cap");
    }

    void Stories() {
        const auto& rows = s_.stories.Rows();
        if (int(rows.size()) != ContentCheck::kStoryCount)
            Fail("Entity_StoryData: ", std::to_string(rows.size()), " rows, the map needs ",
                 std::to_string(ContentCheck::kStoryCount));
        // Rows with StoryExist 0 or less may leave their texts empty.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].StoryExist > 0)
                NeedBoth("Entity_StoryData row " + std::to_string(i), rows[i].StoryTextJpn,
                         rows[i].StoryTextEng);
    }

    void Talks() {
        std::set<int> events;
        const auto& rows = s_.talks.Rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            std::string where = "Entity_TalkData row " + std::to_string(i);
            if (rows[i].AfterEventNo < 0 || rows[i].AfterEventNo > 5)
                Fail(where, ": AfterEventNo must be 0 to 5");
            // Event 0 is allowed but satisfies none of the shops 1 to 5 looked for below.
            events.insert(rows[i].AfterEventNo);
            NeedBoth(where, rows[i].TalkJpn, rows[i].TalkEng);
        }
        for (int ev = 1; ev <= 5; ++ev)
            if (!events.count(ev)) Fail("Entity_TalkData: nobody opens shop ", std::to_string(ev));
        const auto& ev = s_.eventTalks.Rows();
        if (ev.size() < 2) Fail("Entity_EventTalkData: needs rows 0 (opening) and 1 (ending)");
        // The size test keeps a short table from being read past its end; rows after the second
        // are not checked.
        for (size_t i = 0; i < ev.size() && i < 2; ++i)
            NeedBoth("Entity_EventTalkData row " + std::to_string(i), ev[i].TalkJpn, ev[i].TalkEng);
    }

    void Help() {
        const auto& rows = s_.helps.Rows();
        if (int(rows.size()) < ContentCheck::kMinHelpRows)
            Fail("Entity_HelpData: ", std::to_string(rows.size()), " rows, the help screen shows ",
                 std::to_string(ContentCheck::kMinHelpRows));
        // Rows beyond the minimum are allowed, but they need full texts too.
        for (size_t i = 0; i < rows.size(); ++i) {
            std::string where = "Entity_HelpData row " + std::to_string(i);
            NeedBoth(where + " title", rows[i].HelpTitleJpn, rows[i].HelpTitleEng);
            NeedBoth(where + " detail", rows[i].HelpDetailJpn, rows[i].HelpDetailEng);
        }
    }

    // Covers keys that are built from a number instead of being read from a table column, so no
    // other pass here would notice a gap in a run such as Word003 to Word028.
    void Families() {
        for (int n = 3; n <= 28; ++n)
            NeedText(Key3("Word", n), "fixed words");
        for (int n = 1; n <= 81; ++n)
            NeedText(Key3("Option", n), "item options");
        for (int n = 1; n <= 15; ++n)
            NeedText(Key3("PlusOption", n), "accessory bonuses");
        for (int n = 1; n <= ContentCheck::kEnemyCount; ++n)
            NeedName(Key3("Enemy", n), "enemy names");
        for (int n = 1; n <= ContentCheck::kEnemyAttackCount; ++n)
            NeedName(Key3("EnemySkill", n), "enemy attacks");
        for (int n = 1; n <= ContentCheck::kStoryCount; ++n)
            NeedName(Key3("Stage", n), "stage names");
        for (int n = 1; n <= ContentCheck::kTownCount; ++n)
            NeedName(Key3("Town", n), "town names");
        for (int n = 1; n <= ContentCheck::kQuestCount; ++n)
            NeedName(Key3("QuestStage", n), "quest map names");
    }

    const MasterSet& s_;
    // The row pointers lead into the tables of s_.
    std::map<std::string, const LocalizeRow*> textKeys_, nameKeys_;
    std::set<std::string> dropped_;
    std::vector<std::string> fails_;
};
} // namespace

MasterSet ContentCheck::Load(const std::string& masterDir, std::vector<std::string>& problems) {
    MasterSet s;
    std::string error;
    s.ForEachTable([&](const char* name, auto& table) {
        // A failure is noted and the loop goes on, so one run reports every table that fails to
        // load. The message is copied because error is reused for the next table.
        if (!MasterLoader::TryLoadFile(masterDir, name, table, error)) problems.push_back(error);
    });
    return s;
}

// The temporary Checker lives until Run has returned its list, and each call starts with empty
// indexes.
std::vector<std::string> ContentCheck::Check(const MasterSet& set) {
    return Checker(set).Run();
}

std::vector<std::string> ContentCheck::CheckDirectory(const std::string& masterDir) {
    std::vector<std::string> problems;
    MasterSet set = Load(masterDir, problems);
    // The checks run even when some table failed to load.
    for (std::string& f : Check(set))
        problems.push_back(std::move(f));
    return problems;
}

} // namespace rw
