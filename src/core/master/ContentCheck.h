#pragma once
#include "core/master/MasterSet.h"

#include <string>
#include <vector>

namespace rw {

// Proves what the game assumes of its master tables: row counts, key families present with
// both language columns filled, drop lists, skill and item cross-references, the experience
// cap. Each failure is one readable line; an empty list means the content is sound.
class ContentCheck {
public:
    static constexpr int kEnemyCount = 70;
    static constexpr int kMaxItems = 100;
    static constexpr int kStoryCount = 25;
    static constexpr int kMinHelpRows = 12;
    static constexpr int kEnemyAttackCount = 53;
    static constexpr int kTownCount = 4;
    static constexpr int kQuestCount = 5;

    // Loads <masterDir>/<TableName>.json for all ten tables (a table that fails to load is a
    // failure) and checks them.
    static std::vector<std::string> CheckDirectory(const std::string& masterDir);
    static std::vector<std::string> Check(const MasterSet& set);
    // Loads what can be loaded; failures to load are appended to problems.
    static MasterSet Load(const std::string& masterDir, std::vector<std::string>& problems);
};

} // namespace rw
