/*
 * Checks MD5 digests against fixed expected values, then the salted guard digest against one
 * assembled by hand. Md5Hex and GlobalSettings::Md5Sum must both give the same lower-case hex for
 * each text. GuardHash is then compared with Md5Hex of the salted text, so it relies on the
 * earlier cases holding.
 */
#include <gtest/gtest.h>

#include "platform/md5.h"
#include "settings/game_session.h"
#include "settings/save_config.h"

namespace tl {
namespace {

// The test suite of RFC 1321, appendix A.5.
TEST(Md5, MatchesTheRfc1321TestSuite) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // The last two texts, 62 and 80 bytes, need a second 64-byte block once padding and length are
    // added.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Md5Hex(c.text), c.digest) << '"' << c.text << '"';
        EXPECT_EQ(GlobalSettings::Md5Sum(c.text), c.digest);
    }
}

TEST(Md5, HashesTheUtf8BytesOfText) {
    // "é" is the two bytes C3 A9 in UTF-8.
    EXPECT_EQ(Md5Hex("\xC3\xA9"), Md5Hex(std::string("\xC3\xA9", 2)));
    // The lone byte E9 is the Latin-1 form of the same letter and must not be converted.
    EXPECT_NE(Md5Hex("\xC3\xA9"), Md5Hex("\xE9"));
}

TEST(GuardHash, IsTheDigestOfTheTextFollowedByBothSalts) {
    // Order matters: text, first salt, second salt.
    std::string salted = std::string("1500") + std::string(SaveConfig::guardSaltFirst) +
                         std::string(SaveConfig::guardSaltSecond);
    EXPECT_EQ(GlobalSettings::GuardHash("1500"), Md5Hex(salted));
    EXPECT_NE(GlobalSettings::GuardHash("1500"), Md5Hex("1500"));
}

}  // namespace
}  // namespace tl
