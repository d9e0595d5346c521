#include "platform/NumberParse.h"
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rw {

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
#if defined(__cpp_lib_to_chars)
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
#else
    // strtof also takes what from_chars refuses; refuse it first. Nothing here sets a locale,
    // so the decimal point is always '.'.
    const char c = s.front();
    if (!(c == '-' || c == '.' || (c >= '0' && c <= '9'))) return false;
    if (s.find_first_of("xXpP") != std::string_view::npos) return false;
    const std::string text(s);
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
#endif
}

} // namespace rw
