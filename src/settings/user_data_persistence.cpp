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

constexpr int kLastRaceUnlock = kNumberOfRaces + 1;  // 31: every race open

bool LoadFlag(const char* key) { return PrefStore::GetInt(key) == 1; }
void StoreFlag(const char* key, bool value) { PrefStore::SetInt(key, value ? 1 : 0); }
int LoadClamped(const std::string& key, int low, int high) {
    return std::clamp(PrefStore::GetInt(key), low, high);
}

// The score as saved: cut toward zero and held to the int range.
int SavedScore(float score) {
    if (!std::isfinite(score)) return 0;
    return static_cast<int>(std::clamp<double>(std::trunc(score), INT_MIN, INT_MAX));
}

std::string ScoreHash(float score) { return GS::GuardHash(FormatFloat(score)); }
std::string LivesHash(int lives) { return GS::GuardHash(FormatInt(lives)); }

void LoadGuardedScore() {
    GS::levelSelectCurrentScore = static_cast<float>(PrefStore::GetInt(keys::kScore));
    GS::levelSelectCurrentScoreHash = PrefStore::GetString(keys::kScoreHash);
    // A negative score can only be a hand edit with a recomputed hash.
    if (ScoreHash(GS::levelSelectCurrentScore) != GS::levelSelectCurrentScoreHash || GS::levelSelectCurrentScore < 0)
        GS::levelSelectCurrentScore = 0;
}

void LoadGuardedLives() {
    GS::levelSelectNumberOfLives = PrefStore::GetInt(keys::kLives);
    GS::levelSelectNumberOfLivesHash = PrefStore::GetString(keys::kLivesHash);
    if (LivesHash(GS::levelSelectNumberOfLives) != GS::levelSelectNumberOfLivesHash)
        GS::levelSelectNumberOfLives = 0;
}

void LoadLocationCounts() {
    for (int n = 1; n <= kNumberOfLocations; ++n) {
        GS::numberOfLevelsUnlocked[n - 1] = LoadClamped(
            keys::PerLocationKey(keys::kLevelsUnlockedPrefix, n), 0, kLevelsPerLocation);
        GS::numberOfLevelsCompleted[n - 1] = LoadClamped(
            keys::PerLocationKey(keys::kLevelsCompletedPrefix, n), 0, kLevelsPerLocation);
    }
    // Location 1 is never locked.
    if (GS::numberOfLevelsUnlocked[0] == 0) GS::numberOfLevelsUnlocked[0] = 1;
}

void StoreCheckpoint() {
    PrefStore::SetFloat(keys::kCheckpointX, GS::levelSelectCurrentCheckpointXPos);
    PrefStore::SetFloat(keys::kCheckpointY, GS::levelSelectCurrentCheckpointYPos);
}

bool IsLocation(int location) { return location >= 1 && location <= kNumberOfLocations; }

// True exactly once per installation: the first call stores the marker.
bool FirstTimeOnly(const char* key) {
    if (PrefStore::GetInt(key) != 0) return false;
    PrefStore::SetInt(key, 1);
    PrefStore::Flush();
    return true;
}

}  // namespace

void GlobalSettings::LoadLevelSelectUserData() {
    menuCurrentPanelNumber = LoadClamped(keys::kMenuPanel, 0, racePanelNumber);
    reachedTourEnd = PrefStore::GetInt(keys::kReachedTourEnd) != 0;
    LoadGuardedScore();
    LoadGuardedLives();
    numberOfRacesUnlocked = LoadClamped(keys::kRacesUnlocked, 0, kLastRaceUnlock);
    if (numberOfRacesUnlocked == 0) numberOfRacesUnlocked = 1;
    numberOfRacesCompleted = LoadClamped(keys::kRacesCompleted, 0, kNumberOfRaces);
    levelSelectCurrentCheckpointXPos = PrefStore::GetFloat(keys::kCheckpointX);
    levelSelectCurrentCheckpointYPos = PrefStore::GetFloat(keys::kCheckpointY);
    levelSelectTokensCollectedTotal = LoadClamped(keys::kTokensTotal, 0, INT_MAX);
    levelSelectTokensCollectedLevel = LoadClamped(keys::kTokensLevel, 0, INT_MAX);
    soundVolume = std::clamp(PrefStore::GetFloat(keys::kSoundVolume), 0.0f, 100.0f);  // percent
    timesPlayed = LoadClamped(keys::kTimesPlayed, 0, INT_MAX);
    LoadLocationCounts();
    levelSelectLevelStartScore = LoadClamped(keys::kLevelStartScore, 0, INT_MAX);
    levelSelectLevelSlamCount = LoadClamped(keys::kLevelSlamCount, 0, INT_MAX);
    levelSelectAutoMode = LoadFlag(keys::kAutoMode);
    showControls = LoadFlag(keys::kShowControls);
    soundEnabled = LoadFlag(keys::kSoundEnabled);
    useSkater = LoadFlag(keys::kUseSkater);
}

