#pragma once
#include <cstdio>
#include <string>

namespace rw {

// Text keys and resource paths ending in a number written with at least three digits
// ("Enemy020", "EnemySkill003", "SkillIcons/skill012").
inline std::string Key3(const std::string& prefix, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return prefix + buf;
}

} // namespace rw
