/*
 * Formats each message in one place, which writes to stderr and, while a capture is set, to the
 * caller's string; that string must outlive the capture.
 */
#include "platform/Log.h"
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

namespace rw {

namespace {
std::string* g_sink = nullptr;
std::unordered_set<std::string>& seen() {
    static std::unordered_set<std::string> s;
    return s;
}

void Write(char level, std::string_view msg) {
    std::fprintf(stderr, "%c: %.*s\n", level, int(msg.size()), msg.data());
    if (g_sink) {
        g_sink->push_back(level);
        g_sink->append(": ");
        g_sink->append(msg);
        g_sink->push_back('\n');
    }
}
} // namespace

void Log::Info(std::string_view msg) {
    Write('I', msg);
}
void Log::Warn(std::string_view msg) {
    Write('W', msg);
}
void Log::Error(std::string_view msg) {
    Write('E', msg);
}

void Log::WarnOnce(std::string_view msg) {
    // The set is not cleared by Capture(), so a text already warned about will not show up in a
    // later capture.
    if (seen().insert(std::string(msg)).second) Write('W', msg);
}

void Log::Capture(std::string* sink) {
    g_sink = sink;
}

} // namespace rw
