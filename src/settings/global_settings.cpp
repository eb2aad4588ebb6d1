#include "settings/global_settings.h"


namespace tl {

namespace {

// Names shown for locations 1..4.
constexpr std::array<const char*, kNumberOfLocations> kLocationNames = {
    "FOREST HUMP", "MIAMI SLICE", "OILING POINT", "HELL HOLE"};

// Races are grouped by scenery: up to and including lastRace, use location.
struct RaceLocationBand {
    int lastRace;
    int location;
};
constexpr std::array<RaceLocationBand, 7> kRaceLocationBands = {{
    {4, 1}, {8, 2}, {12, 3}, {16, 4}, {19, 1}, {22, 2}, {26, 3},
}};
constexpr int kLastRaceBandLocation = 4;  // race 27 and beyond

bool IsLevelInRange(int locationNum, int levelNum) {
    return locationNum >= 1 && locationNum <= kNumberOfLocations && levelNum >= 1 &&
           levelNum <= kLevelsPerLocation;
}

}  // namespace

GlobalSettings::GlobalSettings(PrefStore& prefs, GameServicesAccount& account, const ScreenSize& screen)
    : prefs_(prefs), account_(account), screen_(screen) {}

std::string GlobalSettings::GetLocationText() {
    int location = levelSelectCurrentLocationNumber;
    if (location < 1 || location > kNumberOfLocations) return "NOT_SET";
    return kLocationNames[location - 1];
}

int GlobalSettings::GetRaceLocation(int levelNumber) {
    for (const RaceLocationBand& band : kRaceLocationBands) {
        if (levelNumber <= band.lastRace) return band.location;
    }
    return kLastRaceBandLocation;
}

// Range-checked so a bad location or level from a save or a menu cannot
// read or write outside the table.
int GlobalSettings::GetHighScoreForLocationAndLevel(int locationNum, int levelNum) {
    if (!IsLevelInRange(locationNum, levelNum)) return 0;
    return levelScores[locationNum - 1][levelNum - 1];
}

void GlobalSettings::SetHighScoreForLocationAndLevel(int locationNum, int levelNum, int scoreVal) {
    if (!IsLevelInRange(locationNum, levelNum)) return;
    levelScores[locationNum - 1][levelNum - 1] = scoreVal;
}

}  // namespace tl
