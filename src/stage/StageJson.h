#pragma once
#include <nlohmann/json.hpp>
#include <vector>

namespace rw {

// The integer array under key (numbers only); empty when absent or not an array.
inline std::vector<int> JsonInts(const nlohmann::ordered_json& j, const char* key) {
    std::vector<int> out;
    if (auto it = j.find(key); it != j.end() && it->is_array())
        for (auto& v : *it)
            if (v.is_number()) out.push_back(v.get<int>());
    return out;
}

} // namespace rw
