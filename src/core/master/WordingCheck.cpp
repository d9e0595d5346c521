/*
 * Searches the localized texts of a MasterSet for retired names and British spellings and returns
 * one message per finding. Check walks the first sheet of five tables and gives both language
 * versions of each text to CheckText, which appends to a shared list. Retired names are looked for
 * in both languages, spellings only in English. An empty result means nothing was found.
 */
#include "core/master/WordingCheck.h"

#include <cctype>

namespace rw {

// Matched as plain, case-sensitive substrings, and reported once per text however often the name
// occurs. The views point at string literals, so they stay valid for the whole run.
const std::vector<WordingCheck::Rename>& WordingCheck::Renames() {
    static const std::vector<Rename> list = {
        {"Heart Rune", "Runeheart"},
        {"源のルーン", "源紋"},
    };
    return list;
}

// Stems must be lower case, because CheckText lowers each word before comparing. The rest of the
// word is kept behind the replacement: "travelling" gives "travel" + "ing".
const std::vector<WordingCheck::Spelling>& WordingCheck::Spellings() {
    static const std::vector<Spelling> list = {
        {"armour", "armor"},       {"defence", "defense"},    {"offence", "offense"},
        {"paralys", "paralyz"},    {"colour", "color"},       {"honour", "honor"},
        {"favour", "favor"},       {"rumour", "rumor"},       {"harbour", "harbor"},
        {"valour", "valor"},       {"vapour", "vapor"},       {"neighbour", "neighbor"},
        {"behaviour", "behavior"}, {"splendour", "splendor"}, {"labour", "labor"},
        {"odour", "odor"},         {"centre", "center"},      {"metre", "meter"},
        {"theatre", "theater"},    {"sombre", "somber"},      {"spectre", "specter"},
        {"sceptre", "scepter"},    {"fibre", "fiber"},        {"lustre", "luster"},
        {"grey", "gray"},          {"mould", "mold"},         {"smoulder", "smolder"},
        {"plough", "plow"},        {"travell", "travel"},     {"cancell", "cancel"},
        {"jewell", "jewel"},       {"catalogue", "catalog"},  {"licence", "license"},
        {"realis", "realiz"},      {"recognis", "recogniz"},  {"organis", "organiz"},
        {"analys", "analyz"},      {"practis", "practic"},    {"whilst", "while"},
        {"amongst", "among"},
    };
    return list;
}

namespace {
// A stem that is really a different American word: "paralysis" keeps its s.
bool Allowed(std::string_view word) {
    // Without this exemption the stem "paralys" would turn "paralysis" into "paralyzis";
    // "paralysing" does not begin with the exempt word and is still reported.
    return word.rfind("paralysis", 0) == 0 || word.rfind("analysis", 0) == 0;
}
} // namespace

void WordingCheck::CheckText(const std::string& where, std::string_view text, bool english,
                             std::vector<std::string>& fails) {
    for (const Rename& r : Renames())
        if (text.find(r.retired) != std::string_view::npos)
            fails.push_back(where + ": says \"" + std::string(r.retired) + "\"; its name is \"" +
                            std::string(r.name) + "\"");
    if (!english) return;
    for (size_t i = 0; i < text.size();) {
        // The cast matters because isalpha is undefined for negative values, which the bytes of
        // non-ASCII characters can be when char is signed.
        if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t j = i;
        std::string word;
        while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j])))
            word += char(std::tolower(static_cast<unsigned char>(text[j++])));
        if (!Allowed(word))
            for (const Spelling& s : Spellings())
                if (word.rfind(s.british, 0) == 0) {
                    // The message quotes the original letters but suggests lower case: "Armoured"
                    // is lowered to "armoured", matches "armour" and is reported as "armored".
                    fails.push_back(where + ": \"" + std::string(text.substr(i, j - i)) + "\" is spelled \"" +
                                    std::string(s.american) + word.substr(s.british.size()) + "\" here");
                    // The first matching stem settles the word, so one word gives at most one
                    // spelling failure.
                    break;
                }
        // Resumes behind the whole word, so a stem is tested only at a word's start and never in
        // its middle.
        i = j;
    }
}

std::vector<std::string> WordingCheck::Check(const MasterSet& set) {
    std::vector<std::string> fails;
    auto both = [&](const std::string& where, const std::string& jpn, const std::string& eng) {
        CheckText(where + " (Japanese)", jpn, false, fails);
        CheckText(where + " (English)", eng, true, fails);
    };
    auto localized = [&](const char* table, const auto& rows) {
        // These rows are named by their Key; the tables below have no such key and are named by
        // 0-based row, so row 0 is the first.
        for (const LocalizeRow& r : rows)
            both(std::string(table) + " " + r.Key, r.Japanese, r.Enghlish);
    };
    localized("Entity_LocalizeData", set.localizeTexts.Rows());
    localized("Entity_LocalizeNameData", set.localizeNames.Rows());
    const auto& stories = set.stories.Rows();
    for (size_t i = 0; i < stories.size(); ++i)
        both("Entity_StoryData row " + std::to_string(i), stories[i].StoryTextJpn, stories[i].StoryTextEng);
    const auto& talks = set.talks.Rows();
    for (size_t i = 0; i < talks.size(); ++i)
        both("Entity_TalkData row " + std::to_string(i), talks[i].TalkJpn, talks[i].TalkEng);
    const auto& events = set.eventTalks.Rows();
    for (size_t i = 0; i < events.size(); ++i)
        both("Entity_EventTalkData row " + std::to_string(i), events[i].TalkJpn, events[i].TalkEng);
    const auto& helps = set.helps.Rows();
    for (size_t i = 0; i < helps.size(); ++i) {
        both("Entity_HelpData row " + std::to_string(i) + " title", helps[i].HelpTitleJpn,
             helps[i].HelpTitleEng);
        both("Entity_HelpData row " + std::to_string(i) + " detail", helps[i].HelpDetailJpn,
             helps[i].HelpDetailEng);
    }
    return fails;
}

} // namespace rw
