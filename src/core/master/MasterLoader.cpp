/*
 * Reads one JSON file into a typed table, all or nothing. LoadFile wraps TryLoadFile and logs its
 * error; TryLoadFile builds the path, lets ReadJson produce a JSON value and hands it to the Parse
 * overload for the table type. Parse forwards to ParseTable, which walks sheets and rows, and
 * ParseRow fills each row through VisitFields with the ReadValue overload that fits each member.
 * Errors gain context on the way up: field, then sheet and row, then file path.
 */
#include "core/master/MasterLoader.h"

#include "core/master/MasterFields.h"
#include "platform/JsonFields.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace rw {

namespace {
using Json = nlohmann::ordered_json;

// Each reader leaves out untouched and returns false when v has another type or a number
// outside the member's range (no float-to-int conversion is ever undefined).
bool ReadValue(const Json& v, int& out) {
    return json::ToInt(v, out); // 3.0 is accepted, 3.5 is not
}
bool ReadValue(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Checked while the value is still a double, because converting one beyond float's range is
    // undefined; 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}
bool ReadValue(const Json& v, bool& out) {
    int n = -1;
    if (v.is_boolean()) {
        out = v.get<bool>();
        return true;
    }
    // Flags may be written 0 or 1, but 1.0 is refused because it is not stored as an integer, and
    // 2 fails the last test.
    if (v.is_number_integer() && json::ToInt(v, n) && (n == 0 || n == 1)) {
        out = n == 1;
        return true;
    }
    return false;
}
bool ReadValue(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

// The Expected overloads are picked by the member's type alone, the value being unused, so the
// message in ParseRow describes what the matching ReadValue accepts. A new field type needs an
// overload of both.
const char* Expected(const int&) {
    return "an integer in int range";
}
const char* Expected(const float&) {
    return "a number in float range";
}
const char* Expected(const bool&) {
    return "true, false, 0 or 1";
}
const char* Expected(const std::string&) {
    return "a text";
}

// Keeps a long value from flooding the log line: a dump of 50 bytes keeps its first 37 plus three
// dots, 40 in all.
std::string Shown(const Json& v) {
    std::string s = v.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// On failure row may be partly filled, so the caller has to drop it.
template <class Row> bool ParseRow(const Json& j, Row& row, std::string& error) {
    if (!j.is_object()) {
        error = "row is not an object";
        return false;
    }
    bool ok = true;
    VisitFields(row, [&](const char* name, auto& member) {
        // VisitFields has no way to stop early, so after the first failure the remaining columns
        // are skipped here and error keeps that first reason.
        if (!ok) return;
        auto it = j.find(name);
        if (it == j.end()) {
            error = std::string("missing field \"") + name + "\"";
            ok = false;
        } else if (!ReadValue(*it, member)) {
            error = std::string("field \"") + name + "\" has the wrong type: expected " + Expected(member) +
                    ", found " + Shown(*it);
            ok = false;
        }
    });
    return ok;
}

template <class Row> bool ParseTable(const Json& json, MasterTable<Row>& out, std::string& error) {
    // Cleared before the first check so that every early return leaves out empty, even if it held
    // rows from an earlier load.
    out.sheets.clear();
    if (!json.is_object() || !json.contains("sheets") || !json["sheets"].is_array()) {
        error = "no \"sheets\" list";
        return false;
    }
    // Rows gather in a local table that reaches out only at the end; a bad row in sheet 1
    // therefore also discards the good rows of sheet 0.
    MasterTable<Row> table;
    const Json& sheets = json["sheets"];
    for (size_t s = 0; s < sheets.size(); ++s) {
        const Json& sj = sheets[s];
        std::string where = "sheet " + std::to_string(s);
        if (!sj.is_object() || !sj.contains("list") || !sj["list"].is_array()) {
            error = where + ": no \"list\" of rows";
            return false;
        }
        MasterSheet<Row> sheet;
        // The name is optional: a missing or non-text one leaves it empty and is no error.
        if (sj.contains("name") && sj["name"].is_string()) sheet.name = sj["name"].get<std::string>();
        const Json& list = sj["list"];
        sheet.list.reserve(list.size());
        for (size_t r = 0; r < list.size(); ++r) {
            Row row;
            std::string why;
            if (!ParseRow(list[r], row, why)) {
                error = where + ", row " + std::to_string(r) + ": " + why;
                return false;
            }
            sheet.list.push_back(std::move(row));
        }
        table.sheets.push_back(std::move(sheet));
    }
    // A sheet whose list is empty is accepted; what fails here is a table without a single sheet.
    if (table.sheets.empty()) {
        error = "\"sheets\" is empty";
        return false;
    }
    out = std::move(table);
    return true;
}
} // namespace

// ParseTable deduces Row from the MasterTable base of each table type, so one template body serves
// all the overloads declared in the class.
#define RW_MASTER_PARSE(Table)                                                                               \
    bool MasterLoader::Parse(const Json& json, Table& out, std::string& error) {                             \
        return ParseTable(json, out, error);                                                                 \
    }
RW_MASTER_PARSE(Entity_EnemyData_Normal)
RW_MASTER_PARSE(Entity_ItemData)
RW_MASTER_PARSE(Entity_SkillData)
RW_MASTER_PARSE(Entity_ExpData)
RW_MASTER_PARSE(Entity_StoryData)
RW_MASTER_PARSE(Entity_TalkData)
RW_MASTER_PARSE(Entity_EventTalkData)
RW_MASTER_PARSE(Entity_HelpData)
RW_MASTER_PARSE(Entity_LocalizeData)
RW_MASTER_PARSE(Entity_LocalizeNameData)
#undef RW_MASTER_PARSE

bool MasterLoader::ReadJson(const std::string& path, Json& json, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "file missing or unreadable";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    json = ParseJsonBounded(ss.str());
    // One discarded state stands for malformed text and for nesting that is too deep, so the
    // message has to name both.
    if (json.is_discarded()) {
        error = "not valid JSON (or nested deeper than " + std::to_string(kMaxJsonDepth) + ")";
        return false;
    }
    return true;
}

template <class Table>
bool MasterLoader::TryLoadFile(const std::string& dir, const char* tableName, Table& out,
                               std::string& error) {
    // Needed besides the clear in ParseTable, because a failure in ReadJson returns before Parse
    // has run.
    out.sheets.clear();
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path += '/';
    path += std::string(tableName) + ".json";
    Json json;
    std::string why;
    // The || stops at the first failure, so Parse sees only JSON that was read successfully and
    // why holds the reason of the step that failed.
    if (!ReadJson(path, json, why) || !Parse(json, out, why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

template <class Table>
bool MasterLoader::LoadFile(const std::string& dir, const char* tableName, Table& out) {
    std::string error;
    if (TryLoadFile(dir, tableName, out, error)) return true;
    Log::Error("master table unusable (" + error + "); using an empty table");
    return false;
}

// The templates are defined in this .cpp, so each table type has to be instantiated here or
// callers elsewhere fail to link. A new table needs a line in both groups as well as its Parse
// overload.
template bool MasterLoader::LoadFile(const std::string&, const char*, Entity_EnemyData_Normal&);
template bool MasterLoader::LoadFile(const std::string&, const char*, Entity_ItemData&);
template bool MasterLoader::LoadFile(const std::string&, const char*, Entity_SkillData&);
template bool MasterLoader::LoadFile(const std::string&, const char*, Entity_ExpData&);
template bool MasterLoader::LoadFile(const std::string&, const char*, Entity_StoryData&);
template bool MasterLoader::LoadFile(const std::string&, const char*, Entity_TalkData&);
template bool MasterLoader::LoadFile(const std::string&, const char*, Entity_EventTalkData&);
template bool MasterLoader::LoadFile(const std::string&, const char*, Entity_HelpData&);
template bool MasterLoader::LoadFile(const std::string&, const char*, Entity_LocalizeData&);
template bool MasterLoader::LoadFile(const std::string&, const char*, Entity_LocalizeNameData&);
template bool MasterLoader::TryLoadFile(const std::string&, const char*, Entity_EnemyData_Normal&,
                                        std::string&);
template bool MasterLoader::TryLoadFile(const std::string&, const char*, Entity_ItemData&, std::string&);
template bool MasterLoader::TryLoadFile(const std::string&, const char*, Entity_SkillData&, std::string&);
template bool MasterLoader::TryLoadFile(const std::string&, const char*, Entity_ExpData&, std::string&);
template bool MasterLoader::TryLoadFile(const std::string&, const char*, Entity_StoryData&, std::string&);
template bool MasterLoader::TryLoadFile(const std::string&, const char*, Entity_TalkData&, std::string&);
template bool MasterLoader::TryLoadFile(const std::string&, const char*, Entity_EventTalkData&, std::string&);
template bool MasterLoader::TryLoadFile(const std::string&, const char*, Entity_HelpData&, std::string&);
template bool MasterLoader::TryLoadFile(const std::string&, const char*, Entity_LocalizeData&, std::string&);
template bool MasterLoader::TryLoadFile(const std::string&, const char*, Entity_LocalizeNameData&,
                                        std::string&);

} // namespace rw
