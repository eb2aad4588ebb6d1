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

}  // namespace tl
