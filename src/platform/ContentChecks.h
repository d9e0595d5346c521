#pragma once
#include "platform/JsonFields.h"

#include <functional>
#include <string>
#include <vector>

namespace rw {

// Checks of the content folders, registered by the modules that read them, so a broken file is
// reported at start (and by content_check) instead of failing in the middle of play.
class ContentChecks {
public:
    using Check = std::function<void(const std::string& contentDir, std::vector<std::string>& problems)>;
    using FileCheck = std::function<void(const json::Json& doc, json::FieldCheck& check)>;

    // A second check of the same name replaces the first.
    static void Register(const std::string& name, Check check);
    // Every registered check over contentDir; one line per problem, empty when sound.
    static std::vector<std::string> RunAll(const std::string& contentDir);
    // Runs check over each <contentDir>/<folder>/*.json in name order; a file that is not JSON,
    // nests too deep or is not an object is a problem of its own. A missing folder is one too.
    static void EachJson(const std::string& contentDir, const std::string& folder, const FileCheck& check,
                         std::vector<std::string>& problems);
};

} // namespace rw
