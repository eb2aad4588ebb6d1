// Text from outside (a file name, a quoted field of a level text) on its way
// to a terminal or a JSON document, both of which need valid UTF-8 and
// neither of which should receive raw control characters.
#pragma once

#include <string>
#include <string_view>

namespace tl {

// s with every byte that is not part of a well-formed UTF-8 character, and
// every control character, written as \xHH. Valid printable text passes
// through unchanged.
std::string PrintableText(std::string_view s);

}  // namespace tl
