// Lists and grids as saved text: values in index order joined by "_"
// ("5000_9000_0"), floats in their general decimal form.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

std::string JoinInts(std::span<const int> values);
std::string JoinFloats(std::span<const float> values);

// The fields between the "_" separators, empty ones kept: "" gives one
// empty field, "1_2_" three.
std::vector<std::string_view> SplitListFields(std::string_view text);

// Field index parsed as a number, or fallback when the list is too short
// or the field is not a number: a damaged list keeps its good values.
int IntField(const std::vector<std::string_view>& fields, size_t index, int fallback);
float FloatField(const std::vector<std::string_view>& fields, size_t index, float fallback);

}  // namespace tl
