#pragma once
#include <string_view>

namespace rw {

// Parses the whole of s as a finite decimal float ("1.5", "-2", "3e2"): no spaces, no '+',
// no hex, nothing after the number. The same on every standard library, including those
// without floating-point from_chars.
bool ParseFloat(std::string_view s, float& out);

} // namespace rw
