// Number texts of the score label, the race clock and the finish popup.
#include "rules/finish_numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "settings/number_text.h"

namespace tl {

std::string NumberText(float value) {
    // The size limit keeps the cast within int64_t; NaN, infinities and larger values go to
    // FormatFloat instead.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return FormatInt(static_cast<int64_t>(value));
    return FormatFloat(value);
}

float RoundToFraction(float seconds, int accuracy) {
    // In the default rounding mode ties go to even: 0.25 s at accuracy 10 becomes 2.5, then 2,
    // giving 0.2.
    return std::nearbyint(seconds * static_cast<float>(accuracy)) / static_cast<float>(accuracy);
}

std::string ClockText(float seconds) {
    std::string text = NumberText(seconds);
    if (seconds == std::trunc(seconds) && std::isfinite(seconds)) text += ".0";
    return text;
}

std::string RaceTimeText(float seconds) {
    if (!std::isfinite(seconds)) return "N/A";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(RoundToFraction(seconds, 1000)));
    return text;
}

std::string GapText(float seconds) {
    if (!std::isfinite(seconds)) return "";
    const float tenths = RoundToFraction(seconds, 10);
    // A gap of -0.04 rounds to negative zero, which compares equal to 0 and so returns before
    // "%+.1f" could print a sign.
    if (tenths == 0) return "0.0";
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", static_cast<double>(tenths));
    return text;
}

}  // namespace tl
