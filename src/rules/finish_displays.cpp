// The running displays the finish judges by: the score label with its
// nine-step star, and the race clock in tenths.
#include <array>
#include <cmath>
#include <string>

#include "rider/skater_control.h"
#include "rules/finish_numbers.h"
#include "settings/game_session.h"

namespace tl {

namespace {

// Star k (0-based) for k/8 <= fraction < (k+1)/8; the ninth from 1 up.
size_t StarFor(float fraction) {
    if (!(fraction >= 0)) return 0;
    if (fraction >= 1) return 8;
    return static_cast<size_t>(std::floor(fraction * 8));
}

}  // namespace

void SkaterControl::UpdateCurrentScore() {
    if (Globals().raceMode) return;
    const float score = Globals().levelSelectCurrentScore;
    if (scoreTextMesh) scoreTextMesh->text = NumberText(score);
    std::array<SceneNode*, 9> stars = ScoreStars();
    for (size_t k = 0; k < stars.size(); ++k) {
        if (!stars[k] && inGameGuiParent)
            stars[k] = inGameGuiParent->FindInDescendants("GUI_star" + std::to_string(k + 1));
        HideGUIPart(stars[k]);
    }
    using G = GlobalSettings;
    // Before the first frame the run's level is still the selection's.
    const int location = locationNumberAtStart > 0 ? locationNumberAtStart : Globals().levelSelectCurrentLocationNumber;
    const int level = levelNumberAtStart > 0 ? levelNumberAtStart : Globals().levelSelectCurrentLevelNumber;
    if (location < 1 || location > G::numberOfLocations || level < 1 || level > G::numberOfLevelsPerLocation) return;
    const float target = static_cast<float>(
        G::levelScoresToBeat[static_cast<size_t>(location - 1)][static_cast<size_t>(level - 1)]);
    ShowGUIPart(stars[StarFor(score / target)]);
}

void SkaterControl::UpdateTimer() {
    if (!Globals().raceMode) {
        RecordGhostStep();
        return;
    }
    // Before the start the clock reads "0.0" too, not a bare "0".
    if (scoreTextMesh) scoreTextMesh->text = ClockText(finish.timeElapsed);
    if (finish.UpdateTimer(gameStarted, currentDelta) && scoreTextMesh)
        scoreTextMesh->text = ClockText(finish.displayTimeElapsed);
    RecordGhostStep();  // the recorder ticks with the clock
}

}  // namespace tl
