// The level text format: one grid row per line, top row first, fields
// separated by commas, each a decimal integer with optional white space.
// Lines end at a line feed (a carriage return before it is trimmed); the
// first line that is blank after trimming ends the level. A line with
// fewer fields than the first is filled with 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/level_map.h"

namespace tl {

// Far above any real level (a few hundred columns, a few dozen rows); a
// text asking for more is refused before the grid is allocated.
inline constexpr int kMaxLevelColumns = 4096;
inline constexpr int kMaxLevelRows = 512;

struct LevelTextResult {
    std::optional<LevelMap> grid;
    // One line naming the resource, line and field when grid is none.
    std::string error;
};

// resourceName only labels the error message.
LevelTextResult ParseLevelText(std::string_view text, std::string_view resourceName);

// White space as the level format trims it.
std::string_view TrimLevelWhiteSpace(std::string_view s);

}  // namespace tl
