// Checks the master tables and the town maps the game ships: prints every problem and exits
// non-zero when there is one. Usage: runeward_content_check [CONTENT_DIR]  (default: the game's content
// directory)
#include "core/master/ContentCheck.h"
#include "platform/Resources.h"
#include "platform/ui/Canvas.h"
#include "town/TownStreet.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string content = argc > 1 ? argv[1] : rw::Resources::ContentDir();
    if (!content.empty() && content.back() == '/') content.pop_back();
    std::string dir = content + "/master";
    std::vector<std::string> problems = rw::ContentCheck::CheckDirectory(dir);
    for (std::string& p :
         rw::TownStreet::CheckDirectory(content, rw::ContentCheck::kTownCount,
                                        rw::ui::Canvas::kWidth / rw::TownStreet::kCanvasUnitsPerWorld))
        problems.push_back(std::move(p));
    for (const std::string& p : problems)
        std::printf("%s\n", p.c_str());
    if (!problems.empty()) {
        std::printf("content check: %zu problem(s) in %s\n", problems.size(), dir.c_str());
        return 1;
    }
    std::printf("content check: %s is sound\n", dir.c_str());
    return 0;
}
