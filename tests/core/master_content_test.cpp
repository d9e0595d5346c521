/*
 * Checks the shipped game tables for consistency, and checks that the content checker itself
 * notices damage. The shipped tests load the master directory, run the full check, and compare
 * number ranges and text keys with what the game and its sources use. The fixture tests take the
 * loaded set as a clean baseline, break one thing in a copy, and look for a telling phrase in the
 * joined report. That only proves something while the baseline has no problems, so the load is
 * asserted first. The wording rules are also run on single strings, without any table.
 */
#include "core/master/ContentCheck.h"
#include "core/master/MasterData.h"
#include "core/master/WordingCheck.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace rw {
namespace {

// Drops one trailing slash so the joined path has a single separator: "content/" and "content"
// both give "content/master".
std::string MasterDir() {
    std::string dir = Resources::ContentDir();
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir + "/master";
}

// Puts one problem on each line, both for failure messages and so that a single substring search
// covers the whole report.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

TEST(ShippedContent, PassesTheContentCheck) {
    std::vector<std::string> problems = ContentCheck::CheckDirectory(MasterDir());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(ShippedContent, NumberedLookupsMatchTheGamesRanges) {
    MasterData::Reset();
    EXPECT_EQ(MasterData::EnemyCount(), 70);
    ASSERT_NE(MasterData::Enemy(70), nullptr);
    EXPECT_EQ(MasterData::Enemy(71), nullptr);
    EXPECT_EQ(MasterData::Item(0), nullptr);
    // Items are numbered from 1, so the count is itself the last valid number and 0 has no row.
    ASSERT_NE(MasterData::Item(MasterData::ItemCount()), nullptr);
    // A new game: level 1, attack 2-5, nothing equipped. Stage 1's enemies must fall to that.
    for (int e : {1, 2, 3}) {
        // With defence at most 1, even the lowest starting roll of 2 gets a point through, and 20
        // hit points bound the length of the fight.
        const EnemyRow* row = MasterData::Enemy(e);
        EXPECT_LE(row->Def, 1) << e;
        EXPECT_LE(row->Hp, 20) << e;
    }
    // The weapon a stage-1 enemy drops is a rarity-1 weapon.
    const ItemRow* first = MasterData::Item(1);
    EXPECT_EQ(first->Type, 1);
    EXPECT_EQ(first->RareLv, 1);
}

// The quoted text keys in a source file: "Word123" or "<Capitalised>Word123".
std::vector<std::string> WordKeys(const std::string& s) {
    std::vector<std::string> out;
    // Resumes four characters on, past the "Word" just found, so a rejected match cannot be found
    // again.
    for (size_t at = s.find("Word"); at != std::string::npos; at = s.find("Word", at + 4)) {
        // Four letters and three digits put the closing quote at at + 7. Testing end against the
        // size first keeps both s[end] and the digit range inside the string. "Word0061" is
        // rejected because a digit stands where the quote must be.
        const size_t end = at + 7;
        if (end >= s.size() || s[end] != '"' ||
            !std::all_of(s.begin() + long(at) + 4, s.begin() + long(end),
                         [](char c) { return std::isdigit(uint8_t(c)); }))
            continue;
        // Walks back over the letters before "Word" to find the prefix: in "TownWord004" it stops
        // on the T, just after the quote. The cast to uint8_t matters because the cctype functions
        // are undefined for negative char values, which UTF-8 text can produce.
        size_t open = at;
        while (open > 0 && std::isalpha(uint8_t(s[open - 1])))
            --open;
        // The key must start right after a quote, and a prefix must start with a capital, so
        // "myWord006" is passed over. The open == 0 test comes first because s[open - 1] would
        // otherwise read before the string.
        if (open == 0 || s[open - 1] != '"' || (open < at && !std::isupper(uint8_t(s[open])))) continue;
        out.push_back(s.substr(open, end - open));
    }
    return out;
}

// Scene labels name their texts by key ("Word006", "TownWord004", ...); a key the table lacks
// would show up on screen as the bare key.
TEST(ShippedContent, EveryWordKeyTheCodeNamesIsInTheTextTable) {
    // The path is relative, so the scan depends on the working directory; without a src directory
    // there the test is skipped rather than passed on no files.
    if (!std::filesystem::is_directory("src")) GTEST_SKIP() << "needs the source tree as working directory";
    std::vector<std::string> problems;
    const MasterSet set = ContentCheck::Load(MasterDir(), problems);
    ASSERT_TRUE(problems.empty()) << Joined(problems);
    // Only the texts table is collected, so a key found only in the names table still counts as
    // missing.
    std::set<std::string> keys;
    for (const LocalizeRow& r : set.localizeTexts.Rows())
        keys.insert(r.Key);
    // A set reports a key once per file however often that file names it, and keeps the list
    // sorted.
    std::set<std::string> missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The whole file is scanned as plain text, so a quoted key inside a source comment must be
        // in the table too.
        const std::string s = text.str();
        for (const std::string& key : WordKeys(s))
            if (!keys.count(key)) missing.insert(key + " (" + entry.path().string() + ")");
    }
    EXPECT_TRUE(missing.empty()) << Joined(std::vector<std::string>(missing.begin(), missing.end()));
}

TEST(ContentCheckFixture, FindsEachKindOfBrokenContent) {
    std::vector<std::string> loadProblems;
    const MasterSet shipped = ContentCheck::Load(MasterDir(), loadProblems);
    ASSERT_TRUE(loadProblems.empty()) << Joined(loadProblems);

    // Removes every first-sheet row with the key, so a duplicate cannot hide the loss. It is
    // generic because it serves both the texts and the names table.
    auto dropKey = [](auto& table, const std::string& key) {
        auto& rows = table.sheets[0].list;
        std::erase_if(rows, [&](const LocalizeRow& r) { return r.Key == key; });
    };
    struct Case {
        const char* name;
        // Edits a private copy of the shipped set. Most edits go by position or key in the first
        // sheet, so they rely on the shipped rows: "69 rows" holds because one is popped from 70.
        std::function<void(MasterSet&)> breakIt;
        // A fragment that must occur somewhere in the report, not the whole message.
        const char* expected;
    } cases[] = {
        {"missing UI word", [&](MasterSet& s) { dropKey(s.localizeTexts, "Word010"); }, "\"Word010\""},
        {"missing option text", [&](MasterSet& s) { dropKey(s.localizeTexts, "Option081"); },
         "\"Option081\""},
        {"missing enemy attack name", [&](MasterSet& s) { dropKey(s.localizeNames, "EnemySkill053"); },
         "\"EnemySkill053\""},
        {"missing town name", [&](MasterSet& s) { dropKey(s.localizeNames, "Town004"); }, "\"Town004\""},
        {"empty English column", [](MasterSet& s) { s.localizeNames.sheets[0].list[0].Enghlish.clear(); },
         "no English text"},
        {"duplicate key",
         [](MasterSet& s) { s.localizeTexts.sheets[0].list.push_back(s.localizeTexts.sheets[0].list[0]); },
         "more than once"},
        {"69 enemies", [](MasterSet& s) { s.enemies.sheets[0].list.pop_back(); }, "69 rows"},
        {"unknown drop key", [](MasterSet& s) { s.enemies.sheets[0].list[0].DropItems = "Item001,Item999"; },
         "\"Item999\""},
        {"five drop keys",
         [](MasterSet& s) {
             // One key more than the limit of four; all five look like ordinary item keys, so the
             // count is what the expected phrase is about.
             s.enemies.sheets[0].list[0].DropItems = "Item001,Item002,Item003,Item004,Item005";
         },
         "1 to 4"},
        {"item number gap", [](MasterSet& s) { s.items.sheets[0].list[4].No = 7; }, "without gaps"},
        {"weapon with a cure skill", [](MasterSet& s) { s.items.sheets[0].list[0].EquipSkill1 = 33; },
         "attack skill"},
        {"skill out of range", [](MasterSet& s) { s.items.sheets[0].list[40].EquipSkill2 = 500; },
         "not in the skill table"},
        {"accessory without bonus", [](MasterSet& s) { s.items.sheets[0].list.back().PlusOption = 16; },
         "PlusOption"},
        {"unusable paralysis cure",
         [](MasterSet& s) {
             // Clears the flag on every skill of type 3, since one remaining usable cure could
             // satisfy the check.
             for (auto& sk : s.skills.sheets[0].list)
                 if (sk.SkillType == 3) sk.CanParalysis = false;
         },
         "CanParalysis"},
        {"no level cap",
         [](MasterSet& s) {
             // A NextExp of 0 is what the lookup gives at the level cap, so a table of nothing but
             // 10 has no last level.
             for (auto& r : s.exp.sheets[0].list)
                 r.NextExp = 10;
         },
         "level cap"},
        {"24 story rows", [](MasterSet& s) { s.stories.sheets[0].list.pop_back(); }, "24 rows"},
        {"11 help rows", [](MasterSet& s) { s.helps.sheets[0].list.pop_back(); }, "11 rows"},
        {"no ending talk", [](MasterSet& s) { s.eventTalks.sheets[0].list.pop_back(); }, "ending"},
        {"no rumor shop keeper",
         [](MasterSet& s) {
             // Turns every talk row with AfterEventNo 3 into a 0 row. The rows stay in place, so
             // the report concerns the shop without a keeper and not the row count.
             for (auto& t : s.talks.sheets[0].list)
                 if (t.AfterEventNo == 3) t.AfterEventNo = 0;
         },
         "shop 3"},
        {"retired name of the rune",
         [](MasterSet& s) { s.stories.sheets[0].list[24].StoryTextEng += " The Heart Rune waits."; },
         "its name is \"Runeheart\""},
        {"retired Japanese name",
         [](MasterSet& s) { s.talks.sheets[0].list[0].TalkJpn += "|源のルーンを守れ。"; }, "\"源紋\""},
        {"British spelling", [](MasterSet& s) { s.helps.sheets[0].list[0].HelpDetailEng += " Armoured."; },
         "is spelled \"armored\""},
        {"undroppable item",
         [](MasterSet& s) {
             // Replaces the whole drop list with one valid key, so the list itself stays well
             // formed. Other items in the replaced lists may lose their drop too, which the
             // substring match on Item100 tolerates.
             for (auto& e : s.enemies.sheets[0].list)
                 if (e.DropItems.find("Item100") != std::string::npos) e.DropItems = "Item001";
         },
         "no enemy drops Item100"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so damage from one cannot cause the message expected
        // by the next.
        MasterSet broken = shipped;
        c.breakIt(broken);
        std::string report = Joined(ContentCheck::Check(broken));
        // Searches instead of comparing the full report, because one edit may raise several
        // problems: a dropped row can also break references to it.
        EXPECT_NE(report.find(c.expected), std::string::npos) << c.name << ":\n" << report;
    }
}

TEST(ContentCheckFixture, AnUnloadableTableIsReported) {
    std::vector<std::string> problems = ContentCheck::CheckDirectory("/nonexistent/master");
    ASSERT_FALSE(problems.empty());
    // Pins the order as well: the first problem reported must name the enemy table's file.
    EXPECT_NE(problems[0].find("Entity_EnemyData_Normal.json"), std::string::npos) << problems[0];
}

// One text at a time: which words the wording rules flag, and which they let through.
TEST(WordingCheck, FlagsRetiredNamesAndBritishSpellingsOnly) {
    struct Case {
        const char* text;
        // Selects the English rules, spelling included; with false the Japanese name rule applies.
        bool english;
        const char* expected; // "" = no failure
    } cases[] = {
        {"The shards of the Runeheart rise.", true, ""},
        {"Cures paralysis; usable while paralyzed. Defense and armor.", true, ""},
        {"A wide arc that splits armour.", true, "\"armour\" is spelled \"armor\""},
        {"Usable while Paralysed.", true, "\"Paralysed\" is spelled \"paralyzed\""},
        {"Defence rises.", true, "\"defense\""},
        {"The grey wolf travelled far.", true, "\"traveled\""},
        {"the Heart Rune", true, "its name is \"Runeheart\""},
        {"源のルーンの欠片", false, "its name is \"源紋\""},
        {"源紋の欠片。colour", false, ""}, // Japanese columns are not spell-checked
    };
    for (const Case& c : cases) {
        std::vector<std::string> fails;
        WordingCheck::CheckText("text", c.text, c.english, fails);
        if (*c.expected == 0) {
            EXPECT_TRUE(fails.empty()) << c.text << ": " << Joined(fails);
        } else {
            // The match is on a fragment, so further failures for the same text do not matter.
            // Note that "Paralysed" is reported as written, with its capital, while the suggested
            // form is in lower case.
            EXPECT_NE(Joined(fails).find(c.expected), std::string::npos) << c.text << ": " << Joined(fails);
        }
    }
}

} // namespace
} // namespace rw
