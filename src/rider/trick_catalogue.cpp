/*
 * Holds the constant table of tricks and answers which group a trick id belongs to. The table's
 * rows name their frame lists through member pointers, so the numbers come from whichever
 * TrickFrameLists object the caller applies them to, including lists replaced during set-up. The
 * group tests search short id lists of their own and do not consult the table, so a new trick has
 * to be entered in both places. The two stance functions read one shared pair list in opposite
 * directions. Nothing here changes at run time, so the functions can be called in any order.
 */
#include "rider/trick_catalogue.h"

#include <algorithm>
#include <initializer_list>

namespace tl {

namespace {

// A linear search, which suits sets this small; an id outside the catalogue simply yields false.
bool In(int trickType, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), trickType) != set.end();
}

using T = TrickIds;
using F = TrickFrameLists;
// Push steps more than the pedal and push strokes: push-off, victory and race lost use it too.
constexpr auto kPush = TrickStepper::Push;
constexpr auto kJump = TrickStepper::Jump;
constexpr auto kLand = TrickStepper::Land;
constexpr auto kLink = TrickStepper::Link;
// These rows hold a text rather than nullptr, so a null check on the description does not filter
// them out.
constexpr const char* kHidden = "XXXXXXX";  // poses that never reach the list

// The pedal's list is chosen per stroke (pedalFrames); landings, push-off,
// victory and race lost name the fields that set-up swaps for the board.
const std::array<TrickRow, T::numberOfTricks> kTricks{{
    {T::TRICK_NONE, nullptr, 0, TrickStepper::None, nullptr},
    {T::TRICK_PEDAL, nullptr, 4, kPush, nullptr},
    {T::TRICK_BUNNY_HOP, "Bunny Hop", 5, kJump, &F::bunnyHopFrames},
    {T::TRICK_BACKFLIP, "Backflip", 5, kJump, &F::backflipFrames},
    {T::TRICK_FRONTFLIP, "Front flip", 5, kJump, &F::backflipFrames},
    {T::TRICK_SUPERMAN, "Superman", 5, kJump, &F::supermanFrames},
    {T::TRICK_NOHANDS_FLIP, "No-Hands Backflip", 5, kJump, &F::noHandsFlipFrames},
    {T::TRICK_360_JUMP, "360", 5, kJump, &F::threeSixtyOllieFrames},
    {T::TRICK_BARSPIN, "Barspin", 5, kJump, &F::barSpinFrames},
    {T::TRICK_TAILWHIP, "Tailwhip", 5, kJump, &F::tailwhipFrames},
    {T::TRICK_NOHANDS, "No-Hands", 5, kJump, &F::noHandsFrames},
    {T::TRICK_PEG_GRIND, "Peg Grind", 5, kLink, &F::fiftyFiftyFrames},
    {T::TRICK_ICEPICK, "Icepick Grind", 5, kLink, &F::fiveOGrindFrames},
    {T::TRICK_TOOTHPICK, "Toothpick Grind", 5, kLink, &F::noseGrindFrames},
    {T::TRICK_BMX_FEEBLE, "Feeble Grind", 5, kLink, &F::feebleGrindFrames},
    {T::TRICK_BMX_SMITH, "Smith Grind", 5, kLink, &F::smithGrindFrames},
    {T::TRICK_OLLIE, "Ollie", 5, kJump, &F::SKATER_ollieFrames},
    {T::TRICK_NOLLIE, "Nollie", 6, kJump, &F::SKATER_nollieFrames},
    {T::TRICK_PUSH, "Push", 6, kPush, &F::SKATER_pushFrames},
    {T::TRICK_5050_GRIND, "50-50", 6, kLink, &F::SKATER_fiftyFiftyFrames},
    {T::TRICK_KICKFLIP, "Kickflip", 6, kJump, &F::SKATER_kickflipFrames},
    {T::TRICK_NOLLIEFLIP, "Nollieflip", 6, kJump, &F::SKATER_nollieFlipFrames},
    {T::TRICK_360_OLLIE, "360 Ollie", 6, kJump, &F::SKATER_threeSixtyOllieFrames},
    {T::TRICK_NOLLIE_360_OLLIE, "Nollie 360", 6, kJump, &F::SKATER_nollieThreeSixtyOllieFrames},
    {T::TRICK_POPSHUV, "Popshuv", 6, kJump, &F::SKATER_popshuvitFrames},
    {T::TRICK_NOLLIE_POPSHUV, "Nollie Popshuv", 6, kJump, &F::SKATER_nolliePopshuvitFrames},
    {T::TRICK_360_KICKFLIP, "Tre-flip", 6, kJump, &F::SKATER_threeSixtyKickflipFrames},
    {T::TRICK_NOLLIE_360_KICKFLIP, "Nollie Tre-flip", 6, kJump, &F::SKATER_nollieThreeSixtyFlipFrames},
    {T::TRICK_SKATER_BACKFLIP, "Backflip", 6, kJump, &F::SKATER_backflipFrames},
    {T::TRICK_KROOKS, "Crooks", 6, kLink, &F::SKATER_krookedGrindFrames},
    {T::TRICK_NOSESLIDE, "Noseslide", 6, kLink, &F::SKATER_willyGrindFrames},
    {T::TRICK_NOSE_BLUNT, "Noseblunt", 6, kLink, &F::SKATER_bluntFrames},
    {T::TRICK_FIVE_O, "Five-o", 6, kLink, &F::SKATER_fiveOFrames},
    {T::TRICK_BOARDSLIDE, "Boardslide", 6, kLink, &F::SKATER_boardslideFrames},
    {T::TRICK_SMITH_GRIND, "Back Smith", 6, kLink, &F::SKATER_backSmithFrames},
    {T::TRICK_DARKSLIDE, "Darkslide", 6, kLink, &F::SKATER_darkSlideFrames},
    {T::TRICK_BACKLIP, "Back Lip", 6, kLink, &F::SKATER_backLipFrames},
    {T::TRICK_LAND_SOFT, kHidden, 1, kLand, &F::landSoftFrames},
    {T::TRICK_LAND_HARD, kHidden, 1, kLand, &F::landHardFrames},
    {T::TRICK_PUSH_OFF, kHidden, 2, kPush, &F::pushOffFrames},
    {T::TRICK_VICTORY, kHidden, 2, kPush, &F::victoryFrames},
    {T::TRICK_RACE_LOST, kHidden, 2, kPush, &F::raceLostFrames},
    {T::TRICK_DOUBLE_BACKFLIP, "Double Backflip", 10, kJump, &F::backflipFrames},
}};

