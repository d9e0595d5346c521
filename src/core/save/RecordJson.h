#pragma once
#include "platform/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace rw {

// A record member named for its JSON text. Records list their members in declaration order
// through a static Fields() tuple, so writing and reading share one list of names.
template <class T, class M> struct RecordField {
    std::string_view name;
    M T::*member;
};
template <class T, class M> constexpr RecordField<T, M> Field(std::string_view name, M T::*member) {
    return {name, member};
}

namespace record_json {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires {
    T::Fields();
};

// Declared first so records, lists of records and lists of numbers nest in any order.
template <class E> void Write(Json& j, const std::vector<E>& v);
template <Record T> void Write(Json& j, const T& record);
template <class E> bool Read(const Json& j, std::vector<E>& out);
template <Record T> bool Read(const Json& j, T& out);

inline void Write(Json& j, int v) {
    j = v;
}
inline void Write(Json& j, bool v) {
    j = v;
}
inline void Write(Json& j, const std::string& v) {
    j = v;
}
template <class E> void Write(Json& j, const std::vector<E>& v) {
    j = Json::array();
    for (const auto& e : v)
        Write(j.emplace_back(), e);
}

// Each Read leaves `out` untouched and returns false when the JSON value has another type.
inline bool Read(const Json& j, int& out) {
    if (j.is_number_integer()) {
        auto v = j.get<long long>();
        if (j.is_number_unsigned() && j.get<unsigned long long>() > std::numeric_limits<long long>::max())
            return false;
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || d <= std::numeric_limits<int>::min() - 1.0 ||
            d >= std::numeric_limits<int>::max() + 1.0)
            return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}
inline bool Read(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
inline bool Read(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
// Records (anything with Fields()) nest as objects.
template <Record T> void Write(Json& j, const T& record) {
    j = Json::object();
    std::apply([&](const auto&... f) { (Write(j[std::string(f.name)], record.*(f.member)), ...); },
               T::Fields());
}
template <Record T> bool Read(const Json& j, T& out) {
    if (!j.is_object()) return false;
    T r{};
    std::apply(
        [&](const auto&... f) {
            auto one = [&](const auto& field) {
                auto it = j.find(field.name);
                if (it != j.end()) Read(*it, r.*(field.member)); // a wrong type keeps the initial value
            };
            (one(f), ...);
        },
        T::Fields());
    out = std::move(r);
    return true;
}

// A list keeps the entries it can read and leaves out the others (SaveSanitizer names them).
template <class E> bool Read(const Json& j, std::vector<E>& out) {
    if (!j.is_array()) return false;
    std::vector<E> v;
    v.reserve(j.size());
    for (const auto& e : j) {
        E one{};
        if (Read(e, one)) v.push_back(std::move(one));
    }
    out = std::move(v);
    return true;
}

} // namespace record_json

// Compact JSON text (no white space) of a record: its members in declaration order.
template <class T> std::string RecordToText(const T& record) {
    record_json::Json j;
    record_json::Write(j, record);
    return j.dump(-1, ' ', false, record_json::Json::error_handler_t::replace);
}

// A fresh record from JSON text: missing members keep their initial values, unknown members
// are ignored. Empty when the text is not JSON, nests too deep or is not an object.
template <class T> std::optional<T> RecordFromText(std::string_view text) {
    auto j = ParseJsonBounded(text);
    T r{};
    if (j.is_discarded() || !record_json::Read(j, r)) return std::nullopt;
    return r;
}

} // namespace rw
