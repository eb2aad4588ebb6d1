#include "platform/float_chars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace tl {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::to_chars_result FloatToChars(char* first, char* last, float value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::general, precision);
}

#else

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    // from_chars takes no leading space, '+' or hexadecimal; strtof would.
    const std::string text(first, last);
    // Skips a leading minus so the prefix tests see what follows: in "-0x10" digits is 1, and the
    // '0' and 'x' after it get the text refused.
    const size_t digits = text.size() > 0 && text[0] == '-' ? 1 : 0;
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])) ||
        (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X')) ||
        (digits && text.size() > 1 && (text[1] == '+' || text[1] == '-' || std::isspace(static_cast<unsigned char>(text[1])))))
        return {first, std::errc::invalid_argument};
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be misread below.
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    // end points into the copy, so its offset is applied to the caller's buffer: "1.5abc" stops at
    // first + 3.
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

std::to_chars_result FloatToChars(char* first, char* last, float value, int precision) {
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
    // n leaves out the terminating null, so "0.25" fits a buffer of exactly 4 characters.
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, static_cast<size_t>(n));
    return {first + n, std::errc()};
}

std::to_chars_result FloatToChars(char* first, char* last, float value) {
    // NaN never equals itself, so the read-back test below could not succeed for it.
    if (!std::isfinite(value)) return FloatToChars(first, last, value, 1);
    for (int precision = 1; precision < 9; ++precision) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) return FloatToChars(first, last, value, precision);
    }
    // Nine significant digits are enough to read any float back exactly.
    return FloatToChars(first, last, value, 9);
}

#endif

}  // namespace tl
