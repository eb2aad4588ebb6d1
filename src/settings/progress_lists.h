// Decoding the saved list texts ("5000_9000_0") into the progress tables.
// trusted is false when the category's guard hash did not match while its
// version marker was set. A damaged list never stops a load: too few
// fields or a field that is not a number give that entry's safe default
// (0, or 99999 s for a race time) and the good fields still load.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "settings/global_settings.h"

namespace tl {

inline constexpr float kNoRaceTime = 99999;  // s; a race without a best time

// Fewer than two fields: every score 0.
void DecodeLevelScores(std::string_view text, bool trusted, std::span<int, kLevelsPerLocation> row);
// Fewer than two fields: the row is left as it is.
void DecodeLevelFlags(std::string_view text, bool trusted, std::span<int, kLevelsPerLocation> row);
// Fewer than two fields or not trusted: every time kNoRaceTime.
void DecodeRaceTimes(std::string_view text, bool trusted, std::span<float, kNumberOfRaces> times);
// Returns the new totalFlags: 0 with the flags left as they are when there
// are fewer than two fields, else the sum of the decoded flags.
int DecodeRaceFlags(std::string_view text, bool trusted, std::span<int, kNumberOfRaces> flags);
// Fewer than two fields: left as they are.
void DecodeGCAchievements(std::string_view text, std::span<int, kNumberOfGCAchievements> entries);

// The sum of the values, held to the int range.
int SaturatedSum(std::span<const int> values);

}  // namespace tl
