// Where a race's own best run is kept: one recording in the ghost file
// format per race, in the save folder.
#pragma once

#include <filesystem>

namespace tl {

// saveDir/OwnBest/RaceR.ghost; empty when there is no save folder.
std::filesystem::path OwnBestRunPath(const std::filesystem::path& saveDir, int raceNumber);

}  // namespace tl
