// Number and boolean texts of the saved files: fixed, locale-free forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tl {

// The general decimal form with up to 7 significant digits ("95", "0.5",
// "1e+07"); a float that those digits would not give back unchanged gets
// the shortest text that does.
std::string FormatFloat(float value);
std::string FormatInt(int64_t value);

// Surrounding spaces are allowed; anything else that is not the number
// (a '+', trailing text, out of range, not finite) gives none.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace tl
