// Which HUD parts a run shows: the race clock instead of lives, tokens and
// the progress star, and the control graphics by the control mode and the
// show-controls setting (the touch areas work whether drawn or not).
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

// Runs once the saved settings are loaded, since they choose the controls.
void SkaterControl::SetUpHudVisibility() {
    if (Globals().raceMode) {
        for (SceneNode* part : {GUI_lives3DText, GUI_tokens3DText, GUI_skullTransform, GUI_tokenTransform})
            HideGUIPart(part);
        for (SceneNode* star : ScoreStars()) HideGUIPart(star);
        ShowGUIPart(GUI_hourglassTransform);
        (Globals().showGhostGap ? ShowGUIPart : HideGUIPart)(GUI_ghostGap3DText);
    } else {
        HideGUIPart(GUI_ghostGap3DText);
        HideGUIPart(GUI_hourglassTransform);  // none outside races; ignored
    }

    Controls().ShowTouchControls(Globals().showControls);
    HideGUIPart(loadingIcon);

    UpdateCurrentScore();
    UpdateTimer();
    RefreshLives();
}

}  // namespace tl
