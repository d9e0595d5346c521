#pragma once
#include <algorithm>
#include <vector>

namespace rw {

// The option numbers one equipped item carries (weapon: attack list, armour: defence list,
// accessory: other list). An option is present when its number occurs at least once; a
// number never stacks with itself.
using OptionList = std::vector<int>;

inline bool HasOption(const OptionList& list, int optionNo) {
    return std::find(list.begin(), list.end(), optionNo) != list.end();
}

} // namespace rw
