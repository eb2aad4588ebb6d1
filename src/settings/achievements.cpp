// The level flags per level, their totals, and the game-services
// achievements: which conditions report which entry, and in what order.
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

constexpr int kFlagBits[] = {GS::ACHIEVE_TYPE_SCORE, GS::ACHIEVE_TYPE_LIVES, GS::ACHIEVE_TYPE_TOKENS};
constexpr int kFlagsPerLocation = kLevelsPerLocation * GS::numberOfIngameAchievements;  // 45
constexpr int kTrainingWheelsLevels = 5;  // completed in every location

bool IsLocation(int location) { return location >= 1 && location <= kNumberOfLocations; }

bool IsLocationPerfect(int location) {
    return GS::GetTotalAchievementsPercentageForLocation(location) == 100;
}

bool EveryLocation(bool (*test)(int location)) {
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
constexpr LocationAchievements kLocationAchievements[] = {
    {4, GS::GC_ACHIEVE_PERFECT_HELL, GS::GC_ACHIEVE_FINISH_HELL},
    {3, GS::GC_ACHIEVE_PERFECT_OILING, GS::GC_ACHIEVE_FINISH_OILING},
    {2, GS::GC_ACHIEVE_PERFECT_MIAMI, GS::GC_ACHIEVE_FINISH_MIAMI},
    {1, GS::GC_ACHIEVE_PERFECT_FOREST, GS::GC_ACHIEVE_FINISH_FOREST},
};

void ReportIfNew(int achievementID, bool conditionMet) {
    if (conditionMet && GS::gcAchievements[achievementID] == 0) GS::AddGCAchievement(achievementID);
}

void SynchRaceAchievements() {
    ReportIfNew(GS::GC_ACHIEVE_PERFECT_RACE, GS::totalFlags == GS::numberOfRaces * 3);
    ReportIfNew(GS::GC_ACHIEVE_FINISH_RACE, GS::IsRacesFinished());
}

// Perfect ones first, all locations before each single one, then the
// finished ones in the same order, then the early one.
void SynchLevelAchievements() {
    ReportIfNew(GS::GC_ACHIEVE_PERFECT_ALL, EveryLocation(IsLocationPerfect));
    for (const LocationAchievements& a : kLocationAchievements)
        ReportIfNew(a.perfect, IsLocationPerfect(a.location));
    ReportIfNew(GS::GC_ACHIEVE_FINISH_ALL, EveryLocation(GS::IsLocationFinished));
    for (const LocationAchievements& a : kLocationAchievements)
        ReportIfNew(a.finish, GS::IsLocationFinished(a.location));
    ReportIfNew(GS::GC_ACHIEVE_TRAINING_WHEELS, EveryLocation([](int n) {
                    return GS::numberOfLevelsCompleted[n - 1] >= kTrainingWheelsLevels;
                }));
}

}  // namespace

bool GlobalSettings::HasAchievement(int locationNumber, int levelNumber, int achievementType) {
    if (levelNumber > numberOfLevelsPerLocation || levelNumber < 1 || !IsLocation(locationNumber))
        return false;
    int entry = achievementValues[locationNumber - 1][levelNumber - 1];
    return (entry & achievementType) == achievementType;
}

void GlobalSettings::AddLevelAchievement(int locationNumber, int levelNumber, int achievementType) {
    if (!IsLocation(locationNumber) || levelNumber < 1 || levelNumber > numberOfLevelsPerLocation)
        return;
    if (HasAchievement(locationNumber, levelNumber, achievementType)) return;
    achievementValues[locationNumber - 1][levelNumber - 1] |= achievementType;
}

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
    return static_cast<int>(share * 100);
}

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

void GlobalSettings::SynchAchievements() {
    GameServices& account = GameServicesAccount::Get();
    if (!account.IsSignedIn()) return;
    account.ReportScore(std::string(SaveConfig::totalScoreLeaderboardId), GetTotalScore());
    if (raceMode) SynchRaceAchievements();
    else SynchLevelAchievements();
    SaveGCAchievements();
}

void GlobalSettings::AddGCAchievement(int achievementID) {
    if (achievementID < 0 || achievementID >= kNumberOfGCAchievements) return;
    std::string id(SaveConfig::achievementIds[achievementID]);
    GameServicesAccount::Get().ReportAchievement(id, 100.0, [achievementID](bool success) {
        if (success) gcAchievements[achievementID] = 1;
    });
}

void GlobalSettings::SaveGCAchievements() {
    PrefStore::SetString(pref_keys::kGCAchievements, JoinInts(gcAchievements));
    PrefStore::Flush();
}

void GlobalSettings::LoadGCAchievements() {
    DecodeGCAchievements(PrefStore::GetString(pref_keys::kGCAchievements), gcAchievements);
}

}  // namespace tl
