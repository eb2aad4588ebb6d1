// Saving and loading the level-select user data, the settings, the
// once-per-installation markers and the unlock and completion counts.
//
// Values that only a hand edit could put out of range are held to their
// ranges when loaded, so later code can index tables by them safely.
#include <algorithm>
#include <climits>
#include <cmath>

#include "settings/global_settings.h"
#include "settings/number_text.h"
#include "settings/pref_keys.h"
#include "settings/pref_store.h"
#include "settings/saturating.h"

namespace tl {

namespace keys = pref_keys;
using GS = GlobalSettings;

namespace {

// One more than the number of races, so the unlock count can pass the last race, while the
// completed count stops at 30.
constexpr int kLastRaceUnlock = kNumberOfRaces + 1;  // 31: every race open

// Only a stored 1 reads as on; 2 or -1 reads as off, whereas the once-only markers take anything
// but 0 as set.
bool LoadFlag(PrefStore& prefs, const char* key) { return prefs.GetInt(key) == 1; }
void StoreFlag(PrefStore& prefs, const char* key, bool value) { prefs.SetInt(key, value ? 1 : 0); }
// Out-of-range values move to the nearest limit instead of being rejected: with limits 0 and 15, a
// stored 40 loads as 15 and -3 as 0. The store itself is not corrected here.
int LoadClamped(PrefStore& prefs, const std::string& key, int low, int high) {
    return std::clamp(prefs.GetInt(key), low, high);
}

// The score as saved: cut toward zero and held to the int range.
int SavedScore(float score) {
    // std::clamp would let a NaN through, and converting that to int is undefined. An infinite
    // score also becomes 0, not the int limit.
    if (!std::isfinite(score)) return 0;
    // The clamp runs in double because a float cannot hold INT_MAX exactly; it would round up to
    // 2147483648, which no longer fits an int. So 1234.9 gives 1234 and 3e9 gives 2147483647.
    return static_cast<int>(std::clamp<double>(std::trunc(score), INT_MIN, INT_MAX));
}

// The hash covers the float's text, so saving and loading must both turn the stored int into a
// float first, or the texts could differ.
std::string ScoreHash(float score) { return GS::GuardHash(FormatFloat(score)); }
std::string LivesHash(int lives) { return GS::GuardHash(FormatInt(lives)); }

// A score that fails its test becomes 0 in memory only; the hash field keeps the text that was
// read, and nothing is written back.
void LoadGuardedScore(GS& gs, PrefStore& prefs) {
    gs.levelSelectCurrentScore = static_cast<float>(prefs.GetInt(keys::kScore));
    gs.levelSelectCurrentScoreHash = prefs.GetString(keys::kScoreHash);
    // A negative score can only be a hand edit with a recomputed hash.
    if (ScoreHash(gs.levelSelectCurrentScore) != gs.levelSelectCurrentScoreHash || gs.levelSelectCurrentScore < 0)
        gs.levelSelectCurrentScore = 0;
}

void LoadGuardedLives(GS& gs, PrefStore& prefs) {
    gs.levelSelectNumberOfLives = prefs.GetInt(keys::kLives);
    gs.levelSelectNumberOfLivesHash = prefs.GetString(keys::kLivesHash);
    // The lives must be stored together with the hash of the same number; otherwise they load as
    // 0.
    if (LivesHash(gs.levelSelectNumberOfLives) != gs.levelSelectNumberOfLivesHash)
        gs.levelSelectNumberOfLives = 0;
}

void LoadLocationCounts(GS& gs, PrefStore& prefs) {
    for (int n = 1; n <= kNumberOfLocations; ++n) {
        // Keys count locations from 1 and the arrays from 0. Locations 2 to 4 may stay at 0, which
        // means locked.
        gs.numberOfLevelsUnlocked[n - 1] = LoadClamped(prefs,
            keys::PerLocationKey(keys::kLevelsUnlockedPrefix, n), 0, kLevelsPerLocation);
        gs.numberOfLevelsCompleted[n - 1] = LoadClamped(prefs,
            keys::PerLocationKey(keys::kLevelsCompletedPrefix, n), 0, kLevelsPerLocation);
    }
    // Location 1 is never locked.
    if (gs.numberOfLevelsUnlocked[0] == 0) gs.numberOfLevelsUnlocked[0] = 1;
}

// Leaves the flush to its callers, the user data save and the score save, which both store the
// checkpoint.
void StoreCheckpoint(const GS& gs, PrefStore& prefs) {
    prefs.SetFloat(keys::kCheckpointX, gs.levelSelectCurrentCheckpointXPos);
    prefs.SetFloat(keys::kCheckpointY, gs.levelSelectCurrentCheckpointYPos);
}

bool IsLocation(int location) { return location >= 1 && location <= kNumberOfLocations; }

// A count raised to `to` and stored, when that is higher than both this
// game's count and what another game on the folder stored meanwhile (which
// this game takes): counts never fall. Inside a transaction.
void RaiseCount(PrefStore& prefs, const std::string& key, int& count, int to, int highest) {
    // With 3 here, 7 stored and 5 asked for, the count becomes 7 and nothing is written. With 7 in
    // both places and 8 asked for, 8 is stored.
    count = std::max(count, LoadClamped(prefs, key, 0, highest));
    if (to <= count) return;
    count = to;
    prefs.SetInt(key, count);
}

// True exactly once per installation: the first call stores the marker.
bool FirstTimeOnly(PrefStore& prefs, const char* key) {
    PrefStore::Transaction transaction(prefs);  // once even when two games ask
    if (prefs.GetInt(key) != 0) return false;
    // The marker is stored before the caller acts on the answer, so an interrupted first showing
    // is not offered again.
    prefs.SetInt(key, 1);
    prefs.Flush();
    return true;
}

}  // namespace

// Fills the fields without writing to the store, so a value held to its range here stays
// uncorrected on disk until a later save of that value.
void GlobalSettings::LoadLevelSelectUserData() {
    menuCurrentPanelNumber = LoadClamped(prefs_, keys::kMenuPanel, 0, racePanelNumber);
    reachedTourEnd = prefs_.GetInt(keys::kReachedTourEnd) != 0;
    LoadGuardedScore(*this, prefs_);
    LoadGuardedLives(*this, prefs_);
    numberOfRacesUnlocked = LoadClamped(prefs_, keys::kRacesUnlocked, 0, kLastRaceUnlock);
    // The first race is open from the start. A negative stored count ends up here too, since it
    // was raised to 0 just above.
    if (numberOfRacesUnlocked == 0) numberOfRacesUnlocked = 1;
    numberOfRacesCompleted = LoadClamped(prefs_, keys::kRacesCompleted, 0, kNumberOfRaces);
    levelSelectCurrentCheckpointXPos = prefs_.GetFloat(keys::kCheckpointX);
    levelSelectCurrentCheckpointYPos = prefs_.GetFloat(keys::kCheckpointY);
    // With INT_MAX as the upper limit, only negative counts are changed.
    levelSelectTokensCollectedTotal = LoadClamped(prefs_, keys::kTokensTotal, 0, INT_MAX);
    levelSelectTokensCollectedLevel = LoadClamped(prefs_, keys::kTokensLevel, 0, INT_MAX);
    soundVolume = std::clamp(prefs_.GetFloat(keys::kSoundVolume), 0.0f, 100.0f);  // percent
    timesPlayed = LoadClamped(prefs_, keys::kTimesPlayed, 0, INT_MAX);
    LoadLocationCounts(*this, prefs_);
    levelSelectLevelSlamCount = LoadClamped(prefs_, keys::kLevelSlamCount, 0, INT_MAX);
    for (const SavedSwitch& flag : kSavedSwitches) this->*flag.field = LoadFlag(prefs_, flag.key);
}

// Lives and their hash go out in one transaction, so that they match on the next load. The score
// and tokens are left to SaveLevelSelectScore.
void GlobalSettings::SaveLevelSelectUserData() {
    PrefStore::Transaction transaction(prefs_);
    levelSelectNumberOfLivesHash = LivesHash(levelSelectNumberOfLives);
    prefs_.SetInt(keys::kLives, levelSelectNumberOfLives);
    prefs_.SetString(keys::kLivesHash, levelSelectNumberOfLivesHash);
    StoreCheckpoint(*this, prefs_);
    for (const SavedSwitch& flag : kSavedSwitches) StoreFlag(prefs_, flag.key, this->*flag.field);
    prefs_.SetFloat(keys::kSoundVolume, soundVolume);
    prefs_.SetInt(keys::kTimesPlayed, timesPlayed);
    prefs_.Flush();
}

void GlobalSettings::SaveLevelSelectScore() {
    PrefStore::Transaction transaction(prefs_);
    prefs_.SetInt(keys::kTokensTotal, levelSelectTokensCollectedTotal);
    prefs_.SetInt(keys::kTokensLevel, levelSelectTokensCollectedLevel);
    StoreCheckpoint(*this, prefs_);
    // The hash covers the value as stored, so a score with a fraction
    // still loads back (it loads as its whole part).
    int saved = SavedScore(levelSelectCurrentScore);
    // A score of 1234.7 is stored as 1234 and hashed as 1234, while the field keeps its fraction.
    // At the int limit the float rounds to 2147483648, but loading rounds the same way, so the
    // hash still matches.
    levelSelectCurrentScoreHash = ScoreHash(static_cast<float>(saved));
    prefs_.SetInt(keys::kScore, saved);
    prefs_.SetString(keys::kScoreHash, levelSelectCurrentScoreHash);
    prefs_.Flush();
}

void GlobalSettings::SaveLevelSelectUserLives() {
    prefs_.SetInt(keys::kLives, levelSelectNumberOfLives);
    prefs_.Flush();
}

void GlobalSettings::AddLevelSelectSlamCount() {
    // Stored at once, without waiting for a full save.
    levelSelectLevelSlamCount = SaturatingAdd(levelSelectLevelSlamCount, 1);
    prefs_.SetInt(keys::kLevelSlamCount, levelSelectLevelSlamCount);
    prefs_.Flush();
}

void GlobalSettings::ResetLevelSelectLevelValues() {
    levelSelectLevelSlamCount = 0;
    prefs_.SetInt(keys::kLevelSlamCount, 0);
    prefs_.Flush();
}

// The fields must be cleared first, because the saves below write whatever the fields hold. Both
// saves are needed: one covers lives, the other score and tokens. Unlocked and completed counts
// stay.
void GlobalSettings::ResetLevelSelectGame() {
    levelSelectLastTokenCount = 0;
    levelSelectCurrentScore = 0;
    levelSelectTokensCollectedLevel = 0;
    levelSelectTokensCollectedTotal = 0;
    levelSelectCurrentCheckpointXPos = 0;
    levelSelectCurrentCheckpointYPos = 0;
    levelSelectNumberOfLives = initNumberOfLives;
    ResetLevelSelectLevelValues();
    SaveLevelSelectUserData();
    SaveLevelSelectScore();
}

// Changes memory only; the store keeps its old values until something saves.
void GlobalSettings::InitLevelSelectUserValues() {
    soundEnabled = true;
    soundVolume = 95;
    showControls = true;
    menuCurrentPanelNumber = 1;
    levelSelectLastTokenCount = 0;
    levelSelectCurrentLevelNumber = resetStartLevel;
    levelSelectCurrentLocationNumber = 1;
    levelSelectCurrentScore = 0;
    levelSelectTokensCollectedLevel = 0;
    levelSelectTokensCollectedTotal = 0;
    levelSelectCurrentCheckpointXPos = 0;
    levelSelectCurrentCheckpointYPos = 0;
    levelSelectNumberOfLives = initNumberOfLives;
    levelSelectAutoMode = true;
    numberOfLevelsUnlocked = {1, 0, 0, 0};
    numberOfLevelsCompleted = {0, 0, 0, 0};
    numberOfRacesUnlocked = 1;
    numberOfRacesCompleted = 0;
}

// Without a row for this switch the key would be null, and SaveSoundSettings would pass that to
// the store. This stops the build instead.
static_assert(SavedSwitchKey(&GlobalSettings::soundEnabled) != nullptr);

// Stores the on/off switch alone; the volume goes out with SaveLevelSelectUserData.
void GlobalSettings::SaveSoundSettings() {
    StoreFlag(prefs_, SavedSwitchKey(&GlobalSettings::soundEnabled), soundEnabled);
    prefs_.Flush();
}

void GlobalSettings::SaveTimesPlayed() {
    prefs_.SetInt(keys::kTimesPlayed, timesPlayed);
    prefs_.Flush();
}

void GlobalSettings::SaveMenuCurrentPanel(int panelNumber) {
    menuCurrentPanelNumber = panelNumber;
    prefs_.SetInt(keys::kMenuPanel, panelNumber);
    prefs_.Flush();
}

void GlobalSettings::SetReachedTourEnd() {
    reachedTourEnd = true;
    prefs_.SetInt(keys::kReachedTourEnd, 1);
    prefs_.Flush();
}

bool GlobalSettings::DisplayCreditsOnFinish() { return FirstTimeOnly(prefs_, keys::kShownCredits); }

bool GlobalSettings::DisplayRaceCreditsOnFinish() { return FirstTimeOnly(prefs_, keys::kShownRaceCredits); }

// Only looks at the markers, so asking does not use up either credits showing. One of the two is
// enough.
bool GlobalSettings::TourRidden() {
    return prefs_.GetInt(keys::kShownCredits) != 0 || prefs_.GetInt(keys::kShownRaceCredits) != 0;
}

void GlobalSettings::SaveNumberOfLevelsUnlocked(int locationForLevel, int levelToUnlock) {
    // A level past the last is dropped, not cut to the last one. The location test protects the
    // array index below.
    if (levelToUnlock > numberOfLevelsPerLocation || !IsLocation(locationForLevel)) return;
    PrefStore::Transaction transaction(prefs_);
    RaiseCount(prefs_, keys::PerLocationKey(keys::kLevelsUnlockedPrefix, locationForLevel),
               numberOfLevelsUnlocked[locationForLevel - 1], levelToUnlock, kLevelsPerLocation);
    prefs_.Flush();
}

// Finishing level 4 again when 12 is already recorded leaves 12 in place.
void GlobalSettings::SaveNumberOfLevelsCompleted(int locationForLevel, int levelCompleted) {
    if (!IsLocation(locationForLevel)) return;
    PrefStore::Transaction transaction(prefs_);
    RaiseCount(prefs_, keys::PerLocationKey(keys::kLevelsCompletedPrefix, locationForLevel),
               numberOfLevelsCompleted[locationForLevel - 1], levelCompleted, kLevelsPerLocation);
    prefs_.Flush();
}

void GlobalSettings::SaveNumberOfRacesUnlocked(int raceUnlocked) {
    // Skips the transaction when this game's own count is already as high. Past this test the
    // stored count still matters: with 5 here, 9 stored and 6 asked for, this game takes 9.
    if (raceUnlocked <= numberOfRacesUnlocked) return;
    PrefStore::Transaction transaction(prefs_);
    RaiseCount(prefs_, keys::kRacesUnlocked, numberOfRacesUnlocked, raceUnlocked, kLastRaceUnlock);
    prefs_.Flush();
}

void GlobalSettings::SaveNumberOfRacesCompleted(int raceCompleted) {
    if (raceCompleted <= numberOfRacesCompleted) return;
    PrefStore::Transaction transaction(prefs_);
    RaiseCount(prefs_, keys::kRacesCompleted, numberOfRacesCompleted, raceCompleted, kNumberOfRaces);
    prefs_.Flush();
}

}  // namespace tl
