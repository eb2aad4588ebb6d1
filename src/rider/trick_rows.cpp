// The rows of the trick catalogue, one per trick.
#include "rider/trick_rows.h"

#include <cstddef>

namespace tl {

namespace {

using T = TrickIds;
using F = TrickFrameLists;
using S = SwipeDir;
using R = TrickRider;
// Short names that keep each table row on one line. The stepper goes with the kind of trick: kNone
// is for the empty trick alone, kPush for pedalling, pushing and the start and finish poses, kLand
// for the two landings, kLink for grinds and kJump for the remaining air and flat tricks. The
// kLink rows are the same ids that IsGrindTrick lists, and TrickForSwipe asks that function rather
// than the stepper, so a new grind has to be entered in both places.
constexpr auto kNone = TrickStepper::None;
constexpr auto kPush = TrickStepper::Push;
constexpr auto kJump = TrickStepper::Jump;
constexpr auto kLand = TrickStepper::Land;
constexpr auto kLink = TrickStepper::Link;
// A visible placeholder instead of nullptr, so these poses do have a description. The empty trick
// and the pedal use nullptr, which means code that reads descriptions has to cope with both.
constexpr const char* kHidden = "XXXXXXX";  // poses that never reach the list

// The pedal's list is chosen per stroke (pedalFrames); landings, push-off,
// victory and race lost name the fields that set-up swaps for the board.
// The front flip plays the backflip's list (the sketchy test keeps its own).
// id, name, points, flips, front, combo frame, stepper, frames, swipe, rider
const std::array<TrickRow, T::numberOfTricks> kTricks{{
    {T::TRICK_NONE, nullptr, 0, 0, false, 0, kNone, nullptr, S::None, R::Any},
    {T::TRICK_PEDAL, nullptr, 0, 0, false, 4, kPush, nullptr, S::None, R::Any},
    {T::TRICK_BUNNY_HOP, "Bunny Hop", 50, 0, false, 5, kJump, &F::bunnyHopFrames, S::None, R::Any},
    {T::TRICK_BACKFLIP, "Backflip", 100, 1, false, 5, kJump, &F::backflipFrames, S::NW, R::Bmx},
    {T::TRICK_FRONTFLIP, "Front flip", 100, 1, true, 5, kJump, &F::backflipFrames, S::SE, R::Bmx},
    {T::TRICK_SUPERMAN, "Superman", 350, 0, false, 5, kJump, &F::supermanFrames, S::W, R::Bmx},
    {T::TRICK_NOHANDS_FLIP, "No-Hands Backflip", 500, 1, false, 5, kJump, &F::noHandsFlipFrames, S::SW, R::Bmx},
    {T::TRICK_360_JUMP, "360", 250, 0, false, 5, kJump, &F::threeSixtyOllieFrames, S::E, R::Bmx},
    {T::TRICK_BARSPIN, "Barspin", 75, 0, false, 5, kJump, &F::barSpinFrames, S::N, R::Bmx},
    {T::TRICK_TAILWHIP, "Tailwhip", 200, 0, false, 5, kJump, &F::tailwhipFrames, S::NE, R::Bmx},
    {T::TRICK_NOHANDS, "No-Hands", 75, 0, false, 5, kJump, &F::noHandsFrames, S::S, R::Bmx},
    {T::TRICK_PEG_GRIND, "Peg Grind", 100, 0, false, 5, kLink, &F::fiftyFiftyFrames, S::None, R::Any},
    {T::TRICK_ICEPICK, "Icepick Grind", 250, 0, false, 5, kLink, &F::fiveOGrindFrames, S::NW, R::Bmx},
    {T::TRICK_TOOTHPICK, "Toothpick Grind", 250, 0, false, 5, kLink, &F::noseGrindFrames, S::NE, R::Bmx},
    {T::TRICK_BMX_FEEBLE, "Feeble Grind", 250, 0, false, 5, kLink, &F::feebleGrindFrames, S::SW, R::Bmx},
    {T::TRICK_BMX_SMITH, "Smith Grind", 250, 0, false, 5, kLink, &F::smithGrindFrames, S::SE, R::Bmx},
    {T::TRICK_OLLIE, "Ollie", 0, 0, false, 5, kJump, &F::SKATER_ollieFrames, S::None, R::Any},
    {T::TRICK_NOLLIE, "Nollie", 0, 0, false, 6, kJump, &F::SKATER_nollieFrames, S::None, R::Any},
    {T::TRICK_PUSH, "Push", 0, 0, false, 6, kPush, &F::SKATER_pushFrames, S::None, R::Any},
    {T::TRICK_5050_GRIND, "50-50", 100, 0, false, 6, kLink, &F::SKATER_fiftyFiftyFrames, S::None, R::Any},
    {T::TRICK_KICKFLIP, "Kickflip", 300, 0, false, 6, kJump, &F::SKATER_kickflipFrames, S::NE, R::Skateboard},
    {T::TRICK_NOLLIEFLIP, "Nollieflip", 150, 0, false, 6, kJump, &F::SKATER_nollieFlipFrames, S::NW, R::Skateboard},
    {T::TRICK_360_OLLIE, "360 Ollie", 250, 0, false, 6, kJump, &F::SKATER_threeSixtyOllieFrames, S::E, R::Skateboard},
    {T::TRICK_NOLLIE_360_OLLIE, "Nollie 360", 350, 0, false, 6, kJump, &F::SKATER_nollieThreeSixtyOllieFrames, S::W, R::Skateboard},
    {T::TRICK_POPSHUV, "Popshuv", 150, 0, false, 6, kJump, &F::SKATER_popshuvitFrames, S::S, R::Skateboard},
    {T::TRICK_NOLLIE_POPSHUV, "Nollie Popshuv", 250, 0, false, 6, kJump, &F::SKATER_nolliePopshuvitFrames, S::N, R::Skateboard},
    {T::TRICK_360_KICKFLIP, "Tre-flip", 300, 0, false, 6, kJump, &F::SKATER_threeSixtyKickflipFrames, S::SE, R::Skateboard},
    {T::TRICK_NOLLIE_360_KICKFLIP, "Nollie Tre-flip", 400, 0, false, 6, kJump, &F::SKATER_nollieThreeSixtyFlipFrames, S::SW, R::Skateboard},
    {T::TRICK_SKATER_BACKFLIP, "Backflip", 0, 1, false, 6, kJump, &F::SKATER_backflipFrames, S::None, R::Any},
    {T::TRICK_KROOKS, "Crooks", 200, 0, false, 6, kLink, &F::SKATER_krookedGrindFrames, S::SE, R::Skateboard},
    {T::TRICK_NOSESLIDE, "Noseslide", 200, 0, false, 6, kLink, &F::SKATER_willyGrindFrames, S::None, R::Any},
    {T::TRICK_NOSE_BLUNT, "Noseblunt", 350, 0, false, 6, kLink, &F::SKATER_bluntFrames, S::NW, R::Skateboard},
    {T::TRICK_FIVE_O, "Five-o", 200, 0, false, 6, kLink, &F::SKATER_fiveOFrames, S::SW, R::Skateboard},
    {T::TRICK_BOARDSLIDE, "Boardslide", 250, 0, false, 6, kLink, &F::SKATER_boardslideFrames, S::None, R::Any},
    {T::TRICK_SMITH_GRIND, "Back Smith", 200, 0, false, 6, kLink, &F::SKATER_backSmithFrames, S::NE, R::Skateboard},
    {T::TRICK_DARKSLIDE, "Darkslide", 200, 0, false, 6, kLink, &F::SKATER_darkSlideFrames, S::None, R::Any},
    {T::TRICK_BACKLIP, "Back Lip", 200, 0, false, 6, kLink, &F::SKATER_backLipFrames, S::None, R::Any},
    {T::TRICK_LAND_SOFT, kHidden, 0, 0, false, 1, kLand, &F::landSoftFrames, S::None, R::Any},
    {T::TRICK_LAND_HARD, kHidden, 0, 0, false, 1, kLand, &F::landHardFrames, S::None, R::Any},
    {T::TRICK_PUSH_OFF, kHidden, 0, 0, false, 2, kPush, &F::pushOffFrames, S::None, R::Any},
    {T::TRICK_VICTORY, kHidden, 0, 0, false, 2, kPush, &F::victoryFrames, S::None, R::Any},
    {T::TRICK_RACE_LOST, kHidden, 0, 0, false, 2, kPush, &F::raceLostFrames, S::None, R::Any},
    {T::TRICK_DOUBLE_BACKFLIP, "Double Backflip", 1500, 2, false, 10, kJump, &F::backflipFrames, S::None, R::Any},
}};

}  // namespace

// Hands out the table itself, not a copy; the reference stays valid for the whole run. A row's
// position must equal its id. The array's size is fixed by numberOfTricks, so a surplus row does
// not compile, but a forgotten one does: the rows after it move up and the last place is filled
// with zeros, id 0 included.
const std::array<TrickRow, TrickIds::numberOfTricks>& TrickTable() { return kTricks; }

// Indexes by position and never compares the row's id, so two swapped rows would exchange points,
// frames and flips unnoticed. TrickRowOf(20) gives the Kickflip with 300 points; TrickRowOf(43)
// and TrickRowOf(-1) give row 0, with no points and no frame list, so callers always get a row but
// must still expect null fields.
const TrickRow& TrickRowOf(int trickType) {
    // The range is tested while the id is still signed; after the cast below, -1 would be a huge
    // index.
    if (trickType < 0 || trickType >= T::numberOfTricks) return kTricks[0];
    return kTricks[static_cast<size_t>(trickType)];
}

// Walks the table and returns the first row that fits swipe, rider and grind state together. The
// same swipe therefore means up to four tricks: NE is the Tailwhip (9) or Toothpick (13) on the
// BMX, and the Kickflip (20) or Back Smith (34) on the skateboard. Each such combination has at
// most one row now; a second one would never be reached.
int TrickForSwipe(SwipeDir swipe, bool skateboard, bool grind) {
    const TrickRider rider = skateboard ? R::Skateboard : R::Bmx;
    // The rider must match exactly, so R::Any does not mean both riders: it keeps a row out of
    // reach of swipes. Rows with swipe None all carry it, which is why SwipeDir::None finds
    // nothing here.
    for (const TrickRow& row : kTricks)
        if (row.swipe == swipe && row.rider == rider && T::IsGrindTrick(row.id) == grind) return row.id;
    // Reached on a rail for N, E, S and W, since grinds are given only to the diagonals.
    return T::TRICK_NONE;
}

}  // namespace tl
