// Plays the campaign headless through the real scenes and writes a table per stage:
//   autoplay [--strategy sensible|passive] [--seed N] [--stages N] [--out FILE] [--lang en|ja]
//            [--shots DIR]   (a shot of every story talk page after a clear)
//   autoplay --seeds A-B [--jobs K] --out-dir DIR   (one process per seed, K at a time)
// Exit status 0 when every stage and quest was won, 1 when a campaign got stuck or lost one.
#include "autoplay/Campaign.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace rw::autoplay;

namespace {

struct Args {
    Strategy strategy = Strategy::Sensible;
    unsigned seed = 1;
    int stages = 25;
    std::string out;                   // table file ("" = stdout)
    unsigned seedFrom = 0, seedTo = 0; // --seeds
    int jobs = 4;
    std::string outDir;
    std::string lang = "en";
    std::string shots;
};

bool ParseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string k = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!v) return false;
        ++i;
        if (k == "--strategy") {
            if (!ParseStrategy(v, a.strategy)) return false;
        } else if (k == "--seed")
            a.seed = unsigned(std::strtoul(v, nullptr, 10));
        else if (k == "--stages")
            a.stages = std::atoi(v);
        else if (k == "--out")
            a.out = v;
        else if (k == "--jobs")
            a.jobs = std::max(1, std::atoi(v));
        else if (k == "--out-dir")
            a.outDir = v;
        else if (k == "--lang")
            a.lang = v;
        else if (k == "--shots")
            a.shots = v;
        else if (k == "--seeds") {
            if (std::sscanf(v, "%u-%u", &a.seedFrom, &a.seedTo) != 2 || a.seedTo < a.seedFrom) return false;
        } else
            return false;
    }
    return a.stages >= 1 && a.stages <= 25 && (a.lang == "en" || a.lang == "ja");
}

int PlayOne(const Args& a) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "rw-autoplay-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        std::perror("autoplay: temp dir");
        return 2;
    }
    Campaign c({a.strategy, a.seed, a.stages, a.strategy == Strategy::Passive ? 20 : 12, 6, tmpl + "/",
                a.lang, a.shots});
    const bool ok = c.Run();
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    std::ofstream file;
    if (!a.out.empty()) file.open(a.out);
    std::ostream& out = a.out.empty() ? std::cout : file;
    WriteTable(out, StrategyName(a.strategy), a.seed, c.rows());
    if (!ok) {
        out << "# not all won: " << c.failure() << "\n";
        std::cerr << "autoplay seed " << a.seed << ": " << c.failure() << "\n";
    }
    return ok ? 0 : 1;
}

// One child process per seed, at most `jobs` at a time; each writes DIR/<strategy>-<seed>.tsv.
int PlayMany(const Args& a, const char* self, const char* name) {
    std::filesystem::create_directories(a.outDir);
    int failed = 0, running = 0;
    auto reap = [&] {
        int status = 0;
        if (::wait(&status) > 0) {
            --running;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
        }
    };
    for (unsigned s = a.seedFrom; s <= a.seedTo; ++s) {
        if (running >= a.jobs) reap();
        const std::string seed = std::to_string(s);
        const std::string out = a.outDir + "/" + StrategyName(a.strategy) + "-" + seed + ".tsv";
        const std::string stages = std::to_string(a.stages);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl(self, name, "--strategy", StrategyName(a.strategy), "--seed", seed.c_str(), "--stages",
                    stages.c_str(), "--out", out.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        if (pid > 0)
            ++running;
        else
            ++failed;
    }
    while (running > 0)
        reap();
    std::cerr << "autoplay: " << (a.seedTo - a.seedFrom + 1) << " seeds, " << failed << " not finished\n";
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    Args a;
    if (!ParseArgs(argc, argv, a) || (a.seedTo > 0 && a.outDir.empty())) {
        std::cerr << "usage: autoplay [--strategy sensible|passive] [--seed N] [--stages 1-25] [--out FILE] "
                     "[--lang en|ja]\n"
                     "                [--shots DIR]\n"
                     "       autoplay --seeds A-B [--jobs K] --out-dir DIR [--strategy S] [--stages N]\n";
        return 2;
    }
    if (a.seedTo > 0) return PlayMany(a, "/proc/self/exe", argv[0]);
    return PlayOne(a);
}
