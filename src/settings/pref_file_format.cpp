#include "settings/pref_file_format.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "platform/printable_text.h"
#include "settings/number_text.h"

namespace tl {

namespace {

// The surrounding spaces are part of the separator. A value "a ; b" is written "a \; b", where the
// backslash breaks the match, so splitting does not cut it.
constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kFieldSeparator = " : ";
constexpr const char* kIntType = "System.Int32";
constexpr const char* kFloatType = "System.Single";
constexpr const char* kStringType = "System.String";
constexpr const char* kBoolType = "System.Boolean";

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator is a piece even when empty, so the result is never an
    // empty vector.
    pieces.push_back(text.substr(start));
    return pieces;
}

// The search resumes after each match in the source text, so replacements are not scanned again
// and a replacement that contains the searched text cannot loop.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text, start, at - start).append(to);
        start = at + from.size();
    }
    return out.append(text.substr(start));
}

// What a hand may have put in the file, made fit for the log: printable
// and short.
std::string Shown(std::string_view text) { return PrintableText(text.substr(0, 80)); }

// The load's problems, a few in full and then how many more, so a file of
// a million bad entries is not a million log lines.
class Problems {
public:
    explicit Problems(bool quiet) : quiet_(quiet) {}
    ~Problems() {
        if (!quiet_ && count_ > kListed)
            Log("Preference file: " + std::to_string(count_ - kListed) + " more problems like these");
    }
    void Say(const std::string& line) {
        if (!quiet_ && ++count_ <= kListed) Log("Preference file: " + line);
    }

private:
    static constexpr int kListed = 10;
    bool quiet_;
    int count_ = 0;
};

// The typed value of a text; raw when the type is unknown or the text
// does not parse as it.
PrefValue Convert(std::string_view typeName, std::string text, std::string_view key, Problems& problems) {
    auto raw = [&](std::string_view problem) -> PrefValue {
        problems.Say(std::string(problem) + " in entry " + Shown(key));
        return RawPrefValue{std::move(text), std::string(typeName)};
    };
    if (typeName == kStringType) return text;
    if (typeName == kIntType) {
        if (auto v = ParseInt32(text)) return *v;
        return raw("an int that does not parse");
    }
    if (typeName == kFloatType) {
        if (auto v = ParseFloat(text)) return *v;
        return raw("a float that does not parse");
    }
    if (typeName == kBoolType) {
        if (auto v = ParseBool(text)) return *v;
        return raw("a boolean that does not parse");
    }
    return raw("Unsupported type: " + Shown(typeName));
}

}  // namespace

// Backslashes are not escaped themselves, yet texts survive the round trip: each ":" gains one
// backslash here and loses one when read. The text "\:" is written "\\:" and comes back as "\:".
std::string EscapePrefText(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, ":", "\\:"), ";", "\\;");
}

std::string UnescapePrefText(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "\\:", ":"), "\\;", ";");
}

std::string PrefTypeName(const PrefValue& value) {
    // The case numbers follow the order of the alternatives in PrefValue; reordering those means
    // changing this switch and the one in PrefValueText.
    switch (value.index()) {
        case 0: return kIntType;
        case 1: return kFloatType;
        case 2: return kStringType;
        case 3: return kBoolType;
        default: return std::get<RawPrefValue>(value).typeName;
    }
}

std::string PrefValueText(const PrefValue& value) {
    switch (value.index()) {
        case 0: return FormatInt(std::get<int32_t>(value));
        case 1: return FormatFloat(std::get<float>(value));
        case 2: return std::get<std::string>(value);
        case 3: return std::get<bool>(value) ? "True" : "False";
        default: return std::get<RawPrefValue>(value).text;
    }
}

PrefMap ParsePrefLine(std::string_view line, bool quiet) {
    PrefMap map;
    if (line.empty()) return map;
    Problems problems(quiet);
    for (std::string_view piece : Split(line, kEntrySeparator)) {
        std::vector<std::string_view> fields = Split(piece, kFieldSeparator);
        if (fields.size() < 3) {
            problems.Say("dropped an entry with " + std::to_string(fields.size()) + " field(s): " + Shown(piece));
            continue;
        }
        if (fields.size() > 3)
            problems.Say("an entry has " + std::to_string(fields.size()) +
                         " fields; the ones after the third are ignored");
        std::string key = UnescapePrefText(fields[0]);
        PrefValue value = Convert(fields[2], UnescapePrefText(fields[1]), key, problems);
        if (map.count(key)) problems.Say("key " + Shown(key) + " occurs twice; the last one is kept");
        map.insert_or_assign(std::move(key), std::move(value));
    }
    return map;
}

namespace {

// A type name is written unescaped, so one that could run into the
// separators (only an unknown one read from a damaged file) is not
// written back at all.
bool IsWritableTypeName(std::string_view name) {
    // A name such as "A ; B" would be read back as the end of one entry and the start of another.
    return !name.empty() && name.find_first_of(" :;") == std::string_view::npos;
}

// Only the first line of the file is read: a line break inside a text
// would cut off every entry after it.
std::string OnOneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

std::string FormatPrefLine(const PrefMap& map) {
    std::string line;
    // The map iterates in key order, so equal maps give the same line whatever order their keys
    // were set in.
    for (const auto& [key, value] : map) {
        if (!IsWritableTypeName(PrefTypeName(value))) continue;
        // Tests the line rather than a position, because entries may have been skipped before this
        // one; the first one written gets no separator.
        if (!line.empty()) line += kEntrySeparator;
        line += EscapePrefText(OnOneLine(key));
        line += kFieldSeparator;
        line += EscapePrefText(OnOneLine(PrefValueText(value)));
        line += kFieldSeparator;
        line += PrefTypeName(value);
    }
    return line;
}

}  // namespace tl
