// The player's progress: the tables the store keeps with their guard
// hashes, and the texts last saved or loaded. Only ever rises.
#pragma once

#include <array>
#include <string>

#include "settings/table_sizes.h"

namespace tl {

struct SavedProgress {
    // Game-services achievements: 1 once the account confirmed entry i.
    std::array<int, kNumberOfGCAchievements> gcAchievements{};
    std::array<int, kNumberOfLocations> numberOfLevelsUnlocked{};   // 0 = location locked
    std::array<int, kNumberOfLocations> numberOfLevelsCompleted{};  // highest level finished
    LevelGrid<int> levelScores{};        // best level score
    LevelGrid<int> achievementValues{};  // OR of ACHIEVE_TYPE_* bits
    RaceTable<float> raceTimes{};        // best time, s; 99999 after loading = none yet
    RaceTable<int> raceFlags{};          // 0..3 per race
    int totalFlags = 0;                  // sum of raceFlags
    int numberOfRacesUnlocked = 1;
    int numberOfRacesCompleted = 0;
    bool reachedTourEnd = false;  // level 5 of the last location finished once
    int timesPlayed = 0;          // 0 after loading = fresh installation

    // Text and hash of the last category saved or loaded.
    std::string levelScoresText, levelScoresHash;
    std::string achievementText, achievementHash;
    std::string raceTimesText, raceTimesHash;
    std::string raceFlagsText, raceFlagsHash;
};

}  // namespace tl
