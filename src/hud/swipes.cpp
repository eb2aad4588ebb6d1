// Swipe recognition, the joystick graphic and the development keys.
#include <cmath>

#include "hud/gui_parts.h"
#include "hud/touch_controls.h"
#include "platform/scene_node.h"
#include "rider/trick_rows.h"

namespace tl {

namespace {

// Bands of the unsigned angle to the right, up or down, and the swipe
// each stands for; the trick it calls is in the trick rows.
struct SwipeBand {
    // The test is inclusive: exactly 25 degrees is still E.
    float maxAngle;      // upper bound of the band, degrees
    bool needsUp;        // the band applies to upward swipes only
    bool needsDown;      // ... or to downward ones only
    SwipeDir swipe;
};
// The first row that fits wins, so the angles must rise down the table. An upward swipe at 40
// degrees fails the 25 row and stops at NE; a downward one fails NE as well and stops at SE.
constexpr SwipeBand kSwipeBands[] = {
    {25, false, false, SwipeDir::E},   {65, true, false, SwipeDir::NE},  {65, false, true, SwipeDir::SE},
    {115, true, false, SwipeDir::N},   {115, false, true, SwipeDir::S},  {155, true, false, SwipeDir::NW},
    {155, false, true, SwipeDir::SW},  {180, false, false, SwipeDir::W},
};

// On a rail only the four diagonals call a grind.
SwipeDir GrindSwipe(bool right, bool up) {
    if (right) return up ? SwipeDir::NE : SwipeDir::SE;
    return up ? SwipeDir::NW : SwipeDir::SW;
}

// RecogniseSwipe casts a SwipeDir straight to a joystick position, so both must be numbered alike;
// this checks the two ends.
static_assert(static_cast<int>(SwipeDir::N) == TouchControls::JOY_NORTH &&
              static_cast<int>(SwipeDir::NW) == TouchControls::JOY_NORTH_WEST);

}  // namespace

// Uses the eight bands while a trick may start and the four rail diagonals otherwise. The question
// is asked once, and its answer decides the whole swipe.
void TouchControls::RecogniseSwipe(RideActions& ride, Vec2 endPos) {
    const bool skater = settings.skater;
    const Vec2 d = endPos - startSwipePos;
    const bool up = endPos.y > startSwipePos.y;
    if (ride.CanDoFirstLevelTrick()) {
        // acos gives 0 to 180 without a sign, which is why up and down are tested apart. A swipe
        // of (30, -40) has cosine 0.6, about 53 degrees, and goes down: SE.
        const double angle = std::acos(d.x / std::sqrt(double(d.x) * d.x + double(d.y) * d.y)) * 180 / double(kPi);
        for (const SwipeBand& band : kSwipeBands) {
            if (angle > band.maxAngle || (band.needsUp && !up) || (band.needsDown && up)) continue;
            const TrickRow& row = TrickRowOf(TrickForSwipe(band.swipe, skater, false));
            ride.DoTrick(row.id);
            // A row with zero flips leaves the rotation count alone and starts no flip.
            if (row.flips) {
                ride.SetFlipRotations(row.flips);
                ride.StartFlip(row.frontFlip);
            }
            SetJoystickPosition(static_cast<int>(band.swipe));
            return;
        }
        return;
    }
    // Both comparisons are strict, so a straight vertical swipe counts as left and a level one as
    // down.
    const SwipeDir swipe = GrindSwipe(endPos.x > startSwipePos.x, up);
    ride.DoTrick(TrickForSwipe(swipe, skater, true));
    SetJoystickPosition(static_cast<int>(swipe));
}

void TouchControls::SetJoystickPosition(int newJoyPos) {
    // Set even when the graphics are hidden; the stored position and the knob change only while
    // they show.
    movedJoy = true;
    if (!ControlGraphicsShown()) return;
    currentJoyPosition = newJoyPos;
    const float d = joystickMoveDist, h = joystickMoveDistHorizOffset;
    const float r = diagonalRatio, q = lowerHalfDiagonalRatio;
    // Indexed by the JOY_ constants: centre, then clockwise from north. With the default distances
    // east is (3, 0), north-east (1.5, 1.5) and south-east (2, -1.5).
    Vec2 offsets[] = {{0, 0},          {0, d},      {d * r, d * r},   {d + h, 0},     {d * q, -d * r},
                      {0, -d},         {-d * q, -d * r}, {-d - h, 0}, {-d * r, d * r}};
    if (newJoyPos < JOY_CENTER || newJoyPos > JOY_NORTH_WEST || !GUI_joystickKnobTransform) return;
    Vec2 o = offsets[newJoyPos];
    GUI_joystickKnobTransform->localPosition = joystickKnobCenter + Vec3{o.x, o.y, 0};
}

// Moves the knob only; movedJoy and currentJoyPosition keep their values.
void TouchControls::ResetJoystick() {
    if (!settings.autoMode && ControlGraphicsShown() && GUI_joystickKnobTransform)
        GUI_joystickKnobTransform->localPosition = joystickKnobCenter;
}

// Does nothing while the controls are put away, or a reset would bring the push graphic back on
// screen.
void TouchControls::ResetManualModeButtons() {
    if (touchControlsHidden) return;
    ShowGUIPart(GUI_buttonPushUpTransform);
    HideGUIPart(GUI_buttonPushDownTransform);
}

void TouchControls::ResetAutoModeButtons() {
    if (touchControlsHidden) return;
    ShowGUIPart(GUI_buttonTrickUpTransform);
    ShowGUIPart(GUI_buttonPushUpTransform);
    HideGUIPart(GUI_buttonTrickDownTransform);
    HideGUIPart(GUI_buttonPushDownTransform);
}

// The level editor's keys (behind --dev).
void TouchControls::HandleDevKeys(RideActions& ride, const Input& in) {
    const bool autoMode = settings.autoMode;
    const bool skater = settings.skater;
    if (in.GetKeyDown(Key::M)) {
        ride.Pause();
        return;
    }
    if (in.GetKeyDown(Key::O)) ride.ScaleGameSpeed(0.5f);
    if (in.GetKeyDown(Key::P)) ride.ScaleGameSpeed(2);
    // What A and D fall back on when no trick may start. The -1 is the value the touch ids rest
    // at, so the press belongs to no finger.
    auto grindOrRandom = [&] {
        if (autoMode)
            PressTrickButton(ride, -1);
        else
            ride.DoTrick(skater ? TRICK_5050_GRIND : TRICK_PEG_GRIND);
    };
    if (in.GetKeyDown(Key::A)) {
        if (!ride.CanDoFirstLevelTrick()) {
            grindOrRandom();
        } else if (autoMode) {
            PressTrickButton(ride, -1);
        } else {
            ride.StartFlip(false);
            ride.DoTrick(TRICK_BACKFLIP);
        }
    }
    if (in.GetKeyDown(Key::D)) {
        if (ride.CanDoFirstLevelTrick()) {
            ride.SetFlipRotations(2);
            ride.StartFlip(false);
            ride.DoTrick(TRICK_DOUBLE_BACKFLIP);
        } else {
            grindOrRandom();
        }
    }
    // The key test comes first because asking whether a trick may start can use up the allowance.
    // A press during a stroke passes true, so it may be cached for the next one.
    if (in.GetKeyDown(Key::S) && ride.CanDoFirstLevelTrick() && !ride.Grinding())
        PressPushButton(ride, -1, ride.CurrentTrick() == TRICK_PEDAL || ride.CurrentTrick() == TRICK_PUSH);
    struct Arrow {
        Key key;
        int trick, trickJoy, grind, grindJoy;
    };
    const Arrow arrows[] = {
        {Key::Left, TRICK_360_JUMP, JOY_EAST, TRICK_ICEPICK, JOY_WEST},
        {Key::Right, TRICK_TAILWHIP, JOY_SOUTH_EAST, TRICK_TOOTHPICK, JOY_SOUTH_WEST},
        {Key::Up, TRICK_POPSHUV, JOY_SOUTH, TRICK_NOSE_BLUNT, JOY_NORTH_WEST},
        {Key::Down, TRICK_BACKFLIP, JOY_NORTH_EAST, skater ? TRICK_SMITH_GRIND : TRICK_BMX_SMITH, JOY_NORTH_EAST},
    };
    // Table order settles ties: with Left and Up pressed together, Left is taken.
    for (const Arrow& a : arrows) {
        if (!in.GetKeyDown(a.key)) continue;
        // Kept in a variable because the answer also picks the knob direction below; asking twice
        // could give two answers.
        const bool canTrick = ride.CanDoFirstLevelTrick();
        if (canTrick) {
            if (a.key == Key::Down) {
                ride.SetFlipRotations(1);
                ride.StartFlip(false);
            }
            ride.DoTrick(a.trick);
        } else if (ride.CurrentTrick() != a.grind) {
            ride.DoTrick(a.grind);
        }
        if (!autoMode) SetJoystickPosition(canTrick ? a.trickJoy : a.grindJoy);
        break;  // one arrow a frame
    }
}

}  // namespace tl
