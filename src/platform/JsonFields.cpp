/*
 * Offers two ways to handle JSON content fields, built on the same lookup and integer rule. The
 * free functions read a value and give a fallback, or leave out list entries, when it does not
 * fit. FieldCheck reads no values out; it describes each mismatch as a line in the caller's list,
 * which it holds by reference, so that list must outlive it.
 */
#include "platform/JsonFields.h"

#include <cmath>
#include <limits>

namespace rw::json {

namespace {

const Json* Find(const Json& obj, const char* key) {
    // Anything but an object counts as having no fields, so a parent of the wrong type ends in the
    // fallback or in "missing". The pointer returned leads into obj and is good only while obj
    // stays unchanged.
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

bool IsInteger(const Json& v, long long lo, long long hi, long long* out = nullptr) {
    long long n;
    // Must come before the next branch, because is_number_integer is true for unsigned values too.
    // The limit is tested before the conversion, which would turn a huge value into a negative
    // one.
    if (v.is_number_unsigned()) {
        if (v.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return false;
        n = v.get<long long>();
    } else if (v.is_number_integer()) {
        n = v.get<long long>();
    } else if (v.is_number_float()) { // 3.0 counts, 3.5 does not; the range test comes first
        const double d = v.get<double>();
        // Converting a double outside the range of long long is undefined, hence these tests
        // before the cast.
        if (!std::isfinite(d) || d < double(lo) || d > double(hi) || d != std::floor(d)) return false;
        n = static_cast<long long>(d);
    } else {
        return false;
    }
    if (n < lo || n > hi) return false;
    // Written only on success, so the caller's variable is untouched after a false result.
    if (out) *out = n;
    return true;
}

std::string Shown(const Json& v) {
    // dump keeps the quotes of a text, so a message tells "7" from 7. Longer output is cut to 37
    // characters plus three dots, 40 in all.
    std::string s = v.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

std::string Range(double lo, double hi) {
    auto num = [](double d) {
        // to_string writes six decimals: 2.5 becomes "2.500000" and is cut back to "2.5". For 1000
        // the zeros go only as far as the point, which is then dropped, so the result is "1000"
        // and not "1".
        std::string s = std::to_string(d);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return "from " + num(lo) + " to " + num(hi);
}

} // namespace

bool ToInt(const Json& v, int& out) {
    long long n;
    if (!IsInteger(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &n)) return false;
    out = static_cast<int>(n);
    return true;
}

float Number(const Json& obj, const char* key, float fallback) {
    const Json* v = Find(obj, key);
    if (!v || !v->is_number()) return fallback;
    const double d = v->get<double>();
    // Tested as a double before narrowing: 1e39 fits a double but not a float and gives the
    // fallback.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return fallback;
    return static_cast<float>(d);
}

int Int(const Json& obj, const char* key, int fallback) {
    const Json* v = Find(obj, key);
    int out;
    // out has no starting value; it is read only after ToInt has returned true and set it.
    return v && ToInt(*v, out) ? out : fallback;
}

std::string Text(const Json& obj, const char* key, const std::string& fallback) {
    const Json* v = Find(obj, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

bool Flag(const Json& obj, const char* key, bool fallback) {
    const Json* v = Find(obj, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::vector<int> Ints(const Json& obj, const char* key) {
    std::vector<int> out;
    const Json* v = Find(obj, key);
    if (!v || !v->is_array()) return out;
    for (const Json& e : *v) {
        int n;
        // Left-out entries close the gap, so [1, "x", 3] gives 1 and 3, and positions no longer
        // match the list.
        if (ToInt(e, n)) out.push_back(n);
    }
    return out;
}

std::string FieldName(const std::string& at, const std::string& key) {
    return at.empty() ? key : at + "." + key;
}

void FieldCheck::Fail(const std::string& what) {
    problems_.push_back(file_ + ": " + what);
}

void FieldCheck::Wrong(const std::string& at, const char* key, const std::string& expected,
                       const Json& found) {
    Fail(FieldName(at, key) + ": expected " + expected + ", found " + Shown(found));
}

const Json* FieldCheck::Member(const Json& obj, const std::string& at, const char* key, bool required) {
    const Json* v = Find(obj, key);
    // A missing field is reported here alone; callers just skip their type test on null. A field
    // holding JSON null is present, so it fails as a wrong type instead.
    if (!v && required) Fail(FieldName(at, key) + ": missing");
    return v;
}

void FieldCheck::Number(const Json& obj, const std::string& at, const char* key, double lo, double hi,
                        bool required) {
    const Json* v = Member(obj, at, key, required);
    // Both bounds are allowed values. The type is tested first because get would throw on a text
    // or a list.
    if (v && !(v->is_number() && v->get<double>() >= lo && v->get<double>() <= hi))
        Wrong(at, key, "a number " + Range(lo, hi), *v);
}

void FieldCheck::Int(const Json& obj, const std::string& at, const char* key, long long lo, long long hi,
                     bool required) {
    const Json* v = Member(obj, at, key, required);
    if (v && !IsInteger(*v, lo, hi)) Wrong(at, key, "an integer " + Range(double(lo), double(hi)), *v);
}

void FieldCheck::Text(const Json& obj, const std::string& at, const char* key, bool required) {
    const Json* v = Member(obj, at, key, required);
    if (v && !v->is_string()) Wrong(at, key, "a text", *v);
}

void FieldCheck::Flag(const Json& obj, const std::string& at, const char* key, bool required) {
    const Json* v = Member(obj, at, key, required);
    if (v && !v->is_boolean()) Wrong(at, key, "true or false", *v);
}

void FieldCheck::Ints(const Json& obj, const std::string& at, const char* key, long long lo, long long hi,
                      bool required) {
    const Json* v = Member(obj, at, key, required);
    if (!v) return;
    if (!v->is_array()) {
        Wrong(at, key, "a list of integers", *v);
        return;
    }
    // Each bad entry gets its own line with its index, such as "slots[1]", and the loop goes on,
    // so one pass finds them all.
    for (size_t i = 0; i < v->size(); ++i)
        if (!IsInteger((*v)[i], lo, hi))
            Wrong(at, (std::string(key) + "[" + std::to_string(i) + "]").c_str(),
                  "an integer " + Range(double(lo), double(hi)), (*v)[i]);
}

const Json* FieldCheck::Object(const Json& obj, const std::string& at, const char* key, bool required) {
    const Json* v = Member(obj, at, key, required);
    if (v && !v->is_object()) {
        Wrong(at, key, "an object", *v);
        return nullptr;
    }
    return v;
}

// Looks only at the list itself; its entries are left to the caller.
const Json* FieldCheck::Array(const Json& obj, const std::string& at, const char* key, bool required) {
    const Json* v = Member(obj, at, key, required);
    if (v && !v->is_array()) {
        Wrong(at, key, "a list", *v);
        return nullptr;
    }
    return v;
}

} // namespace rw::json
