// The sizes of the game's tables and their types: locations (1..4), levels
// (1..15) and races (1..30) count from 1; the tables are 0-based, so
// location L, level N sits at [L - 1][N - 1].
#pragma once

#include <array>

namespace tl {

inline constexpr int kNumberOfLocations = 4;
inline constexpr int kLevelsPerLocation = 15;
inline constexpr int kNumberOfRaces = 30;
inline constexpr int kNumberOfGCAchievements = 13;
inline constexpr int kMaxGhostFrames = 20000;  // longest ghost recording, in records

template <typename T>
using LevelGrid = std::array<std::array<T, kLevelsPerLocation>, kNumberOfLocations>;
template <typename T>
using RaceTable = std::array<T, kNumberOfRaces>;

}  // namespace tl
