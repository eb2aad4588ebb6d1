// What comes after a finish: the unlocks and completion counts, and the
// level, location or race the next button starts (or the menu it returns
// to). Finishing level 5 opens the next location; level 15 goes back to
// the menu; the tour end is level 5 of the last location.
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

namespace {

using G = GlobalSettings;

constexpr int kLocationOpeningLevel = 5;  // finishing it opens the next location

int Completed(const GlobalSettings& gs, int location) {
    return gs.numberOfLevelsCompleted[static_cast<size_t>(location - 1)];
}

}  // namespace

void SkaterControl::MoveNextLevel() {
    if (Globals().raceMode) {
        if (wonRace) {
            const int race = levelNumberAtStart;
            Globals().SaveNumberOfRacesCompleted(race);
            Globals().levelSelectCurrentLevelNumber = race + 1;
            Globals().SaveNumberOfRacesUnlocked(Globals().levelSelectCurrentLevelNumber);
            if (race >= G::numberOfRaces) {
                nextBackToMenu = true;
                backToMenuPanel = G::racePanelNumber;
                showRaceCredits = true;
            }
        }
        Globals().SaveLevelSelectUserData();
        return;
    }
    const int level = levelNumberAtStart, location = locationNumberAtStart;
    Globals().SaveNumberOfLevelsCompleted(location, level);
    Globals().SaveNumberOfLevelsUnlocked(location, level + 1);
    if (level == G::numberOfLevelsPerLocation) {
        nextBackToMenu = true;
        backToMenuPanel = location < G::numberOfLocations ? location + 1 : G::numberOfLocations;
        Globals().SaveLevelSelectUserData();
        return;
    }
    if (level == kLocationOpeningLevel && location < G::numberOfLocations && Completed(Globals(), location + 1) < 5) {
        // The tour goes on in the next location, where it was left.
        Globals().levelSelectCurrentLevelNumber = Completed(Globals(), location + 1) + 1;
        Globals().levelSelectCurrentLocationNumber = location + 1;
        Globals().SaveNumberOfLevelsUnlocked(location + 1, 1);
        Globals().SaveLevelSelectUserData();
        return;
    }
    if (level == kLocationOpeningLevel && location == G::numberOfLocations && !Globals().reachedTourEnd) {
        Globals().SetReachedTourEnd();
        nextBackToMenu = true;
        for (int l = 1; l < G::numberOfLocations; ++l) {
            if (Completed(Globals(), l) < G::numberOfLevelsPerLocation) {
                backToMenuPanel = l;
                Globals().SaveLevelSelectUserData();
                return;
            }
        }
        if (Completed(Globals(), G::numberOfLocations) >= G::numberOfLevelsPerLocation) {
            Globals().SaveLevelSelectUserData();
            return;
        }
        backToMenuPanel = G::numberOfLocations;
    }
    Globals().levelSelectCurrentLevelNumber += 1;
    Globals().SaveLevelSelectUserData();
}

}  // namespace tl