void GlobalSettings::SaveLevelSelectUserData() {
    levelSelectNumberOfLivesHash = LivesHash(levelSelectNumberOfLives);
    PrefStore::SetInt(keys::kLives, levelSelectNumberOfLives);
    PrefStore::SetString(keys::kLivesHash, levelSelectNumberOfLivesHash);
    StoreCheckpoint();
    StoreFlag(keys::kAutoMode, levelSelectAutoMode);
    StoreFlag(keys::kShowControls, showControls);
    StoreFlag(keys::kSoundEnabled, soundEnabled);
    PrefStore::SetFloat(keys::kSoundVolume, soundVolume);
    PrefStore::SetInt(keys::kTimesPlayed, timesPlayed);
    StoreFlag(keys::kUseSkater, useSkater);
    PrefStore::Flush();
}

void GlobalSettings::SaveLevelSelectScore() {
    PrefStore::SetInt(keys::kTokensTotal, levelSelectTokensCollectedTotal);
    PrefStore::SetInt(keys::kTokensLevel, levelSelectTokensCollectedLevel);
    StoreCheckpoint();
    // The hash covers the value as stored, so a score with a fraction
    // still loads back (it loads as its whole part).
    int saved = SavedScore(levelSelectCurrentScore);
    levelSelectCurrentScoreHash = ScoreHash(static_cast<float>(saved));
    PrefStore::SetInt(keys::kScore, saved);
    PrefStore::SetString(keys::kScoreHash, levelSelectCurrentScoreHash);
    PrefStore::Flush();
}

void GlobalSettings::SaveLevelSelectUserLives() {
    PrefStore::SetInt(keys::kLives, levelSelectNumberOfLives);
    PrefStore::Flush();
}

void GlobalSettings::AddLevelSelectSlamCount() {
    levelSelectLevelSlamCount = SaturatingAdd(levelSelectLevelSlamCount, 1);
    PrefStore::SetInt(keys::kLevelSlamCount, levelSelectLevelSlamCount);
    PrefStore::Flush();
}

void GlobalSettings::ResetLevelSelectLevelValues() {
    levelSelectLevelStartScore = 0;
    levelSelectLevelSlamCount = 0;
    PrefStore::SetInt(keys::kLevelStartScore, 0);
    PrefStore::SetInt(keys::kLevelSlamCount, 0);
    PrefStore::Flush();
}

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

void GlobalSettings::SaveSoundSettings() {
    StoreFlag(keys::kSoundEnabled, soundEnabled);
    PrefStore::Flush();
}

void GlobalSettings::SaveTimesPlayed() {
    PrefStore::SetInt(keys::kTimesPlayed, timesPlayed);
    PrefStore::Flush();
}

void GlobalSettings::SaveMenuCurrentPanel(int panelNumber) {
    menuCurrentPanelNumber = panelNumber;
    PrefStore::SetInt(keys::kMenuPanel, panelNumber);
    PrefStore::Flush();
}

void GlobalSettings::SetReachedTourEnd() {
    reachedTourEnd = true;
    PrefStore::SetInt(keys::kReachedTourEnd, 1);
    PrefStore::Flush();
}

bool GlobalSettings::DisplayCreditsOnFinish() { return FirstTimeOnly(keys::kShownCredits); }

bool GlobalSettings::DisplayRaceCreditsOnFinish() { return FirstTimeOnly(keys::kShownRaceCredits); }

void GlobalSettings::SaveNumberOfLevelsUnlocked(int locationForLevel, int levelToUnlock) {
    if (levelToUnlock > numberOfLevelsPerLocation || !IsLocation(locationForLevel)) return;
    int& count = numberOfLevelsUnlocked[locationForLevel - 1];
    if (levelToUnlock > count) {
        count = levelToUnlock;
        PrefStore::SetInt(keys::PerLocationKey(keys::kLevelsUnlockedPrefix, locationForLevel), count);
    }
    PrefStore::Flush();
}

void GlobalSettings::SaveNumberOfLevelsCompleted(int locationForLevel, int levelCompleted) {
    if (!IsLocation(locationForLevel)) return;
    int& count = numberOfLevelsCompleted[locationForLevel - 1];
    if (levelCompleted > count) {
        count = levelCompleted;
        PrefStore::SetInt(keys::PerLocationKey(keys::kLevelsCompletedPrefix, locationForLevel), count);
    }
    PrefStore::Flush();
}

void GlobalSettings::SaveNumberOfRacesUnlocked(int raceUnlocked) {
    if (raceUnlocked <= numberOfRacesUnlocked) return;
    numberOfRacesUnlocked = raceUnlocked;
    PrefStore::SetInt(keys::kRacesUnlocked, raceUnlocked);
    PrefStore::Flush();
}

void GlobalSettings::SaveNumberOfRacesCompleted(int raceCompleted) {
    if (raceCompleted <= numberOfRacesCompleted) return;
    numberOfRacesCompleted = raceCompleted;
    PrefStore::SetInt(keys::kRacesCompleted, raceCompleted);
    PrefStore::Flush();
}

}  // namespace tl
