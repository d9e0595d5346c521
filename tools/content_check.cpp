// Checks every content folder the game reads (master tables, stage maps, enemy templates, town
// maps): the types and ranges of every field, then what the game assumes of the master tables
// and of the town streets. Prints every problem and exits non-zero when there is one.
// Usage: content_check [CONTENT_DIR]  (default: the game's content directory)
#include "core/master/ContentCheck.h"
#include "game/GameRegistry.h"
#include "platform/ContentChecks.h"
#include "platform/Resources.h"
#include "platform/ui/Canvas.h"
#include "town/TownStreet.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string content = argc > 1 ? argv[1] : rw::Resources::ContentDir();
    if (!content.empty() && content.back() == '/') content.pop_back();
    rw::RegisterGame(); // each module registers the checks of the folders it reads
    std::vector<std::string> problems = rw::ContentChecks::RunAll(content);
    std::vector<std::string> ignored; // load failures are reported by RunAll already
    for (std::string& p : rw::ContentCheck::Check(rw::ContentCheck::Load(content + "/master", ignored)))
        problems.push_back(std::move(p));
    for (std::string& p :
         rw::TownStreet::CheckDirectory(content, rw::ContentCheck::kTownCount,
                                        rw::ui::Canvas::kWidth / rw::TownStreet::kCanvasUnitsPerWorld))
        problems.push_back(std::move(p));
    for (const std::string& p : problems)
        std::printf("%s\n", p.c_str());
    if (!problems.empty()) {
        std::printf("content check: %zu problem(s) in %s\n", problems.size(), content.c_str());
        return 1;
    }
    std::printf("content check: %s is sound\n", content.c_str());
    return 0;
}
