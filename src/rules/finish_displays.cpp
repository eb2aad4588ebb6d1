// The running displays the finish judges by: the score with its nine-step
// star, and the race clock in tenths, handed to the HUD.
#include <array>
#include <cmath>
#include <string>

#include "rider/skater_control.h"
#include "rules/finish_numbers.h"
#include "settings/game_session.h"

namespace tl {

void SkaterControl::UpdateCurrentScore() {
    if (Globals().raceMode) return;
    using G = GlobalSettings;
    // Before the first frame the run's level is still the selection's.
    const int location = locationNumberAtStart > 0 ? locationNumberAtStart : Globals().levelSelectCurrentLocationNumber;
    const int level = levelNumberAtStart > 0 ? levelNumberAtStart : Globals().levelSelectCurrentLevelNumber;
    const bool known =
        location >= 1 && location <= G::numberOfLocations && level >= 1 && level <= G::numberOfLevelsPerLocation;
    const float target = known ? static_cast<float>(G::levelScoresToBeat[static_cast<size_t>(location - 1)]
                                                                         [static_cast<size_t>(level - 1)])
                               : 0;
    hud.ShowScore(Globals().levelSelectCurrentScore, known ? &target : nullptr);
}

void SkaterControl::UpdateTimer() {
    if (!Globals().raceMode) {
        RecordGhostStep();
        return;
    }
    // Before the start the clock reads "0.0" too, not a bare "0".
    hud.ShowClock(finish.timeElapsed);
    if (finish.UpdateTimer(gameStarted, currentDelta)) hud.ShowClock(finish.displayTimeElapsed);
    RecordGhostStep();  // the recorder ticks with the clock
}

}  // namespace tl
