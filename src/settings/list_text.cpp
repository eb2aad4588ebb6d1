/*
 * Turns arrays of numbers into one text and reads them back field by field. Reading splits the
 * text once, then looks up and parses one index at a time, giving the caller's fallback for that
 * index alone. The split fields are views into the caller's text, so that text must outlive them.
 */
#include "settings/list_text.h"

#include "settings/number_text.h"

namespace tl {

namespace {

constexpr char kSeparator = '_';

template <typename T, typename Format>
std::string Join(std::span<const T> values, Format format) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += kSeparator;
        text += format(values[i]);
    }
    return text;
}

}  // namespace

std::string JoinInts(std::span<const int> values) {
    return Join(values, [](int v) { return FormatInt(v); });
}

std::string JoinFloats(std::span<const float> values) {
    return Join(values, [](float v) { return FormatFloat(v); });
}

std::vector<std::string_view> SplitListFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t at = text.find(kSeparator); at != std::string_view::npos;
         at = text.find(kSeparator, start)) {
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // After a trailing separator start equals text.size(), where substr still gives an empty view
    // instead of throwing.
    fields.push_back(text.substr(start));
    return fields;
}

int IntField(const std::vector<std::string_view>& fields, size_t index, int fallback) {
    if (index >= fields.size()) return fallback;
    return ParseInt32(fields[index]).value_or(fallback);
}

float FloatField(const std::vector<std::string_view>& fields, size_t index, float fallback) {
    if (index >= fields.size()) return fallback;
    return ParseFloat(fields[index]).value_or(fallback);
}

}  // namespace tl
