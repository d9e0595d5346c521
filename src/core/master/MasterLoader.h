#pragma once
#include "core/master/MasterTables.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace rw {

// Turns the JSON content of a master table ({"sheets": [{"name": ..., "list": [rows]}]}) into
// its records. Every column must be present with its type (numbers for int and
// float fields, true/false or 0/1 for flags, strings for texts); extra fields are ignored.
// On failure the result is false, out is left empty and error names the sheet, row and field.
class MasterLoader {
public:
    static bool Parse(const nlohmann::ordered_json& json, Entity_EnemyData_Normal& out, std::string& error);
    static bool Parse(const nlohmann::ordered_json& json, Entity_ItemData& out, std::string& error);
    static bool Parse(const nlohmann::ordered_json& json, Entity_SkillData& out, std::string& error);
    static bool Parse(const nlohmann::ordered_json& json, Entity_ExpData& out, std::string& error);
    static bool Parse(const nlohmann::ordered_json& json, Entity_StoryData& out, std::string& error);
    static bool Parse(const nlohmann::ordered_json& json, Entity_TalkData& out, std::string& error);
    static bool Parse(const nlohmann::ordered_json& json, Entity_EventTalkData& out, std::string& error);
    static bool Parse(const nlohmann::ordered_json& json, Entity_HelpData& out, std::string& error);
    static bool Parse(const nlohmann::ordered_json& json, Entity_LocalizeData& out, std::string& error);
    static bool Parse(const nlohmann::ordered_json& json, Entity_LocalizeNameData& out, std::string& error);

    // Reads <dir>/<tableName>.json. A missing, unreadable or misshapen file logs one line
    // naming the file and the reason and leaves out empty; returns whether it loaded.
    template <class Table> static bool LoadFile(const std::string& dir, const char* tableName, Table& out);
    // The same without logging: on failure error holds "<path>: <reason>".
    template <class Table>
    static bool TryLoadFile(const std::string& dir, const char* tableName, Table& out, std::string& error);

private:
    static bool ReadJson(const std::string& path, nlohmann::ordered_json& json, std::string& error);
};

} // namespace rw
