// What comes after a finish: the unlocks and completion counts, and the
// level, location or race the next button starts (or the menu it returns
// to). Finishing level 5 opens the next location; level 15 goes back to
// the menu; the tour end is level 5 of the last location.
#include "rider/skater_control.h"
#include "settings/global_settings.h"

namespace tl {

namespace {

using G = GlobalSettings;

constexpr int kLocationOpeningLevel = 5;  // finishing it opens the next location

int Completed(int location) { return G::numberOfLevelsCompleted[static_cast<size_t>(location - 1)]; }

}  // namespace

void SkaterControl::MoveNextLevel() {
    if (G::raceMode) {
        if (wonRace) {
            const int race = levelNumberAtStart;
            G::SaveNumberOfRacesCompleted(race);
            G::levelSelectCurrentLevelNumber = race + 1;
            G::SaveNumberOfRacesUnlocked(G::levelSelectCurrentLevelNumber);
            if (race >= G::numberOfRaces) {
                nextBackToMenu = true;
                backToMenuPanel = G::racePanelNumber;
                showRaceCredits = true;
            }
        }
        G::SaveLevelSelectUserData();
        return;
    }
    const int level = levelNumberAtStart, location = locationNumberAtStart;
    G::SaveNumberOfLevelsCompleted(location, level);
    G::SaveNumberOfLevelsUnlocked(location, level + 1);
    if (level == G::numberOfLevelsPerLocation) {
        nextBackToMenu = true;
        backToMenuPanel = location < G::numberOfLocations ? location + 1 : G::numberOfLocations;
        G::SaveLevelSelectUserData();
        return;
    }
    if (level == kLocationOpeningLevel && location < G::numberOfLocations && Completed(location + 1) < 5) {
        // The tour goes on in the next location, where it was left.
        G::levelSelectCurrentLevelNumber = Completed(location + 1) + 1;
        G::levelSelectCurrentLocationNumber = location + 1;
        G::SaveNumberOfLevelsUnlocked(location + 1, 1);
        G::SaveLevelSelectUserData();
        return;
    }
    if (level == kLocationOpeningLevel && location == G::numberOfLocations && !G::reachedTourEnd) {
        G::SetReachedTourEnd();
        nextBackToMenu = true;
        for (int l = 1; l < G::numberOfLocations; ++l) {
            if (Completed(l) < G::numberOfLevelsPerLocation) {
                backToMenuPanel = l;
                G::SaveLevelSelectUserData();
                return;
            }
        }
        if (Completed(G::numberOfLocations) >= G::numberOfLevelsPerLocation) {
            G::SaveLevelSelectUserData();
            return;
        }
        backToMenuPanel = G::numberOfLocations;
    }
    G::levelSelectCurrentLevelNumber += 1;
    G::SaveLevelSelectUserData();
}

}  // namespace tl
