#pragma once
#include <nlohmann/json.hpp>

#include <string_view>

namespace rw {

// Stored data and content never nest deeper than this; deeper text is refused before parsing,
// so a hostile file cannot exhaust the stack in the parser or in code walking the result.
inline constexpr int kMaxJsonDepth = 64;

// True when no array or object in `text` is nested deeper than maxDepth (text in strings is
// skipped). Malformed text may pass; the parser then rejects it.
bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

// The parsed text, or a discarded value when it is not JSON or nests too deep.
nlohmann::ordered_json ParseJsonBounded(std::string_view text);

} // namespace rw
