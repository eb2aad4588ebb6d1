// Saving and loading the per-level and per-race tables as guarded list
// texts: level scores and level flags per location, race times and race
// flags. Each category has a version marker; data saved before the guards
// existed has none, loads once without the hash test and is then saved
// again with its hash.
#include <algorithm>
#include <array>
#include <functional>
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

GuardedText ReadGuarded(PrefStore& prefs, const std::string& valueKey, const std::string& hashKey, bool markerSet) {
    GuardedText g{prefs.GetString(valueKey), prefs.GetString(hashKey)};
    g.trusted = !markerSet || GS::GuardHash(g.text) == g.storedHash;
    return g;
}

// Stores text and its hash; returns the hash for the mirrors.
std::string StoreGuarded(PrefStore& prefs, const std::string& valueKey, const std::string& hashKey,
                         const std::string& text) {
    std::string hash = GS::GuardHash(text);
    prefs.SetString(valueKey, text);
    prefs.SetString(hashKey, hash);
    return hash;
}

bool MarkerSet(PrefStore& prefs, const char* markerKey) { return prefs.GetInt(markerKey) != 0; }

// First load of a category without its marker: set it and save the
// category again so it carries its hash from now on.
void UpgradeIfUnmarked(PrefStore& prefs, bool markerWasSet, const char* markerKey,
                       const std::function<void()>& save) {
    if (markerWasSet) return;
    prefs.SetInt(markerKey, 1);
    prefs.Flush();
    save();
}

std::string LocationKey(const char* prefix, int n) { return keys::PerLocationKey(prefix, n); }
std::string LocationHashKey(const char* prefix, int n) {
    return keys::PerLocationKey(prefix, n, keys::kHashSuffix);
}

using RowDecoder = void (*)(std::string_view, bool, std::span<int, kLevelsPerLocation>);

// Another game on the same folder may have saved since this one loaded:
// what is stored now (when its guard holds) is merged in before the write,
// so nothing either game earned is lost. Scores and race flags keep the
// higher, level flags every bit, race times the lower.
int Higher(int mine, int stored) { return std::max(mine, stored); }
int EveryBit(int mine, int stored) { return mine | stored; }

template <class T, size_t N, class Merge>
void MergeInto(std::array<T, N>& mine, const std::array<T, N>& stored, Merge merge) {
    for (size_t i = 0; i < N; ++i) mine[i] = merge(mine[i], stored[i]);
}

// One int list per location under prefix + n, its hash under prefix + n + "_HASH".
void SaveLocationLists(PrefStore& prefs, const char* prefix, LevelGrid<int>& grid, RowDecoder decode,
                       int (*merge)(int, int), std::string& textMirror, std::string& hashMirror) {
    PrefStore::Transaction transaction(prefs);
    for (int n = 1; n <= kNumberOfLocations; ++n) {
        GuardedText g = ReadGuarded(prefs, LocationKey(prefix, n), LocationHashKey(prefix, n), true);
        std::array<int, kLevelsPerLocation> stored{};
        if (g.trusted) decode(g.text, true, stored);
        MergeInto(grid[n - 1], stored, merge);
        textMirror = JoinInts(grid[n - 1]);
        hashMirror = StoreGuarded(prefs, LocationKey(prefix, n), LocationHashKey(prefix, n), textMirror);
    }
    prefs.Flush();
}

void LoadLocationLists(PrefStore& prefs, const char* prefix, bool markerSet, LevelGrid<int>& grid, RowDecoder decode,
                       std::string& textMirror, std::string& hashMirror) {
    for (int n = 1; n <= kNumberOfLocations; ++n) {
        GuardedText g = ReadGuarded(prefs, LocationKey(prefix, n), LocationHashKey(prefix, n), markerSet);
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
    SaveLocationLists(prefs_, keys::kScoresPrefix, levelScores, DecodeLevelScores, Higher, levelScoresText,
                      levelScoresHash);
}

void GlobalSettings::LoadLevelScores() {
    bool marked = MarkerSet(prefs_, keys::kScoresMarker);
    LoadLocationLists(prefs_, keys::kScoresPrefix, marked, levelScores, DecodeLevelScores, levelScoresText,
                      levelScoresHash);
    UpgradeIfUnmarked(prefs_, marked, keys::kScoresMarker, [this] { SaveLevelScores(); });
}

void GlobalSettings::SaveAchievements() {
    SaveLocationLists(prefs_, keys::kAchievementsPrefix, achievementValues, DecodeLevelFlags, EveryBit,
                      achievementText, achievementHash);
}

void GlobalSettings::LoadAchievements() {
    bool marked = MarkerSet(prefs_, keys::kAchievementsMarker);
    LoadLocationLists(prefs_, keys::kAchievementsPrefix, marked, achievementValues, DecodeLevelFlags,
                      achievementText, achievementHash);
    UpgradeIfUnmarked(prefs_, marked, keys::kAchievementsMarker, [this] { SaveAchievements(); });
}

void GlobalSettings::SaveRaceTimes() {
    PrefStore::Transaction transaction(prefs_);
    RaceTable<float> stored{};
    GuardedText g = ReadGuarded(prefs_, keys::kRaceTimes, keys::kRaceTimesHash, true);
    DecodeRaceTimes(g.text, g.trusted, stored);
    MergeInto(raceTimes, stored, [](float mine, float theirs) { return std::min(mine, theirs); });
    raceTimesText = JoinFloats(raceTimes);
    raceTimesHash = StoreGuarded(prefs_, keys::kRaceTimes, keys::kRaceTimesHash, raceTimesText);
    prefs_.Flush();
}

void GlobalSettings::LoadRaceTimes() {
    bool marked = MarkerSet(prefs_, keys::kRaceTimesMarker);
    GuardedText g = ReadGuarded(prefs_, keys::kRaceTimes, keys::kRaceTimesHash, marked);
    DecodeRaceTimes(g.text, g.trusted, raceTimes);
    raceTimesText = g.text;
    raceTimesHash = g.storedHash;
    UpgradeIfUnmarked(prefs_, marked, keys::kRaceTimesMarker, [this] { SaveRaceTimes(); });
}

void GlobalSettings::SaveRaceFlags() {
    PrefStore::Transaction transaction(prefs_);
    RaceTable<int> stored{};
    GuardedText g = ReadGuarded(prefs_, keys::kRaceFlags, keys::kRaceFlagsHash, true);
    if (g.trusted) DecodeRaceFlags(g.text, true, stored);
    MergeInto(raceFlags, stored, Higher);
    raceFlagsText = JoinInts(raceFlags);
    raceFlagsHash = StoreGuarded(prefs_, keys::kRaceFlags, keys::kRaceFlagsHash, raceFlagsText);
    prefs_.Flush();
    // totalFlags follows what was just stored.
    totalFlags = DecodeRaceFlags(raceFlagsText, true, raceFlags);
}

void GlobalSettings::LoadRaceFlags() {
    bool marked = MarkerSet(prefs_, keys::kRaceFlagsMarker);
    GuardedText g = ReadGuarded(prefs_, keys::kRaceFlags, keys::kRaceFlagsHash, marked);
    totalFlags = DecodeRaceFlags(g.text, g.trusted, raceFlags);
    raceFlagsText = g.text;
    raceFlagsHash = g.storedHash;
    UpgradeIfUnmarked(prefs_, marked, keys::kRaceFlagsMarker, [this] { SaveRaceFlags(); });
}

}  // namespace tl
