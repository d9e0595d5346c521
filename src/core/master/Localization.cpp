/*
 * Turns a key into text in the device language. The two public getters differ in the table they
 * search; both read the language code afresh and pass it to Lookup, which scans the rows in order
 * and lets Pick choose the column.
 */
#include "core/master/Localization.h"

#include "core/master/MasterData.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace rw {

int Localization::GetLocalizeCode() {
    return Device::Language() == "ja" ? 0 : 1;
}

std::string Localization::GetLocalizeText(const std::string& searchKey) {
    return Lookup(MasterData::LocalizeTexts(), "Entity_LocalizeData", searchKey, GetLocalizeCode());
}

std::string Localization::GetLocalizeName(const std::string& searchKey) {
    return Lookup(MasterData::LocalizeNames(), "Entity_LocalizeNameData", searchKey, GetLocalizeCode());
}

std::string Localization::Lookup(const MasterTable<LocalizeRow>& table, const char* tableName,
                                 const std::string& searchKey, int code) {
    for (const LocalizeRow& row : table.Rows()) {
        if (row.Key == searchKey) return Pick(code, row.Japanese, row.Enghlish);
    }
    // The key stands in for the text so the screen still says something traceable.
    Log::WarnOnce(std::string(tableName) + " has no key \"" + searchKey + "\"");
    // Callers cannot tell this fallback from a real text except by comparing it with the key.
    return searchKey;
}

std::string Localization::Pick(int code, const std::string& jpn, const std::string& eng) {
    return code == 0 ? jpn : eng;
}

// A trailing bar gives a last empty page: "a|" yields "a" and "", because substr accepts a start
// equal to the length.
std::vector<std::string> Localization::SplitPages(const std::string& text) {
    std::vector<std::string> pages;
    size_t start = 0;
    for (;;) {
        size_t bar = text.find('|', start);
        pages.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return pages;
        start = bar + 1;
    }
}

} // namespace rw
