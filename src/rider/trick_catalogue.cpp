/*
 * Sorts trick ids into the sets the rules ask about and converts flat tricks between stances. The
 * set tests are independent lists, so one id may pass several: TRICK_DARKSLIDE is a grind, a deep
 * grind and a tail grind. The two converters read one pair table in opposite directions, so a new
 * pair serves both.
 */
#include "rider/trick_catalogue.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tl {

namespace {

bool In(int trickType, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), trickType) != set.end();
}

using T = TrickIds;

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

bool TrickIds::IsGrindTrick(int t) {
    return In(t, {TRICK_PEG_GRIND, TRICK_ICEPICK, TRICK_TOOTHPICK, TRICK_BMX_FEEBLE, TRICK_BMX_SMITH,
                  TRICK_5050_GRIND, TRICK_KROOKS, TRICK_NOSESLIDE, TRICK_NOSE_BLUNT, TRICK_FIVE_O,
                  TRICK_BOARDSLIDE, TRICK_SMITH_GRIND, TRICK_DARKSLIDE, TRICK_BACKLIP});
}

bool TrickIds::IsDeepGrindTrick(int t) {
    return In(t, {TRICK_BOARDSLIDE, TRICK_BACKLIP, TRICK_DARKSLIDE, TRICK_SMITH_GRIND});
}

bool TrickIds::IsNonScoringTrick(int t) {
    return In(t, {TRICK_LAND_SOFT, TRICK_LAND_HARD, TRICK_PEDAL, TRICK_PUSH, TRICK_PUSH_OFF});
}

bool TrickIds::IsNoseGrind(int t) { return In(t, {TRICK_KROOKS, TRICK_NOSE_BLUNT, TRICK_NOSESLIDE}); }

// Boardslide, 50-50 and the BMX grinds are on neither the nose nor the tail list, so false here
// does not imply a nose grind.
bool TrickIds::IsTailGrind(int t) {
    return In(t, {TRICK_SMITH_GRIND, TRICK_FIVE_O, TRICK_BACKLIP, TRICK_DARKSLIDE});
}

// Only the first column is searched: 20 becomes 21, while 21 is already a nollie and comes back as
// 21.
int TrickIds::NollieForm(int t) {
    for (const auto& pair : kNolliePairs)
        if (pair[0] == t) return pair[1];
    return t;
}

int TrickIds::RegularForm(int t) {
    for (const auto& pair : kNolliePairs)
        if (pair[1] == t) return pair[0];
    return t;
}

}  // namespace tl
