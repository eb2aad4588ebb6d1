// One row per trick: its name in the trick list, its manual-mode points,
// the flips it turns, its frames on the rider sheet and the swipe that
// calls it. Adding a trick is its id and frames in trick_catalogue.h and
// its row in trick_rows.cpp; the rules, the scoring and the swipes all
// read the row.
#pragma once

#include <array>

#include "rider/trick_catalogue.h"

namespace tl {

// A swipe's direction, numbered as the joystick graphic's positions.
enum class SwipeDir : int { None = 0, N, NE, E, SE, S, SW, W, NW };

enum class TrickRider { Any, Bmx, Skateboard };

struct TrickRow {
    int id;
    const char* description;  // nullptr: none
    float points;             // manual mode; auto mode scores every trick alike
    int flips;                // backflip rotations it turns; 0: none
    bool frontFlip;           // the flip turns forwards
    int comboFrame;           // the linking window opens at this step
    TrickStepper stepper;
    FrameList TrickFrameLists::*frames;  // the list it plays; nullptr: none
    SwipeDir swipe;           // called by this swipe (in the air or on a rail); None: never
    TrickRider rider;         // the rider the swipe calls it for
};

// Rows in id order, 0 to 42.
const std::array<TrickRow, TrickIds::numberOfTricks>& TrickTable();

// The row of a trick id; the empty trick's row for an id out of range.
const TrickRow& TrickRowOf(int trickType);

// The trick a swipe calls for this rider: a grind when on a rail, else a
// flat or air trick. TRICK_NONE when none is.
int TrickForSwipe(SwipeDir swipe, bool skateboard, bool grind);

}  // namespace tl
