#pragma once
#include "core/master/MasterSet.h"

#include <string>
#include <string_view>
#include <vector>

namespace rw {

// One voice in the texts of both languages: every thing goes by one name (a retired name
// never appears), and English is spelled the American way. Each failure is one readable line.
class WordingCheck {
public:
    struct Rename {
        std::string_view retired, name;
    };
    struct Spelling {
        std::string_view british, american; // word stems: "armour" also catches "armoured"
    };
    // Names given up for the one name each thing has now (English and Japanese).
    static const std::vector<Rename>& Renames();
    static const std::vector<Spelling>& Spellings();

    static std::vector<std::string> Check(const MasterSet& set);
    // The failures of one text; `where` names it in the messages.
    static void CheckText(const std::string& where, std::string_view text, bool english,
                          std::vector<std::string>& fails);
};

} // namespace rw
