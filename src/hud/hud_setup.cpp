// Which HUD parts a run shows: the race clock instead of lives, tokens and
// the progress star, and the control graphics by the control mode and the
// show-controls setting (the touch areas work whether drawn or not).
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

// Runs once the saved settings are loaded, since they choose the controls.
void SkaterControl::SetUpHudVisibility() {
    hud.ShowRaceParts(Globals().raceMode, Globals().showGhostGap);

    Controls().ShowTouchControls(Globals().showControls);
    HideGUIPart(loadingIcon);

    UpdateCurrentScore();
    UpdateTimer();
    RefreshLives();
}

}  // namespace tl
