/*
 * Copies text one character at a time, with Utf8Length judging what starts at each position. A
 * well-formed character is copied whole; otherwise a single byte is escaped and the scan resumes
 * at the next one, so good text after a broken sequence survives.
 */
#include "platform/printable_text.h"

#include <cstdint>

namespace tl {

namespace {

// Length of the well-formed UTF-8 character at s[i], or 0 (RFC 3629:
// no overlong forms, no surrogates, nothing above U+10FFFF).
size_t Utf8Length(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b = at(i);
    if (b < 0x80) return 1;
    size_t n = 0;
    // These bound the second byte only. Narrowing them shuts out overlong forms after E0 and F0,
    // surrogates after ED and values above U+10FFFF after F4.
    uint8_t lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
    else return 0;
    // Has to come before the reads of the following bytes, which would otherwise run past the end.
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

void AppendEscaped(std::string& out, uint8_t b) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
}

}  // namespace

std::string PrintableText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const uint8_t b = static_cast<uint8_t>(s[i]);
        const size_t n = Utf8Length(s, i);
        // A cut-off E2 82 at the end becomes \xE2\x82, each byte failing on its own.
        if (n == 0 || (n == 1 && (b < 0x20 || b == 0x7F))) {
            AppendEscaped(out, b);
            ++i;
            continue;
        }
        out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace tl
