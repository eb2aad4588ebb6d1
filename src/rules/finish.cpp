// Reaching the finish: the two-frame hand-over and the finish pose.
#include <cstdlib>

#include "level/level_setup.h"
#include "rider/skater_control.h"
#include "settings/global_settings.h"

namespace tl {

bool SkaterControl::CheckReachedFinish() {
    Vec2 cell = GetCurrentTileIndex(POINT_MID);
    for (Vec2 f : levelSetupScript->finishPoints)
        if (cell.x > f.x && std::abs(cell.y - f.y) < 4) return true;
    return false;
}

// The first call only marks the finish, so the frame that found it runs to
// its end; the next frame calls again before anything else.
void SkaterControl::OnReachedFinish() {
    if (finishNextFrame) return;  // already handed over to the next frame
    if (!lastFrameBeforeFinish) {
        lastFrameBeforeFinish = true;
        finishNextFrame = true;
        return;
    }
    finishedLevel = true;
    StopAllSounds();
    PlaySound(soundOllieHit);
    boosting = false;
    currentGameState = GAME_STATE_LEVEL_FINISHED;
    TrickFinished();
    DoTrick(TRICK_VICTORY);
}

void SkaterControl::UpdateFinish() {
    if (currentFrame < static_cast<int>(victoryFrames.size())) {
        UpdateSkaterFrames();
        return;
    }
    finishTimer += currentDelta;
    if (finishTimer > finishDelay) {
        finishTimer = 0;
        ShowEndgameMenu(GlobalSettings::raceMode ? MENU_RACE_WON : MENU_LEVEL_COMPLETE);
    }
}

}  // namespace tl
