// Keys and the gamepad. The input layer turns them into actions, and each
// action rides through the touch operation it stands for: a push touch, a
// tap or a swipe in the trick area. The rider therefore never knows which
// device spoke.
#include "hud/gui_parts.h"
#include "hud/touch_controls.h"

namespace tl {

bool TouchControls::ControlGraphicsShown() const { return settings.showControls && !touchControlsHidden; }

// The on-screen buttons step aside while keys or a pad are in use and come
// back with the next touch, unless the player keeps them.
void TouchControls::UpdateTouchControlsShown(const Input& in) {
    if (touchControlsHidden) {
        for (const Touch& t : in.Touches()) {
            if (t.phase != TouchPhase::Began) continue;
            touchControlsHidden = false;
            ShowTouchControls(settings.showControls);
            return;
        }
    } else if (in.Actions().KeysOrPadUsed() && !keepTouchControls && settings.showControls) {
        ShowTouchControls(false);
        touchControlsHidden = true;
    }
}

// The touch buttons of the control mode, in their resting state; all of
// them hidden when not shown.
void TouchControls::ShowTouchControls(bool shown) {
    auto show = [](SceneNode* part, bool visible) { (visible ? ShowGUIPart : HideGUIPart)(part); };
    if (settings.autoMode) {
        show(GUI_joystickRingTransform, false);
        show(GUI_joystickKnobTransform, false);
        show(GUI_buttonPushUpTransform, shown);
        show(GUI_buttonTrickUpTransform, shown);
        show(GUI_buttonPushDownTransform, false);
    } else {
        show(GUI_joystickRingTransform, shown);
        show(GUI_joystickKnobTransform, shown);
        show(GUI_buttonPushUpTransform, shown);
        show(GUI_buttonPushDownTransform, false);
        show(GUI_buttonTrickUpTransform, false);
    }
    HideGUIPart(GUI_buttonTrickDownTransform);
}

void TouchControls::UpdateActionControls(RideActions& ride, const ControlsFrame& frame) {
    const ActionState& act = frame.input.Actions();
    const bool autoMode = settings.autoMode;
    // Held, the push goes on: while a stroke plays the next one is cached,
    // exactly as a touch in the push area during a stroke.
    if (act.Held(Action::Push) && ride.CanDoFirstLevelTrick() && !ride.Grinding()) {
        const int trick = ride.CurrentTrick();
        const bool pushing = autoMode ? trick == TRICK_PEDAL || trick == TRICK_PUSH : trick == PushTrick();
        PressPushButton(ride, -1, pushing);
    }
    if (act.Pressed(Action::Hop)) {
        if (autoMode)
            PressTrickButton(ride, -1);
        else if (ride.CanDoFirstLevelTrick())
            HopOrOllie(ride);
    } else if (auto dir = act.Swipe()) {
        // Auto mode has no swipes: any touch in the trick area is its button.
        if (autoMode)
            PressTrickButton(ride, -1);
        else
            SwipeTowards(ride, frame.screen, *dir);
    }
}

// A swipe of actionSwipeLength pixels from the middle of the trick area,
// recognised as a finger's would be; a finger's swipe in progress keeps
// its start.
void TouchControls::SwipeTowards(RideActions& ride, ScreenSize screen, Dir8 dir) {
    const Vec2 fingerStart = startSwipePos;
    startSwipePos = TrickAreaCentre(screen);
    RecogniseSwipe(ride, startSwipePos + Dir8Vector(dir) * actionSwipeLength);
    startSwipePos = fingerStart;
}

}  // namespace tl
