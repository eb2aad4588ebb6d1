// Saving and loading the per-level and per-race tables as guarded list
// texts: level scores and level flags per location, race times and race
// flags. Each category has a version marker; data saved before the guards
// existed has none, loads once without the hash test and is then saved
// again with its hash.
#include <span>

#include "settings/global_settings.h"
#include "settings/list_text.h"
#include "settings/pref_keys.h"
#include "settings/pref_store.h"
#include "settings/progress_lists.h"

namespace tl {

namespace keys = pref_keys;
using GS = GlobalSettings;

namespace {

struct GuardedText {
    std::string text;
    std::string storedHash;
    bool trusted = true;  // no marker yet, or the hash matches
};

GuardedText ReadGuarded(const std::string& valueKey, const std::string& hashKey, bool markerSet) {
    GuardedText g{PrefStore::GetString(valueKey), PrefStore::GetString(hashKey)};
    g.trusted = !markerSet || GS::GuardHash(g.text) == g.storedHash;
    return g;
}

// Stores text and its hash; returns the hash for the mirrors.
std::string StoreGuarded(const std::string& valueKey, const std::string& hashKey,
                         const std::string& text) {
    std::string hash = GS::GuardHash(text);
    PrefStore::SetString(valueKey, text);
    PrefStore::SetString(hashKey, hash);
    return hash;
}

bool MarkerSet(const char* markerKey) { return PrefStore::GetInt(markerKey) != 0; }

// First load of a category without its marker: set it and save the
// category again so it carries its hash from now on.
void UpgradeIfUnmarked(bool markerWasSet, const char* markerKey, void (*save)()) {
    if (markerWasSet) return;
    PrefStore::SetInt(markerKey, 1);
    PrefStore::Flush();
    save();
}

std::string LocationKey(const char* prefix, int n) { return keys::PerLocationKey(prefix, n); }
std::string LocationHashKey(const char* prefix, int n) {
    return keys::PerLocationKey(prefix, n, keys::kHashSuffix);
}

// One int list per location under prefix + n, its hash under prefix + n + "_HASH".
void SaveLocationLists(const char* prefix, const LevelGrid<int>& grid, std::string& textMirror,
                       std::string& hashMirror) {
    for (int n = 1; n <= kNumberOfLocations; ++n) {
        textMirror = JoinInts(grid[n - 1]);
        hashMirror = StoreGuarded(LocationKey(prefix, n), LocationHashKey(prefix, n), textMirror);
    }
    PrefStore::Flush();
}

using RowDecoder = void (*)(std::string_view, bool, std::span<int, kLevelsPerLocation>);

void LoadLocationLists(const char* prefix, bool markerSet, LevelGrid<int>& grid, RowDecoder decode,
                       std::string& textMirror, std::string& hashMirror) {
    for (int n = 1; n <= kNumberOfLocations; ++n) {
        GuardedText g = ReadGuarded(LocationKey(prefix, n), LocationHashKey(prefix, n), markerSet);
        decode(g.text, g.trusted, grid[n - 1]);
        textMirror = g.text;
        hashMirror = g.storedHash;
    }
}

}  // namespace

void GlobalSettings::AddLevelScore(int locationNumber, int levelNumber, int scoreValue) {
    if (scoreValue > GetHighScoreForLocationAndLevel(locationNumber, levelNumber))
        SetHighScoreForLocationAndLevel(locationNumber, levelNumber, scoreValue);
}

void GlobalSettings::SaveLevelScores() {
    SaveLocationLists(keys::kScoresPrefix, levelScores, levelScoresText, levelScoresHash);
}

void GlobalSettings::LoadLevelScores() {
    bool marked = MarkerSet(keys::kScoresMarker);
    LoadLocationLists(keys::kScoresPrefix, marked, levelScores, DecodeLevelScores, levelScoresText,
                      levelScoresHash);
    UpgradeIfUnmarked(marked, keys::kScoresMarker, SaveLevelScores);
}

void GlobalSettings::SaveAchievements() {
    SaveLocationLists(keys::kAchievementsPrefix, achievementValues, achievementText, achievementHash);
}

void GlobalSettings::LoadAchievements() {
    bool marked = MarkerSet(keys::kAchievementsMarker);
    LoadLocationLists(keys::kAchievementsPrefix, marked, achievementValues, DecodeLevelFlags,
                      achievementText, achievementHash);
    UpgradeIfUnmarked(marked, keys::kAchievementsMarker, SaveAchievements);
}

void GlobalSettings::SaveRaceTimes() {
    raceTimesText = JoinFloats(raceTimes);
    raceTimesHash = StoreGuarded(keys::kRaceTimes, keys::kRaceTimesHash, raceTimesText);
    PrefStore::Flush();
}

void GlobalSettings::LoadRaceTimes() {
    bool marked = MarkerSet(keys::kRaceTimesMarker);
    GuardedText g = ReadGuarded(keys::kRaceTimes, keys::kRaceTimesHash, marked);
    DecodeRaceTimes(g.text, g.trusted, raceTimes);
    raceTimesText = g.text;
    raceTimesHash = g.storedHash;
    UpgradeIfUnmarked(marked, keys::kRaceTimesMarker, SaveRaceTimes);
}

void GlobalSettings::SaveRaceFlags() {
    raceFlagsText = JoinInts(raceFlags);
    raceFlagsHash = StoreGuarded(keys::kRaceFlags, keys::kRaceFlagsHash, raceFlagsText);
    PrefStore::Flush();
    // totalFlags follows what was just stored.
    totalFlags = DecodeRaceFlags(raceFlagsText, true, raceFlags);
}

void GlobalSettings::LoadRaceFlags() {
    bool marked = MarkerSet(keys::kRaceFlagsMarker);
    GuardedText g = ReadGuarded(keys::kRaceFlags, keys::kRaceFlagsHash, marked);
    totalFlags = DecodeRaceFlags(g.text, g.trusted, raceFlags);
    raceFlagsText = g.text;
    raceFlagsHash = g.storedHash;
    UpgradeIfUnmarked(marked, keys::kRaceFlagsMarker, SaveRaceFlags);
}

}  // namespace tl
