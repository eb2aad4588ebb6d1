// The running displays the finish judges by: the score with its nine-step
// star, and the race clock in tenths, handed to the HUD.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "rider/skater_control.h"
#include "rules/finish_numbers.h"
#include "settings/game_session.h"
#include "settings/number_text.h"

namespace tl {

std::string NumberText(float value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return FormatInt(static_cast<int64_t>(value));
    return FormatFloat(value);
}

float RoundToFraction(float seconds, int accuracy) {
    return std::nearbyint(seconds * static_cast<float>(accuracy)) / static_cast<float>(accuracy);
}

std::string ClockText(float seconds) {
    std::string text = NumberText(seconds);
    if (seconds == std::trunc(seconds) && std::isfinite(seconds)) text += ".0";
    return text;
}

std::string RaceTimeText(float seconds) {
    if (!std::isfinite(seconds)) return "N/A";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(RoundToFraction(seconds, 1000)));
    return text;
}

std::string GapText(float seconds) {
    if (!std::isfinite(seconds)) return "";
    const float tenths = RoundToFraction(seconds, 10);
    if (tenths == 0) return "0.0";
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", static_cast<double>(tenths));
    return text;
}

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
    hud.ShowClock(timeElapsed);
    if (gameStarted && !finishedLevel) {
        displayTimeElapsed = RoundToFraction(timeElapsed, timerAccuracy);
        hud.ShowClock(displayTimeElapsed);
        timeElapsed += currentDelta;
    }
    RecordGhostStep();  // the recorder ticks with the clock
}

}  // namespace tl
