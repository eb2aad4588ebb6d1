// Keys and the gamepad. The input layer turns them into actions, and each
// action rides through the touch operation it stands for: a push touch, a
// tap or a swipe in the trick area, the pause button, a popup button. The
// rules below therefore never know which device spoke.
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/global_settings.h"

namespace tl {

bool SkaterControl::ControlGraphicsShown() const { return Globals().showControls && !touchControlsHidden; }

// The on-screen buttons step aside while keys or a pad are in use and come
// back with the next touch, unless the player keeps them.
void SkaterControl::UpdateTouchControlsShown() {
    const Input& in = GetEngine().input;
    if (touchControlsHidden) {
        for (const Touch& t : in.Touches()) {
            if (t.phase != TouchPhase::Began) continue;
            touchControlsHidden = false;
            ShowTouchControls(Globals().showControls);
            return;
        }
    } else if (in.Actions().KeysOrPadUsed() && !keepTouchControls && Globals().showControls) {
        ShowTouchControls(false);
        touchControlsHidden = true;
    }
}

void SkaterControl::UpdateActionControls() {
    const ActionState& act = GetEngine().input.Actions();
    const bool autoMode = Globals().levelSelectAutoMode;
    // Held, the push goes on: while a stroke plays the next one is cached,
    // exactly as a touch in the push area during a stroke.
    if (act.Held(Action::Push) && CanDoFirstLevelTrick() && body.currentMoveType != MOVE_GRINDING) {
        const bool pushing = autoMode ? currentTrick == TRICK_PEDAL || currentTrick == TRICK_PUSH
                                      : currentTrick == PushTrick();
        PressPushButton(-1, pushing);
    }
    if (act.Pressed(Action::Hop)) {
        if (autoMode)
            PressTrickButton(-1);
        else if (CanDoFirstLevelTrick())
            HopOrOllie();
    } else if (auto dir = act.Swipe()) {
        // Auto mode has no swipes: any touch in the trick area is its button.
        if (autoMode)
            PressTrickButton(-1);
        else
            SwipeTowards(*dir);
    }
}

// A swipe of actionSwipeLength pixels from the middle of the trick area,
// recognised as a finger's would be; a finger's swipe in progress keeps
// its start.
void SkaterControl::SwipeTowards(Dir8 dir) {
    const Vec2 fingerStart = startSwipePos;
    startSwipePos = TrickAreaCentre();
    RecogniseSwipe(startSwipePos + Dir8Vector(dir) * actionSwipeLength);
    startSwipePos = fingerStart;
}

// Step 1 of every frame, before the back key: the pause key toggles the
// pause popup, and a window that loses the focus pauses the run.
void SkaterControl::HandlePauseActions() {
    const Input& in = GetEngine().input;
    const bool canPause = !showEndgameMenu && !firstRun && !levelLoadFailed &&
                          currentGameState != GAME_STATE_LEVEL_FINISHED;
    if (in.FocusLostThisFrame() && canPause) {
        ShowEndgameMenu(MENU_PAUSE);
        return;
    }
    // In the level editor P changes the time scale instead.
    if (keysEnabled || !in.Actions().Pressed(Action::Pause)) return;
    if (canPause)
        ShowEndgameMenu(MENU_PAUSE);
    else if (showEndgameMenu && popupShown == MENU_PAUSE && menuItemPressed == MENU_ITEM_NONE)
        PressPopupButton(popupButtonResume, INGAME_MENU_ITEM_RESUME);
}

}  // namespace tl
