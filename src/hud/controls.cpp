// Touch controls: the two areas, manual mode's taps and swipes and auto
// mode's two buttons.
#include "hud/gui_parts.h"
#include "hud/touch_controls.h"

namespace tl {

// The push stroke differs by rider, so manual mode compares the current trick with this one to
// tell that a stroke is playing; auto mode accepts either stroke.
int TouchControls::PushTrick() const { return settings.skater ? TRICK_PUSH : TRICK_PEDAL; }

// A portrait screen keeps its upper half for the view: the two areas
// split the lower half, as the buttons drawn there do.
bool TouchControls::InControlRows(ScreenSize s, Vec2 pos) {
    // Touch y counts up from the bottom. A landscape or square screen passes at any height; on a
    // 1080 x 1920 screen only y below 960 does.
    return s.width >= s.height || pos.y < static_cast<float>(s.height) / 2;
}

bool TouchControls::IsPushArea(ScreenSize s, Vec2 pushPos) {
    // The centre line itself belongs to the push area, since InTrickColumn needs x strictly
    // greater, so no touch falls in both areas.
    return InControlRows(s, pushPos) && pushPos.x <= static_cast<float>(s.width) / 2;
}

bool TouchControls::IsSwipeArea(ScreenSize s, Vec2 swipeStartPos) {
    return InControlRows(s, swipeStartPos) && InTrickColumn(s, swipeStartPos);
}

// A swipe once started may run up past the middle of a portrait screen.
bool TouchControls::InTrickColumn(ScreenSize s, Vec2 pos) { return pos.x > static_cast<float>(s.width) / 2; }

// The middle of the trick area.
Vec2 TouchControls::TrickAreaCentre(ScreenSize s) {
    // A quarter of the height is the middle of a portrait screen's lower half: 1080 x 1920 gives
    // (810, 480).
    const float rows = s.width >= s.height ? 0.5f : 0.25f;
    return {static_cast<float>(s.width) * 0.75f, static_cast<float>(s.height) * rows};
}

// Graphics change only while the controls are shown; the areas work regardless.
void TouchControls::SetPushGraphic(bool down) {
    // Key and pad presses also come through here; without this test they would bring hidden
    // buttons back.
    if (!ControlGraphicsShown()) return;
    (down ? HideGUIPart : ShowGUIPart)(GUI_buttonPushUpTransform);
    (down ? ShowGUIPart : HideGUIPart)(GUI_buttonPushDownTransform);
}

void TouchControls::SetTrickGraphic(bool down) {
    if (!ControlGraphicsShown()) return;
    (down ? HideGUIPart : ShowGUIPart)(GUI_buttonTrickUpTransform);
    (down ? ShowGUIPart : HideGUIPart)(GUI_buttonTrickDownTransform);
}

// A pressed graphic shows for buttonDownDelay; true when it just ended.
bool TouchControls::ButtonReleasedByTimer(bool& down, float& timer, int& touchId, float dt) {
    // The timer only runs while the button is down, so true comes once per press, with the timer
    // and touch id already cleared for the next one.
    if (!down) return false;
    timer += dt;
    if (timer <= buttonDownDelay) return false;
    down = false;
    timer = 0;
    touchId = -1;
    return true;
}

void TouchControls::UpdateControls(RideActions& ride, const ControlsFrame& frame) {
    // This goes first because it may put the buttons back in their resting state, which would wipe
    // a pressed graphic set later in the frame.
    UpdateTouchControlsShown(frame.input);
    // Both modes share the push button, and its timer runs ahead of the slam test so the graphic
    // comes back up even during a slam.
    if (ButtonReleasedByTimer(pushButtonDown, pushButtonDownTimer, pushButtonTouchID, frame.frameSeconds))
        SetPushGraphic(false);
    if (ride.Slamming()) return;
    if (settings.autoMode)
        UpdateAutoModeButtons(ride, frame);
    else
        UpdateJoystick(ride, frame);
    // The development keys own the keyboard in the level editor.
    if (frame.devKeys)
        HandleDevKeys(ride, frame.input);
    else
        UpdateActionControls(ride, frame);
}

// A push touch: cache it while a stroke plays, else push when rolling.
void TouchControls::PressPushButton(RideActions& ride, int fingerId, bool cacheIfPushing) {
    if (cacheIfPushing) {
        // The stroke itself waits for CheckCachedButtonMoves; repeated presses during one stroke
        // still cache a single push.
        pushButtonCached = true;
    } else {
        if (ride.Rolling()) ride.DoTrick(PushTrick());
        pushButtonTouchID = fingerId;
    }
    // Every press restarts the delay, so a push action held down keeps the graphic pressed until
    // buttonDownDelay after its last call.
    pushButtonDownTimer = 0;
    pushButtonDown = true;
    SetPushGraphic(true);
}

void TouchControls::UpdateJoystick(RideActions& ride, const ControlsFrame& frame) {
    const float dt = frame.frameSeconds;
    if (movedJoy) {
        joystickTimer += dt;
        if (joystickTimer >= joystickDelay) {
            ResetJoystick();
            movedJoy = false;
            joystickTimer = 0;
        }
    }
    // A touch held past swipeTimeout is given up before this frame's touches are read, so it ends
    // in neither a swipe nor a hop.
    if (startedSwipe) {
        timeSinceSwipeStart += dt;
        if (timeSinceSwipeStart > swipeTimeout) {
            timeSinceSwipeStart = 0;
            startedSwipe = false;
            swipeButtonTouchID = -1;
        }
    }
    const ScreenSize screen = frame.screen;
    for (const Touch& t : frame.input.Touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                // The pause button is tested before the areas, and the return drops the frame's
                // remaining touches, so a pausing touch never starts a trick.
                if (frame.hits && frame.hits(GUI_pauseTransform, t.position)) {
                    ride.Pause();
                    return;
                }
                // One swipe is followed at a time: a second finger landing here leaves the first
                // one's start and id alone.
                if (IsSwipeArea(screen, t.position) && !startedSwipe) {
                    startedSwipe = true;
                    startSwipePos = t.position;
                    swipeButtonTouchID = t.fingerId;
                    timeSinceSwipeStart = 0;
                    ResetJoystick();
                    movedJoy = false;
                    joystickTimer = 0;
                }
                // The area is tested first so that a touch elsewhere does not spend the late-pop
                // allowance in CanDoFirstLevelTrick.
                if (IsPushArea(screen, t.position) && ride.CanDoFirstLevelTrick() && !ride.Grinding()) {
                    if (ride.CurrentTrick() == PushTrick()) {
                        pushButtonCached = true;
                    } else if (ride.Rolling()) {
                        ride.DoTrick(PushTrick());
                    }
                    pushButtonDownTimer = 0;
                    pushButtonDown = true;
                    SetPushGraphic(true);
                }
                break;
            case TouchPhase::Moved:
                if (!startedSwipe || t.fingerId != swipeButtonTouchID) break;
                // Sliding back into the left half abandons the swipe without a trick.
                if (!InTrickColumn(screen, t.position)) {
                    startedSwipe = false;
                    swipeButtonTouchID = -1;
                    timeSinceSwipeStart = 0;
                } else if ((t.position - startSwipePos).Length() > minSwipeDistance) {
                    RecogniseSwipe(ride, t.position);
                    // Closing the swipe here keeps the lift of the same finger from adding a hop.
                    startedSwipe = false;
                    timeSinceSwipeStart = 0;
                    swipeButtonTouchID = -1;
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                ResetJoystick();
                if (t.fingerId == swipeButtonTouchID) swipeButtonTouchID = -1;
                // A swipe still open at the lift was never recognised as one, so it counts as a
                // tap.
                if (startedSwipe && InTrickColumn(screen, t.position) && ride.CanDoFirstLevelTrick()) {
                    HopOrOllie(ride);
                    startedSwipe = false;
                    timeSinceSwipeStart = 0;
                }
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

void TouchControls::UpdateAutoModeButtons(RideActions& ride, const ControlsFrame& frame) {
    if (ButtonReleasedByTimer(trickButtonDown, trickButtonDownTimer, trickButtonTouchID, frame.frameSeconds))
        SetTrickGraphic(false);
    for (const Touch& t : frame.input.Touches()) {
        if (t.phase == TouchPhase::Began) {
            if (frame.hits && frame.hits(GUI_pauseTransform, t.position)) {
                ride.Pause();
                return;
            }
            if (IsPushArea(frame.screen, t.position) && ride.CanDoFirstLevelTrick() && !ride.Grinding())
                PressPushButton(ride, t.fingerId,
                                ride.CurrentTrick() == TRICK_PEDAL || ride.CurrentTrick() == TRICK_PUSH);
            if (IsSwipeArea(frame.screen, t.position)) PressTrickButton(ride, t.fingerId);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // The lift puts the graphic back early; the pressed flag and the touch id stay until
            // the timer runs out.
            if (t.fingerId == trickButtonTouchID)
                SetTrickGraphic(false);
            else if (t.fingerId == pushButtonTouchID)
                SetPushGraphic(false);
        }
    }
}

void TouchControls::PressTrickButton(RideActions& ride, int fingerId) {
    // The same button grinds when no first-level trick is possible. The question is asked once, as
    // asking spends the late-pop allowance.
    if (ride.CanDoFirstLevelTrick())
        ride.DoRandomTrick();
    else
        ride.DoRandomGrind();
    trickButtonDownTimer = 0;
    trickButtonDown = true;
    SetTrickGraphic(true);
    trickButtonTouchID = fingerId;
}

// Callers ask CanDoFirstLevelTrick first, once: it spends the late-pop allowance.
void TouchControls::HopOrOllie(RideActions& ride) { ride.DoTrick(settings.skater ? TRICK_OLLIE : TRICK_BUNNY_HOP); }

void TouchControls::CheckCachedButtonMoves(RideActions& ride, bool justFinishedPushing) {
    if (!pushButtonCached) return;
    // Rolling is tested before the finished stroke, so a rider who has stopped rolling loses the
    // cached push instead of playing it later. While the stroke goes on, the cache is kept.
    if (!ride.Rolling()) {
        pushButtonCached = false;
    } else if (justFinishedPushing) {
        ride.DoTrick(PushTrick());
        pushButtonCached = false;
    }
}

}  // namespace tl
