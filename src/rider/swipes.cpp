// Swipe recognition, the joystick graphic and the development keys.
#include <cmath>

#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

namespace {

// Rows are tried in order and the first fit wins, so a band's lower bound is the maxAngle of the
// rows before it. Keep the rows sorted by angle when adding one.
struct SwipeRow {
    float maxAngle;      // upper bound of the angle band, degrees
    bool needsUp;        // the row applies to upward swipes only
    bool needsDown;      // ... or to downward ones only
    int bmxTrick, skaterTrick, joy;
    int bmxFlip;         // 0: none, 1: backflip, 2: front flip
};

using SC = SkaterControl;
// Bands of the unsigned angle to the right, up or down.
constexpr SwipeRow kSwipeRows[] = {
    {25, false, false, SC::TRICK_360_JUMP, SC::TRICK_360_OLLIE, SC::JOY_EAST, 0},
    {65, true, false, SC::TRICK_TAILWHIP, SC::TRICK_KICKFLIP, SC::JOY_NORTH_EAST, 0},
    {65, false, true, SC::TRICK_FRONTFLIP, SC::TRICK_360_KICKFLIP, SC::JOY_SOUTH_EAST, 2},
    {115, true, false, SC::TRICK_BARSPIN, SC::TRICK_NOLLIE_POPSHUV, SC::JOY_NORTH, 0},
    {115, false, true, SC::TRICK_NOHANDS, SC::TRICK_POPSHUV, SC::JOY_SOUTH, 0},
    {155, true, false, SC::TRICK_BACKFLIP, SC::TRICK_NOLLIEFLIP, SC::JOY_NORTH_WEST, 1},
    {155, false, true, SC::TRICK_NOHANDS_FLIP, SC::TRICK_NOLLIE_360_KICKFLIP, SC::JOY_SOUTH_WEST, 1},
    {180, false, false, SC::TRICK_SUPERMAN, SC::TRICK_NOLLIE_360_OLLIE, SC::JOY_WEST, 0},
};

struct GrindRow {
    bool right, up;
    int bmxTrick, skaterTrick, joy;
};
constexpr GrindRow kGrindRows[] = {
    {true, true, SC::TRICK_TOOTHPICK, SC::TRICK_SMITH_GRIND, SC::JOY_NORTH_EAST},
    {true, false, SC::TRICK_BMX_SMITH, SC::TRICK_KROOKS, SC::JOY_SOUTH_EAST},
    {false, true, SC::TRICK_ICEPICK, SC::TRICK_NOSE_BLUNT, SC::JOY_NORTH_WEST},
    {false, false, SC::TRICK_BMX_FEEBLE, SC::TRICK_FIVE_O, SC::JOY_SOUTH_WEST},
};

}  // namespace

// Compares the end point with startSwipePos, which must already hold the start of the gesture.
// When a first-level trick is possible the angle bands decide; otherwise the swipe's quadrant
// picks a grind.
void SkaterControl::RecogniseSwipe(Vec2 endPos) {
    const bool skater = Globals().useSkater;
    const Vec2 d = endPos - startSwipePos;
    const bool up = endPos.y > startSwipePos.y;
    if (CanDoFirstLevelTrick()) {
        // The arc cosine of the normalised x gives 0 degrees for right and 180 for left, but the
        // same value above and below the horizontal. That is why the rows also test up and down.
        const double angle = std::acos(d.x / std::sqrt(double(d.x) * d.x + double(d.y) * d.y)) * 180 / double(kPi);
        for (const SwipeRow& row : kSwipeRows) {
            // A swipe of (-3, 3) measures 135 degrees and points up: it exceeds the 25, 65 and 115
            // bounds and stops at the upward 155 row, a backflip on the BMX and a nollieflip on
            // the board.
            if (angle > row.maxAngle || (row.needsUp && !up) || (row.needsDown && up)) continue;
            DoTrick(skater ? row.skaterTrick : row.bmxTrick);
            // Only the BMX turns the whole rider here; on the board the same rows just play their
            // trick. A value of 2 passes true to StartFlip for the front flip.
            if (!skater && row.bmxFlip) {
                numberOfBackflipRotations = 1;
                StartFlip(row.bmxFlip == 2);
            }
            SetJoystickPosition(row.joy);
            return;
        }
        // Leaves without trying the grind table, which is meant only for the case where no
        // first-level trick is possible.
        return;
    }
    // The four rows cover each pairing of right and up, so one fits. A swipe with no horizontal
    // difference counts as left, and one with no vertical difference as down.
    const bool right = endPos.x > startSwipePos.x;
    for (const GrindRow& row : kGrindRows) {
        if (row.right != right || row.up != up) continue;
        DoTrick(skater ? row.skaterTrick : row.bmxTrick);
        SetJoystickPosition(row.joy);
        return;
    }
}

