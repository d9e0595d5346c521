/*
 * Keeps one process-wide list of named checks and runs them in order over a content folder, all of
 * them adding lines to the same problem list. EachJson is the walk a check can use for one folder:
 * it parses the files in turn and passes only JSON objects to the callback. A file that fails to
 * parse is recorded as a problem and the walk goes on with the next one.
 */
#include "platform/ContentChecks.h"

#include "platform/JsonLimits.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace rw {

namespace {
// Built on first use, so Register also works from static initialisers, whatever order the source
// files are initialised in.
std::vector<std::pair<std::string, ContentChecks::Check>>& Checks() {
    static std::vector<std::pair<std::string, ContentChecks::Check>> list;
    return list;
}
} // namespace

void ContentChecks::Register(const std::string& name, Check check) {
    for (auto& [n, c] : Checks())
        if (n == name) {
            // Replacing in place keeps the check's position in the run order.
            c = std::move(check);
            return;
        }
    Checks().emplace_back(name, std::move(check));
}

std::vector<std::string> ContentChecks::RunAll(const std::string& contentDir) {
    std::vector<std::string> problems;
    for (const auto& [name, check] : Checks())
        check(contentDir, problems);
    return problems;
}

void ContentChecks::EachJson(const std::string& contentDir, const std::string& folder, const FileCheck& check,
                             std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    std::string base = contentDir;
    if (!base.empty() && base.back() != '/') base += '/';
    const fs::path dir = base + folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        // A path that exists but is not a folder, or that cannot be queried, ends here too,
        // because is_directory then gives false.
        problems.push_back(dir.string() + ": folder missing");
        return;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory iteration has no specified order; sorting keeps the report the same between runs
    // and machines.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        const std::string name = folder + "/" + f.stem().string();
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        json::Json doc = ParseJsonBounded(ss.str());
        json::FieldCheck fc(name, problems);
        if (doc.is_discarded()) {
            fc.Fail("not valid JSON (or nested deeper than " + std::to_string(kMaxJsonDepth) + ")");
        } else if (!doc.is_object()) {
            fc.Fail("expected a JSON object at the top");
        } else {
            check(doc, fc);
        }
    }
}

} // namespace rw
