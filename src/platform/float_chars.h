// std::from_chars and std::to_chars for float, where the standard library
// has them; a library without them (the browser toolchain's) gets the
// same results from strtof and snprintf in the "C" locale.
#pragma once

#include <charconv>

namespace tl {

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
// The shortest text that reads back as value.
std::to_chars_result FloatToChars(char* first, char* last, float value);
// std::chars_format::general with that many significant digits (printf's %g).
std::to_chars_result FloatToChars(char* first, char* last, float value, int precision);

}  // namespace tl
