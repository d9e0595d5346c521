#pragma once
#include <string>
#include <string_view>

namespace rw {

// One line per message on stderr, prefixed with the level. Tests can capture lines.
class Log {
public:
    static void Info(std::string_view msg);
    static void Warn(std::string_view msg);
    static void Error(std::string_view msg);
    // Logs msg at warning level only the first time this exact text is seen.
    static void WarnOnce(std::string_view msg);
    // Test hook: when set, every line is also appended here ("W: ..."), nullptr to stop.
    static void Capture(std::string* sink);
};

} // namespace rw
