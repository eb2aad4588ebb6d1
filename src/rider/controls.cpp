// Touch controls: the push area on the left half, the trick area on the
// right (in portrait, of the lower half); manual mode reads taps and
// swipes, auto mode two buttons.
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

// The control timers below run on this frame time, not on the currentDelta that the movement step
// takes.
float SkaterControl::FrameSeconds() const { return GetEngine().time.deltaTime; }
int SkaterControl::PushTrick() const { return Globals().useSkater ? TRICK_PUSH : TRICK_PEDAL; }

// A portrait screen keeps its upper half for the view: the two areas
// split the lower half, as the buttons drawn there do.
bool SkaterControl::InControlRows(Vec2 pos) const {
    const ScreenSize& s = GetEngine().screen;
    // A square screen counts as landscape. Touch y grows upwards, so on a 1080 x 1920 screen only
    // touches with y below 960 pass.
    return s.width >= s.height || pos.y < static_cast<float>(s.height) / 2;
}

bool SkaterControl::IsPushArea(Vec2 pushPos) const {
    // The middle column belongs to the push area, since InTrickColumn needs x strictly beyond it;
    // no touch can count for both areas.
    return InControlRows(pushPos) && pushPos.x <= static_cast<float>(GetEngine().screen.width) / 2;
}

bool SkaterControl::IsSwipeArea(Vec2 swipeStartPos) const {
    return InControlRows(swipeStartPos) && InTrickColumn(swipeStartPos);
}

// A swipe once started may run up past the middle of a portrait screen.
bool SkaterControl::InTrickColumn(Vec2 pos) const {
    return pos.x > static_cast<float>(GetEngine().screen.width) / 2;
}

// The middle of the trick area.
Vec2 SkaterControl::TrickAreaCentre() const {
    const ScreenSize& s = GetEngine().screen;
    const float rows = s.width >= s.height ? 0.5f : 0.25f;
    // On a 1920 x 1080 screen this gives (1440, 540); on 1080 x 1920 it gives (810, 480), the
    // middle of the lower right quarter.
    return {static_cast<float>(s.width) * 0.75f, static_cast<float>(s.height) * rows};
}

bool SkaterControl::CheckButtonHit(SceneNode* buttonCheck, Vec2 touchPos) {
    // The camera is dereferenced below, and without the button test a null button would match a
    // pick that found no node.
    if (!buttonCheck || !mainCameraActualCamera) return false;
    return GetEngine().PickNode(*mainCameraActualCamera, touchPos) == buttonCheck;
}

bool SkaterControl::CheckButtonHit(SceneNode* buttonCheck) {
    return CheckButtonHit(buttonCheck, GetEngine().input.PointerPosition());
}

// Graphics change only while the controls are shown; the areas work regardless.
void SkaterControl::SetPushGraphic(bool down) {
    if (!ControlGraphicsShown()) return;
    (down ? HideGUIPart : ShowGUIPart)(GUI_buttonPushUpTransform);
    (down ? ShowGUIPart : HideGUIPart)(GUI_buttonPushDownTransform);
}

void SkaterControl::SetTrickGraphic(bool down) {
    if (!ControlGraphicsShown()) return;
    (down ? HideGUIPart : ShowGUIPart)(GUI_buttonTrickUpTransform);
    (down ? ShowGUIPart : HideGUIPart)(GUI_buttonTrickDownTransform);
}

// A pressed graphic shows for buttonDownDelay; true when it just ended.
bool SkaterControl::ButtonReleasedByTimer(bool& down, float& timer, int& touchId) {
    // The caller's flag, timer and finger id are reset together, so the release is reported once
    // per press. It depends on time alone: lifting the finger does not clear the flag.
    if (!down) return false;
    timer += FrameSeconds();
    if (timer <= buttonDownDelay) return false;
    down = false;
    timer = 0;
    touchId = -1;
    return true;
}

void SkaterControl::UpdateControls() {
    UpdateTouchControlsShown();
    // This timer runs ahead of the slam return, so a push graphic pressed just before a slam still
    // comes back up during it.
    if (ButtonReleasedByTimer(pushButtonDown, pushButtonDownTimer, pushButtonTouchID)) SetPushGraphic(false);
    if (body.currentMoveType == MOVE_SLAMMING) return;
    if (Globals().levelSelectAutoMode)
        UpdateAutoModeButtons();
    else
        UpdateJoystick();
    // The development keys own the keyboard in the level editor.
    if (keysEnabled)
        HandleDevKeys();
    else
        UpdateActionControls();
}

// A push touch: cache it while a stroke plays, else push when rolling.
void SkaterControl::PressPushButton(int fingerId, bool cacheIfPushing) {
    // The cached stroke is played later by CheckCachedButtonMoves. In the other branch a press
    // while not rolling starts no trick, yet still lights the button.
    if (cacheIfPushing) {
        pushButtonCached = true;
    } else {
        if (body.currentMoveType == MOVE_ROLLING) DoTrick(PushTrick());
        pushButtonTouchID = fingerId;
    }
    // Restarting the timer gives a repeated press the full display time again.
    pushButtonDownTimer = 0;
    pushButtonDown = true;
    SetPushGraphic(true);
}

