/*
 * Hashes a byte string with libmd's MD5 and returns the digest as 32 lowercase hex digits, high
 * half of each byte first, so 0xA5 gives "a5".
 */
#include <md5.h>

#include "platform/md5.h"

namespace tl {

std::string Md5Hex(std::string_view utf8) {
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size());
    uint8_t digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &ctx);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * MD5_DIGEST_LENGTH);
    for (uint8_t byte : digest) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0xF];
    }
    return hex;
}

}  // namespace tl
