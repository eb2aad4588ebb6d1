// The preference file's one-line text: entries joined by " ; ", each the
// escaped key, the escaped value text and the type name joined by " : ".
// In keys and values every ":" is written "\:" and every ";" "\;", so the
// separators only ever stand between fields and entries.
//
//   LEVELS_UNLOCKED_1 : 3 : System.Int32 ; SOUND_VOLUME : 95 : System.Single
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tl {

// An entry whose type name is not one of the four, or whose value text
// does not fit its type: it reads as absent but is written back as it was.
struct RawPrefValue {
    std::string text;
    std::string typeName;
    bool operator==(const RawPrefValue&) const = default;
};

using PrefValue = std::variant<int32_t, float, std::string, bool, RawPrefValue>;
using PrefMap = std::map<std::string, PrefValue>;

std::string EscapePrefText(std::string_view text);
std::string UnescapePrefText(std::string_view text);

// "System.Int32", "System.Single", "System.String", "System.Boolean".
std::string PrefTypeName(const PrefValue& value);
// "3", "95", "a:b", "True"; the stored text for a raw entry.
std::string PrefValueText(const PrefValue& value);

// The entries of one line. Well-formed entries always load; a piece with
// fewer than three fields is dropped, a bad value kept raw, a repeated key
// keeps its last value; the first problems are one log line each (made
// printable), the rest one line that counts them; quiet logs none.
PrefMap ParsePrefLine(std::string_view line, bool quiet = false);
// The line for a map, without its line break; an empty map gives "".
// Line breaks inside keys and values are written as spaces; an entry of
// an unknown type whose name could run into the separators is left out.
std::string FormatPrefLine(const PrefMap& map);

}  // namespace tl
