// Level sources: a level described left to right in named pieces (ground
// runs, slopes, kickers, gaps, rails, ledges, hazards, pickups, the finish),
// compiled into the game's level text. The compiler lays the cells and fills
// the ground below every surface; an author never types a tile id.
//
//   level 1-3 "Over the Creek"   location-level and title (first line),
//                                or: race 12 "Pipe Dream" (no tokens)
//   rows 14                      map height (even; the loader scans pairs)
//   flat 8                       eight cells of ground
//   token 2                      a token two rows above the ground here
//   kicker                       a launch ramp
//   gap 4                        a pit four cells wide
//
// The full word list is in data/Levels/README.md.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "level/level_map.h"

namespace levelc {

struct CompiledLevel {
    int location = 0, level = 0;
    int race = 0;  // a race's number (its location is the one it borrows), else 0
    std::string title;
    tl::LevelMap map;
    int tokens = 0, checkpoints = 0, finishes = 0;
    std::string error;  // one line naming the source and line; empty on success
    bool Ok() const { return error.empty(); }
};

// Real sources are a few kilobytes; the compiler refuses more than this.
inline constexpr size_t kMaxLevelSourceBytes = 1u << 20;

// Compiles a level source; sourceName labels errors ("Level3.level:12: ...").
CompiledLevel CompileLevelSource(const std::string& text, const std::string& sourceName);

// The level text the game reads: comma-separated ids, one line per row.
std::string LevelText(const tl::LevelMap& map);

// A picture of the map for review, one character per cell; the location
// (0: unknown) names its own kicker, handrail and fire ids.
std::string DrawMap(const tl::LevelMap& map, int location = 0);

}  // namespace levelc