// Regular and nollie forms of the flat tricks, swapped by the stance a
// nose or tail grind leaves the board in.
constexpr std::array<std::array<int, 2>, 5> kNolliePairs{{
    {T::TRICK_KICKFLIP, T::TRICK_NOLLIEFLIP},
    {T::TRICK_POPSHUV, T::TRICK_NOLLIE_POPSHUV},
    {T::TRICK_360_KICKFLIP, T::TRICK_NOLLIE_360_KICKFLIP},
    {T::TRICK_360_OLLIE, T::TRICK_NOLLIE_360_OLLIE},
    {T::TRICK_OLLIE, T::TRICK_NOLLIE},
}};

}  // namespace

// Rows stand in id order, so an id from 0 to 42 is also its index; inserting a row elsewhere would
// shift the later ones. Check frames before applying it, because the rows for no trick and for the
// pedal hold nullptr there.
const std::array<TrickRow, TrickIds::numberOfTricks>& TrickTable() { return kTricks; }

// Lists the same fourteen ids whose rows use the Link stepper, five for the BMX and nine for the
// board. Keep the two in step. IsFillerTrick forwards here, so a change affects both questions.
bool TrickIds::IsGrindTrick(int t) {
    return In(t, {TRICK_PEG_GRIND, TRICK_ICEPICK, TRICK_TOOTHPICK, TRICK_BMX_FEEBLE, TRICK_BMX_SMITH,
                  TRICK_5050_GRIND, TRICK_KROOKS, TRICK_NOSESLIDE, TRICK_NOSE_BLUNT, TRICK_FIVE_O,
                  TRICK_BOARDSLIDE, TRICK_SMITH_GRIND, TRICK_DARKSLIDE, TRICK_BACKLIP});
}

// A subset of the grind tricks, with board grinds only; each BMX grind gives false.
bool TrickIds::IsDeepGrindTrick(int t) {
    return In(t, {TRICK_BOARDSLIDE, TRICK_BACKLIP, TRICK_DARKSLIDE, TRICK_SMITH_GRIND});
}

// Covers landings, strokes and the push-off. No trick, victory and race lost are not in the set
// and give false.
bool TrickIds::IsNonScoringTrick(int t) {
    return In(t, {TRICK_LAND_SOFT, TRICK_LAND_HARD, TRICK_PEDAL, TRICK_PUSH, TRICK_PUSH_OFF});
}

// Shares no id with IsTailGrind. The 50-50, the boardslide and the BMX grinds belong to neither,
// so a false answer here does not imply a tail grind.
bool TrickIds::IsNoseGrind(int t) { return In(t, {TRICK_KROOKS, TRICK_NOSE_BLUNT, TRICK_NOSESLIDE}); }

bool TrickIds::IsTailGrind(int t) {
    return In(t, {TRICK_SMITH_GRIND, TRICK_FIVE_O, TRICK_BACKLIP, TRICK_DARKSLIDE});
}

// Searches the first column only: a kickflip, 20, becomes a nollieflip, 21, while 21 comes back as
// 21. Applying it twice therefore changes nothing more.
int TrickIds::NollieForm(int t) {
    for (const auto& pair : kNolliePairs)
        if (pair[0] == t) return pair[1];
    return t;
}

// The reverse lookup, from the second column: 21 becomes 20 and 20 stays 20. Each id appears in
// one pair only, which keeps the two directions consistent.
int TrickIds::RegularForm(int t) {
    for (const auto& pair : kNolliePairs)
        if (pair[1] == t) return pair[0];
    return t;
}

}  // namespace tl
