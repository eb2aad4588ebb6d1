/*
 * Converts single numbers and booleans to text and back without consulting the locale. Both number
 * parsers go through one template that trims the text and demands that all of the rest is used.
 * The float formatter calls the float parser to check its own output, so a change to parsing can
 * change what is written.
 */
#include "settings/number_text.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/float_chars.h"

namespace tl {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded; other bytes must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    T value{};
    auto [end, ec] = [&] {
        if constexpr (std::is_same_v<T, float>)
            return FloatFromChars(text.data(), text.data() + text.size(), value);
        else
            return std::from_chars(text.data(), text.data() + text.size(), value);
    }();
    // Parsing stops at the first character that does not fit: "12abc" yields 12 with end at "a",
    // so comparing end with the text's end is what refuses it.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatFloat(float value) {
    char buf[32];
    auto seven = FloatToChars(buf, buf + sizeof buf, value, 7);
    std::string text(buf, seven.ptr);
    // 16777216 at seven digits is 1.677722e+07, which reads back as 16777220, so the shortest form
    // is used instead. Infinity and NaN never compare equal here, hence the separate test.
    if (ParseFloat(text) == value || !std::isfinite(value)) return text;
    auto shortest = FloatToChars(buf, buf + sizeof buf, value);
    return std::string(buf, shortest.ptr);
}

std::string FormatInt(int64_t value) { return std::to_string(value); }

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseWhole<int32_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    std::optional<float> value = ParseWhole<float>(text);
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace tl
