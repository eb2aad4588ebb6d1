// MD5 digest (RFC 1321). The save guards use it to notice hand-edited
// values; it is not a security measure.
#pragma once

#include <string>
#include <string_view>

namespace tl {

// The digest of the bytes of utf8 as 32 lower-case hex digits, high digit
// of each byte first.
std::string Md5Hex(std::string_view utf8);

}  // namespace tl
