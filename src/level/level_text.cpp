/*
 * Turns comma-separated level text into a LevelMap, or into a message naming the resource and, for
 * a bad row, its line. ParseLevelText gathers trimmed lines, checks the size, then passes the
 * fields of each line through ParseField, stopping at the first error. The pieces are views into
 * the caller's text, which must stay alive during the call.
 */
#include "level/level_text.h"

#include <charconv>
#include <vector>

#include "platform/printable_text.h"

namespace tl {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Empty parts are kept: "1,,2" gives three, and a trailing comma adds an empty last field, which
// ParseField then refuses.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::optional<int> ParseField(std::string_view field) {
    field = TrimLevelWhiteSpace(field);
    // from_chars accepts no leading plus, so one is removed. "+-5" keeps its plus and is therefore
    // refused, not read as -5.
    if (field.size() > 1 && field[0] == '+' && field[1] != '-') field.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Besides an empty field, this refuses numbers too large for an int and leftovers such as the
    // x in "12x".
    if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view s) {
    constexpr size_t kShown = 20;  // enough to recognise the field
    std::string shown(s.substr(0, kShown));
    if (s.size() > kShown) shown += "...";
    return "\"" + PrintableText(shown) + "\"";
}

}  // namespace

std::string_view TrimLevelWhiteSpace(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

LevelTextResult ParseLevelText(std::string_view text, std::string_view resourceName) {
    const std::string where = PrintableText(resourceName);
    std::vector<std::string_view> lines;
    for (std::string_view line : Split(text, '\n')) {
        line = TrimLevelWhiteSpace(line);
        // The first blank line ends the grid and whatever follows is ignored. A final newline ends
        // it the same way.
        if (line.empty()) break;
        lines.push_back(line);
    }
    if (lines.empty()) return {std::nullopt, where + ": no level grid (the first line is blank)"};
    const size_t fieldsOfFirst = Split(lines[0], ',').size();
    // Tested before the grid is allocated. The first line sets the width, and longer lines are
    // refused below.
    if (fieldsOfFirst > kMaxLevelColumns || lines.size() > kMaxLevelRows)
        return {std::nullopt, where + ": " + std::to_string(fieldsOfFirst) + " x " + std::to_string(lines.size()) +
                                  " cells is larger than the largest level, " + std::to_string(kMaxLevelColumns) +
                                  " x " + std::to_string(kMaxLevelRows)};

    const int columns = static_cast<int>(fieldsOfFirst);
    // Cells start at 0, so a line with fewer fields than the first leaves the rest of its row
    // empty.
    LevelMap grid(static_cast<int>(lines.size()), columns);
    for (size_t row = 0; row < lines.size(); ++row) {
        std::vector<std::string_view> fields = Split(lines[row], ',');
        std::string lineName = where + ": line " + std::to_string(row + 1);
        if (static_cast<int>(fields.size()) > columns)
            return {std::nullopt, lineName + " has " + std::to_string(fields.size()) + " fields, more than the " +
                                      std::to_string(columns) + " of line 1"};
        for (size_t col = 0; col < fields.size(); ++col) {
            std::optional<int> value = ParseField(fields[col]);
            if (!value)
                return {std::nullopt, lineName + ", field " + std::to_string(col + 1) + ": " +
                                          Quoted(TrimLevelWhiteSpace(fields[col])) + " is not an integer"};
            grid(static_cast<int>(row), static_cast<int>(col)) = *value;
        }
    }
    return {std::move(grid), {}};
}

}  // namespace tl
