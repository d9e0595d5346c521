#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace rw::json {

using Json = nlohmann::ordered_json;

// Reads of content fields that never throw: a missing field, a wrong type or a number outside
// the target type's range gives the fallback (content is checked at start, see FieldCheck).
float Number(const Json& obj, const char* key, float fallback);
int Int(const Json& obj, const char* key, int fallback);
std::string Text(const Json& obj, const char* key, const std::string& fallback);
bool Flag(const Json& obj, const char* key, bool fallback);
// The integers of the list under key; entries that are not integers in int range are left out.
std::vector<int> Ints(const Json& obj, const char* key);

// The int a JSON number stands for: integral and within int range; false otherwise.
bool ToInt(const Json& v, int& out);

// Checks the fields of one content file; every problem is appended as one line naming the
// file, the field and what was expected ("StageMap/Stage3_2: slots[1].x: expected a number
// from -1000 to 1000, found \"7\"").
class FieldCheck {
public:
    FieldCheck(std::string file, std::vector<std::string>& problems)
        : file_(std::move(file)), problems_(problems) {}

    // `at` names the object within the file ("" for the top, "slots[2]" ...). Absent fields
    // are problems only when required.
    void Number(const Json& obj, const std::string& at, const char* key, double lo, double hi, bool required);
    void Int(const Json& obj, const std::string& at, const char* key, long long lo, long long hi,
             bool required);
    void Text(const Json& obj, const std::string& at, const char* key, bool required);
    void Flag(const Json& obj, const std::string& at, const char* key, bool required);
    void Ints(const Json& obj, const std::string& at, const char* key, long long lo, long long hi,
              bool required);
    // The member when it is an object / array; nullptr (reported unless absent and optional).
    const Json* Object(const Json& obj, const std::string& at, const char* key, bool required);
    const Json* Array(const Json& obj, const std::string& at, const char* key, bool required);
    // A problem of the whole file.
    void Fail(const std::string& what);

private:
    const Json* Member(const Json& obj, const std::string& at, const char* key, bool required);
    void Wrong(const std::string& at, const char* key, const std::string& expected, const Json& found);

    std::string file_;
    std::vector<std::string>& problems_;
};

// "<at>.<key>", or key alone at the top.
std::string FieldName(const std::string& at, const std::string& key);

} // namespace rw::json
