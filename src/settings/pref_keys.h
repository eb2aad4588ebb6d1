// The keys saved progress is stored under. Per-location keys are a prefix
// followed by the location digit 1..4 (and "_HASH" for the list guards):
// PerLocationKey("SCORES_", 2, "_HASH") is "SCORES_2_HASH". The on/off
// preferences' keys are kSavedSwitches' (global_settings.h), beside their fields.
#pragma once

#include <string>

namespace tl::pref_keys {

// The strings, not the constants' names, are what PrefStore looks up, so a constant can be renamed
// freely. Changing its text makes a value saved under the old text read as absent, so it falls
// back to 0, "" or the caller's default.
inline constexpr const char* kSoundVolume = "SOUND_VOLUME";
inline constexpr const char* kTimesPlayed = "TIMES_PLAYED2";
inline constexpr const char* kMenuPanel = "MENU_PANEL_NUMBER";
inline constexpr const char* kReachedTourEnd = "HALF_WAY";
inline constexpr const char* kShownCredits = "SHOWN_CREDITS";
inline constexpr const char* kShownRaceCredits = "SHOWN_RACE_CREDITS";

inline constexpr const char* kScore = "LEVEL_SELECT_CURRENT_SCORE";
// Spelled out in full rather than built from kHashSuffix, so a change to that suffix does not
// reach this key or kLivesHash.
inline constexpr const char* kScoreHash = "LSCSCH";
inline constexpr const char* kLives = "LEVEL_SELECT_NUMBER_OF_LIVES";
inline constexpr const char* kLivesHash = "LSNLVH";
inline constexpr const char* kCheckpointX = "LEVEL_SELECT_CURRENT_CHECKPOINT_X";
inline constexpr const char* kCheckpointY = "LEVEL_SELECT_CURRENT_CHECKPOINT_Y";
inline constexpr const char* kTokensTotal = "LEVEL_SELECT_TOKENS_TOTAL";
inline constexpr const char* kTokensLevel = "LEVEL_SELECT_TOKENS_LEVEL";
inline constexpr const char* kLevelSlamCount = "LEVEL_SELECT_LEVEL_SLAM_COUNT";

// The prefix carries its own trailing "_", because PerLocationKey adds no separator: location 3
// gives "LEVELS_UNLOCKED_3".
inline constexpr const char* kLevelsUnlockedPrefix = "LEVELS_UNLOCKED_";
inline constexpr const char* kLevelsCompletedPrefix = "LEVELS_COMPLETED_";
inline constexpr const char* kRacesUnlocked = "NUMBER_OF_RACES_UNLOCKED";
inline constexpr const char* kRacesCompleted = "NUMBER_OF_RACES_COMPLETED";

inline constexpr const char* kScoresPrefix = "SCORES_";
inline constexpr const char* kScoresMarker = "SCRV11";
inline constexpr const char* kAchievementsPrefix = "ACHIEVEMENTS_";
inline constexpr const char* kAchievementsMarker = "ACHV11";
inline constexpr const char* kRaceTimes = "RACES";
// A complete key with no location digit; its "_HASH" is a separate literal that must be edited by
// hand if kHashSuffix changes.
inline constexpr const char* kRaceTimesHash = "RACES_HASH";
inline constexpr const char* kRaceTimesMarker = "RACV11";
inline constexpr const char* kRaceFlags = "FLAGS";
inline constexpr const char* kRaceFlagsHash = "FLAGS_HASH";
inline constexpr const char* kRaceFlagsMarker = "FLAV11";
inline constexpr const char* kGCAchievements = "GCA";

inline constexpr const char* kHashSuffix = "_HASH";

// std::to_string makes the sum a std::string, so the C strings on both sides are appended as text.
// The location is not range-checked: 0 would give "SCORES_0", a different key and not an error.
inline std::string PerLocationKey(const char* prefix, int location, const char* suffix = "") {
    return prefix + std::to_string(location) + suffix;
}

}  // namespace tl::pref_keys
