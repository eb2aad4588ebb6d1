// Where a race's own best run is kept: one recording in the ghost file
// format per race, in the save folder.
//
// A new best is written whole into one of two files, RaceR.ghost and
// RaceR.b.ghost, the one not in use; the store names it in the same save
// as the race's time, and only after it is whole. So a game killed at any
// moment leaves the store naming a whole recording of its own time.
#pragma once

#include <filesystem>
#include <string>

namespace tl {

// saveDir/OwnBest/RaceR.ghost (or RaceR.b.ghost); empty when there is no
// save folder.
std::filesystem::path OwnBestRunPath(const std::filesystem::path& saveDir, int raceNumber, bool second = false);

// The file the store names for the race; RaceR.ghost when it names none
// (kept before the store named them) or a name that is not one of the two.
std::filesystem::path NamedOwnBestRun(const std::filesystem::path& saveDir, int raceNumber,
                                      const std::string& storedName);

// The store key naming a race's own best file: "OWN_BEST_RACE_12".
std::string OwnBestKey(int raceNumber);

}  // namespace tl
