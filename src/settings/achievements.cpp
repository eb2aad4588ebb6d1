// The level flags per level, their totals, and the game-services
// achievements: which conditions report which entry, and in what order.
#include <algorithm>
#include <array>
#include <string>

#include "settings/game_services_account.h"
#include "settings/global_settings.h"
#include "settings/list_text.h"
#include "settings/pref_keys.h"
#include "settings/pref_store.h"
#include "settings/progress_lists.h"
#include "settings/save_config.h"

namespace tl {

using GS = GlobalSettings;

namespace {

// An entry of achievementValues is a set of these bits, one per flag earned on that level.
constexpr int kFlagBits[] = {GS::ACHIEVE_TYPE_SCORE, GS::ACHIEVE_TYPE_LIVES, GS::ACHIEVE_TYPE_TOKENS};
// The most flags one location can give, and so the divisor of its percentage.
constexpr int kFlagsPerLocation = kLevelsPerLocation * GS::numberOfIngameAchievements;  // 45
constexpr int kTrainingWheelsLevels = 5;  // completed in every location

bool IsLocation(int location) { return location >= 1 && location <= kNumberOfLocations; }

// The percentage is cut to a whole number, so 100 is reached only with all 45 flags; 44 give 97.
bool IsLocationPerfect(GS& gs, int location) {
    return gs.GetTotalAchievementsPercentageForLocation(location) == 100;
}

template <class Test>
bool EveryLocation(Test test) {
    for (int n = 1; n <= kNumberOfLocations; ++n)
        if (!test(n)) return false;
    return true;
}

// Per location: its perfect and finish entries.
struct LocationAchievements {
    int location;
    int perfect;
    int finish;
};
// The order of the rows is the order of reporting, from location 4 down to 1.
constexpr LocationAchievements kLocationAchievements[] = {
    {4, GS::GC_ACHIEVE_PERFECT_HELL, GS::GC_ACHIEVE_FINISH_HELL},
    {3, GS::GC_ACHIEVE_PERFECT_OILING, GS::GC_ACHIEVE_FINISH_OILING},
    {2, GS::GC_ACHIEVE_PERFECT_MIAMI, GS::GC_ACHIEVE_FINISH_MIAMI},
    {1, GS::GC_ACHIEVE_PERFECT_FOREST, GS::GC_ACHIEVE_FINISH_FOREST},
};

// The entry stays 0 until the service confirms it, so a report that failed is sent again at the
// next synch. The ID must be a valid index, as it is used here before AddGCAchievement checks it.
void ReportIfNew(GS& gs, int achievementID, bool conditionMet) {
    if (conditionMet && gs.gcAchievements[achievementID] == 0) gs.AddGCAchievement(achievementID);
}

void SynchRaceAchievements(GS& gs) {
    // Three flags for each race make a perfect result.
    ReportIfNew(gs, GS::GC_ACHIEVE_PERFECT_RACE, gs.totalFlags == GS::numberOfRaces * 3);
    ReportIfNew(gs, GS::GC_ACHIEVE_FINISH_RACE, gs.IsRacesFinished());
}

// Perfect ones first, all locations before each single one, then the
// finished ones in the same order, then the early one.
void SynchLevelAchievements(GS& gs) {
    auto perfect = [&gs](int n) { return IsLocationPerfect(gs, n); };
    auto finished = [&gs](int n) { return gs.IsLocationFinished(n); };
    ReportIfNew(gs, GS::GC_ACHIEVE_PERFECT_ALL, EveryLocation(perfect));
    for (const LocationAchievements& a : kLocationAchievements)
        ReportIfNew(gs, a.perfect, perfect(a.location));
    ReportIfNew(gs, GS::GC_ACHIEVE_FINISH_ALL, EveryLocation(finished));
    for (const LocationAchievements& a : kLocationAchievements)
        ReportIfNew(gs, a.finish, finished(a.location));
    // Looks at the count of completed levels, not at flags: five in each of the locations are
    // enough, and one location with four holds it back.
    ReportIfNew(gs, GS::GC_ACHIEVE_TRAINING_WHEELS, EveryLocation([&gs](int n) {
                    return gs.numberOfLevelsCompleted[n - 1] >= kTrainingWheelsLevels;
                }));
}

}  // namespace

// Location and level count from 1 and are checked before they index the table; anything outside
// gives false. When several bits are passed together, all of them must be set.
bool GlobalSettings::HasAchievement(int locationNumber, int levelNumber, int achievementType) {
    if (levelNumber > numberOfLevelsPerLocation || levelNumber < 1 || !IsLocation(locationNumber))
        return false;
    int entry = achievementValues[locationNumber - 1][levelNumber - 1];
    return (entry & achievementType) == achievementType;
}

// Adds the bits to those already earned, so flags are never lost here. Only the table in memory
// changes; saving is up to the caller.
void GlobalSettings::AddLevelAchievement(int locationNumber, int levelNumber, int achievementType) {
    if (!IsLocation(locationNumber) || levelNumber < 1 || levelNumber > numberOfLevelsPerLocation)
        return;
    if (HasAchievement(locationNumber, levelNumber, achievementType)) return;
    achievementValues[locationNumber - 1][levelNumber - 1] |= achievementType;
}

// Counts bits, not levels: a level with two flags adds 2. An unknown location gives 0.
int GlobalSettings::GetTotalNumberOfAchievementsForLocation(int locationNumber) {
    if (!IsLocation(locationNumber)) return 0;
    int total = 0;
    for (int entry : achievementValues[locationNumber - 1])
        for (int bit : kFlagBits)
            if (entry & bit) ++total;
    return total;
}

int GlobalSettings::GetTotalAchievementsPercentageForLocation(int locationNumber) {
    float share = static_cast<float>(GetTotalNumberOfAchievementsForLocation(locationNumber)) /
                  static_cast<float>(kFlagsPerLocation);
    // The cast drops the fraction instead of rounding, so 44 of 45 flags, or 97.8, gives 97 and
    // cannot pass for perfect.
    return static_cast<int>(share * 100);
}

// Both the levels of a row and the rows themselves are added through SaturatedSum instead of a
// plain +, as signed overflow is undefined in C++.
int GlobalSettings::GetTotalScore() {
    int total = 0;
    for (int n = 1; n <= kNumberOfLocations; ++n) {
        int rowTotal = SaturatedSum(levelScores[n - 1]);
        total = SaturatedSum(std::array<int, 2>{total, rowTotal});
    }
    return total;
}

bool GlobalSettings::IsLocationFinished(int locationNumber) {
    return IsLocation(locationNumber) &&
           numberOfLevelsCompleted[locationNumber - 1] == numberOfLevelsPerLocation;
}

bool GlobalSettings::IsRacesFinished() { return numberOfRacesCompleted == numberOfRaces; }

// Does nothing at all while signed out, not even the save. The total score goes out in either
// mode, but only the current mode's achievements are checked, so the others wait for a synch in
// their own mode.
void GlobalSettings::SynchAchievements() {
    GameServices& account = account_.Get();
    if (!account.IsSignedIn()) return;
    account.ReportScore(std::string(SaveConfig::totalScoreLeaderboardId), GetTotalScore());
    if (raceMode) SynchRaceAchievements(*this);
    else SynchLevelAchievements(*this);
    // Stores the confirmations received so far. One that arrives after this stays in memory until
    // the next save.
    SaveGCAchievements();
}

// Sends the entry as fully complete and marks it only when the service reports success. The
// callback holds a plain this, so the settings object must still exist when the answer comes.
void GlobalSettings::AddGCAchievement(int achievementID) {
    if (achievementID < 0 || achievementID >= kNumberOfGCAchievements) return;
    std::string id(SaveConfig::achievementIds[achievementID]);
    account_.Get().ReportAchievement(id, 100.0, [this, achievementID](bool success) {
        if (success) gcAchievements[achievementID] = 1;
    });
}

void GlobalSettings::SaveGCAchievements() {
    // An achievement another game on the folder confirmed stays confirmed.
    PrefStore::Transaction transaction(prefs_);
    // Starts at zero, so entries that decoding leaves alone count as unconfirmed.
    std::array<int, kNumberOfGCAchievements> stored{};
    DecodeGCAchievements(prefs_.GetString(pref_keys::kGCAchievements), stored);
    // Takes the larger value of each pair: 1, 0 in memory and 0, 1 in the store become 1, 1 in
    // both.
    for (size_t i = 0; i < stored.size(); ++i) gcAchievements[i] = std::max(gcAchievements[i], stored[i]);
    prefs_.SetString(pref_keys::kGCAchievements, JoinInts(gcAchievements));
    prefs_.Flush();
}

// Decodes straight into the live array, without the merge that saving does, so it belongs before
// new confirmations are collected.
void GlobalSettings::LoadGCAchievements() {
    DecodeGCAchievements(prefs_.GetString(pref_keys::kGCAchievements), gcAchievements);
}

}  // namespace tl