void SkaterControl::SetJoystickPosition(int newJoyPos) {
    // Set before the visibility check, so the move is recorded even when the controls are hidden.
    movedJoy = true;
    if (!Globals().showControls) return;
    currentJoyPosition = newJoyPos;
    const float d = joystickMoveDist, h = joystickMoveDistHorizOffset;
    const float r = diagonalRatio, q = lowerHalfDiagonalRatio;
    // Indexed by the joystick constants: centre first, then clockwise from north to north-west.
    // The order must match their values. East and west get the extra horizontal offset, and the
    // two lower diagonals use their own horizontal ratio.
    Vec2 offsets[] = {{0, 0},          {0, d},      {d * r, d * r},   {d + h, 0},     {d * q, -d * r},
                      {0, -d},         {-d * q, -d * r}, {-d - h, 0}, {-d * r, d * r}};
    // Must stay ahead of the lookup, since it keeps the index inside the nine offsets.
    if (newJoyPos < JOY_CENTER || newJoyPos > JOY_NORTH_WEST || !GUI_joystickKnobTransform) return;
    Vec2 o = offsets[newJoyPos];
    // Adds to the resting centre rather than to the current position, so repeated moves do not
    // accumulate.
    GUI_joystickKnobTransform->localPosition = joystickKnobCenter + Vec3{o.x, o.y, 0};
}

// Moves only the graphic back; currentJoyPosition and movedJoy keep their values.
void SkaterControl::ResetJoystick() {
    if (!Globals().levelSelectAutoMode && Globals().showControls && GUI_joystickKnobTransform)
        GUI_joystickKnobTransform->localPosition = joystickKnobCenter;
}

void SkaterControl::ResetManualModeButtons() {
    ShowGUIPart(GUI_buttonPushUpTransform);
    HideGUIPart(GUI_buttonPushDownTransform);
}

void SkaterControl::ResetAutoModeButtons() {
    ShowGUIPart(GUI_buttonTrickUpTransform);
    ShowGUIPart(GUI_buttonPushUpTransform);
    HideGUIPart(GUI_buttonTrickDownTransform);
    HideGUIPart(GUI_buttonPushDownTransform);
}

// The level editor's keys (behind --dev).
void SkaterControl::HandleDevKeys() {
    const Input& in = GetEngine().input;
    const bool autoMode = Globals().levelSelectAutoMode;
    const bool skater = Globals().useSkater;
    if (in.GetKeyDown(Key::M)) {
        ShowEndgameMenu(MENU_PAUSE);
        return;
    }
    if (in.GetKeyDown(Key::O)) GetEngine().time.timeScale *= 0.5f;
    if (in.GetKeyDown(Key::P)) GetEngine().time.timeScale *= 2;
    // Fallback for A and D when no first-level trick is possible: auto mode goes through the trick
    // button, manual mode starts the basic grind of the current vehicle.
    auto grindOrRandom = [&] {
        if (autoMode)
            PressTrickButton(-1);
        else
            DoTrick(skater ? TRICK_5050_GRIND : TRICK_PEG_GRIND);
    };
    if (in.GetKeyDown(Key::A)) {
        if (!CanDoFirstLevelTrick()) {
            grindOrRandom();
        } else if (autoMode) {
            PressTrickButton(-1);
        } else {
            StartFlip(false);
            DoTrick(TRICK_BACKFLIP);
        }
    }
    if (in.GetKeyDown(Key::D)) {
        if (CanDoFirstLevelTrick()) {
            numberOfBackflipRotations = 2;
            StartFlip(false);
            DoTrick(TRICK_DOUBLE_BACKFLIP);
        } else {
            grindOrRandom();
        }
    }
    // The second argument tells the button handler whether a pedal or push is already running.
    if (in.GetKeyDown(Key::S) && CanDoFirstLevelTrick() && currentMoveType != MOVE_GRINDING)
        PressPushButton(-1, currentTrick == TRICK_PEDAL || currentTrick == TRICK_PUSH);
    struct Arrow {
        Key key;
        int trick, trickJoy, grind, grindJoy;
    };
    // Only the Down arrow's grind depends on the vehicle; the other entries are the same for BMX
    // and board.
    const Arrow arrows[] = {
        {Key::Left, TRICK_360_JUMP, JOY_EAST, TRICK_ICEPICK, JOY_WEST},
        {Key::Right, TRICK_TAILWHIP, JOY_SOUTH_EAST, TRICK_TOOTHPICK, JOY_SOUTH_WEST},
        {Key::Up, TRICK_POPSHUV, JOY_SOUTH, TRICK_NOSE_BLUNT, JOY_NORTH_WEST},
        {Key::Down, TRICK_BACKFLIP, JOY_NORTH_EAST, skater ? TRICK_SMITH_GRIND : TRICK_BMX_SMITH, JOY_NORTH_EAST},
    };
    for (const Arrow& a : arrows) {
        if (!in.GetKeyDown(a.key)) continue;
        // Read once before DoTrick, so the knob position below matches the branch taken even if
        // the trick changes the rider's state.
        const bool canTrick = CanDoFirstLevelTrick();
        if (canTrick) {
            if (a.key == Key::Down) {
                numberOfBackflipRotations = 1;
                StartFlip(false);
            }
            DoTrick(a.trick);
        } else if (currentTrick != a.grind) {
            DoTrick(a.grind);
        }
        if (!autoMode) SetJoystickPosition(canTrick ? a.trickJoy : a.grindJoy);
        break;  // one arrow a frame
    }
}

}  // namespace tl
