#pragma once
#include "core/master/MasterTables.h"

#include <string>
#include <vector>

namespace rw {

// Texts in the device language: Japanese when Device::Language() is "ja", English otherwise
// (read on every call, so a language change takes effect at once).
class Localization {
public:
    // 0 Japanese, 1 any other language.
    static int GetLocalizeCode();
    // UI text table / name table text of the key; a key no row holds gives the key itself
    // (logged once per key).
    static std::string GetLocalizeText(const std::string& searchKey);
    static std::string GetLocalizeName(const std::string& searchKey);

    // The first row whose Key equals searchKey (exact, case-sensitive) in the first sheet;
    // code 0 picks Japanese, anything else Enghlish. tableName only names the table in the log.
    static std::string Lookup(const MasterTable<LocalizeRow>& table, const char* tableName,
                              const std::string& searchKey, int code);
    // The ...Jpn column for code 0, the ...Eng column otherwise.
    static std::string Pick(int code, const std::string& jpn, const std::string& eng);
    // A paged text split at every "|", empty pieces kept: "a|b|c" gives three pages, "" one.
    static std::vector<std::string> SplitPages(const std::string& text);
};

} // namespace rw
