// Number texts of the score label, the race clock and the finish popup.
#pragma once

#include <string>

namespace tl {

// seconds rounded to 1/accuracy, half to even.
float RoundToFraction(float seconds, int accuracy);
// Whole numbers without decimals ("1200"), others in their shortest form.
std::string NumberText(float value);
// The clock: a whole number of seconds still shows its tenth ("12.0").
std::string ClockText(float seconds);
// A race time on the finish popups: always thousandths ("12.350"), so the
// won and lost popups and the best time all read alike.
std::string RaceTimeText(float seconds);
// The gap to the ghost in tenths, ahead positive ("+1.2", "-0.3"); one
// that rounds to nothing has no sign ("0.0").
std::string GapText(float seconds);

}  // namespace tl