// Both timers are stepped before the touches are read, so a swipe that has run out is already
// closed when this frame's touches arrive.
void SkaterControl::UpdateJoystick() {
    const float dt = FrameSeconds();
    if (movedJoy) {
        joystickTimer += dt;
        if (joystickTimer >= joystickDelay) {
            ResetJoystick();
            movedJoy = false;
            joystickTimer = 0;
        }
    }
    if (startedSwipe) {
        timeSinceSwipeStart += dt;
        // A finger held longer than swipeTimeout counts as neither swipe nor tap: with
        // startedSwipe cleared, lifting it no longer hops.
        if (timeSinceSwipeStart > swipeTimeout) {
            timeSinceSwipeStart = 0;
            startedSwipe = false;
            swipeButtonTouchID = -1;
        }
    }
    for (const Touch& t : GetEngine().input.Touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                if (CheckButtonHit(GUI_pauseTransform, t.position)) {
                    ShowEndgameMenu(MENU_PAUSE);
                    // Opening the menu drops the frame's remaining touches, so none of them acts
                    // on the ride behind it.
                    return;
                }
                // One swipe is tracked at a time; a second finger landing in the area leaves the
                // first one's start point alone.
                if (IsSwipeArea(t.position) && !startedSwipe) {
                    startedSwipe = true;
                    startSwipePos = t.position;
                    swipeButtonTouchID = t.fingerId;
                    timeSinceSwipeStart = 0;
                    ResetJoystick();
                    movedJoy = false;
                    joystickTimer = 0;
                }
                // The area is tested before CanDoFirstLevelTrick because that call spends the
                // late-pop allowance, which a touch elsewhere must not do.
                if (IsPushArea(t.position) && CanDoFirstLevelTrick() && body.currentMoveType != MOVE_GRINDING) {
                    if (currentTrick == PushTrick()) {
                        pushButtonCached = true;
                    } else if (body.currentMoveType == MOVE_ROLLING) {
                        DoTrick(PushTrick());
                    }
                    pushButtonDownTimer = 0;
                    pushButtonDown = true;
                    SetPushGraphic(true);
                }
                break;
            case TouchPhase::Moved:
                if (!startedSwipe || t.fingerId != swipeButtonTouchID) break;
                // Dragging back over the middle cancels the swipe outright, so the later lift does
                // not hop either.
                if (!InTrickColumn(t.position)) {
                    startedSwipe = false;
                    swipeButtonTouchID = -1;
                    // The swipe is recognised as soon as it is long enough, without waiting for
                    // the lift. Clearing startedSwipe afterwards keeps that lift from adding a
                    // hop.
                    timeSinceSwipeStart = 0;
                } else if ((t.position - startSwipePos).Length() > minSwipeDistance) {
                    RecogniseSwipe(t.position);
                    startedSwipe = false;
                    timeSinceSwipeStart = 0;
                    swipeButtonTouchID = -1;
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                ResetJoystick();
                if (t.fingerId == swipeButtonTouchID) swipeButtonTouchID = -1;
                // If startedSwipe is still set here, the touch neither travelled far enough nor
                // timed out, so it is a tap.
                if (startedSwipe && InTrickColumn(t.position) && CanDoFirstLevelTrick()) {
                    HopOrOllie();
                    startedSwipe = false;
                    timeSinceSwipeStart = 0;
                }
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
}

void SkaterControl::UpdateAutoModeButtons() {
    if (ButtonReleasedByTimer(trickButtonDown, trickButtonDownTimer, trickButtonTouchID)) SetTrickGraphic(false);
    for (const Touch& t : GetEngine().input.Touches()) {
        if (t.phase == TouchPhase::Began) {
            if (CheckButtonHit(GUI_pauseTransform, t.position)) {
                ShowEndgameMenu(MENU_PAUSE);
                return;
            }
            if (IsPushArea(t.position) && CanDoFirstLevelTrick() && body.currentMoveType != MOVE_GRINDING)
                PressPushButton(t.fingerId, currentTrick == TRICK_PEDAL || currentTrick == TRICK_PUSH);
            if (IsSwipeArea(t.position)) PressTrickButton(t.fingerId);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // Lifting only redraws the button. The pressed flag and its timer run on until
            // ButtonReleasedByTimer ends them.
            if (t.fingerId == trickButtonTouchID)
                SetTrickGraphic(false);
            else if (t.fingerId == pushButtonTouchID)
                SetPushGraphic(false);
        }
    }
}

void SkaterControl::PressTrickButton(int fingerId) {
    // When no take-off is allowed the same button asks for a grind, so one button serves both in
    // auto mode.
    if (CanDoFirstLevelTrick())
        DoRandomTrick();
    else
        DoRandomGrind();
    trickButtonDownTimer = 0;
    trickButtonDown = true;
    SetTrickGraphic(true);
    trickButtonTouchID = fingerId;
}

// Callers ask CanDoFirstLevelTrick first, once: it spends the late-pop allowance.
void SkaterControl::HopOrOllie() { DoTrick(Globals().useSkater ? TRICK_OLLIE : TRICK_BUNNY_HOP); }

void SkaterControl::CheckCachedButtonMoves() {
    if (pushButtonCached) {
        // Leaving the rolling state discards the cached stroke, so it cannot fire after a landing.
        // While rolling it waits for the current stroke to finish, then plays once.
        if (body.currentMoveType != MOVE_ROLLING) {
            pushButtonCached = false;
        } else if (justFinishedPushing) {
            DoTrick(PushTrick());
            pushButtonCached = false;
        }
    }
    // Cleared even with nothing cached; otherwise a press during a later stroke would see the old
    // finish and start at once.
    justFinishedPushing = false;
}

void SkaterControl::HandleBackKey() {
    // Runs each time, before the early return for frames without a Back press.
    HandlePauseActions();
    if (!GetEngine().input.Actions().Pressed(Action::Back)) return;
    if (!showEndgameMenu) {
        ShowEndgameMenu(MENU_PAUSE);
        return;
    }
    // With a popup open the key leaves for the level menu at once.
    ShowGUIPart(loadingIcon);
    GetEngine().LoadScene(GlobalSettings::SCENE_MENU_B);
}

}  // namespace tl
