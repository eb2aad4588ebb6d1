// A level author's check of a level text: it is loaded through the game's
// own loader (templates, segments, special cells) and the mistakes that
// would show only in play are listed: unknown ids, cells the segment edges
// leave undrawn and unscanned, a start without ground, no finish.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tl {

struct LevelInspection {
    bool loadable = false;  // the text gave a grid
    bool fromSource = false;  // a level source, compiled as the build does
    int location = 1;
    int width = 0, height = 0;
    int tokens = 0, stars = 0, arrows = 0;
    int checkpoints = 0, finishes = 0;
    int obstacles = 0;  // boulders, scooters, buggies, cars, birds, pitchforks, ghouls
    int fires = 0;      // barrels, campfires, flaming pipes
    int pits = 0;       // runs of columns that only a floor in the last row closes
    int meshNodes = 0;
    std::vector<std::string> problems;

    // 0 loadable and clean, 1 loadable with problems, 2 not loadable.
    int ExitCode() const { return !loadable ? 2 : problems.empty() ? 0 : 1; }
    nlohmann::json ToJson() const;
    std::string ToText(std::string_view name) const;
};

// The start cell the rider is placed above.
inline constexpr int kStartColumn = 3;
inline constexpr int kStartRow = 1;

// The location a level's path names (".../Location3/Level5.txt"), or 0.
int LocationFromPath(std::string_view path);

// Runs a whole load in a game of its own; name labels the messages.
LevelInspection InspectLevel(std::string_view text, std::string_view name, int location);

// Whether a file holds a level source (named pieces, "level 1-3 ..." or
// "race 12 ..." first) rather than a level text of tile ids.
bool IsLevelSource(std::string_view text);

// A level text, or a level source compiled into one first as the build
// does (a source that does not compile does not load, with the compiler's
// line as its problem). location 0: the source's own, else the path's,
// else 1.
LevelInspection InspectLevelFile(std::string_view text, std::string_view name, int location);

}  // namespace tl
