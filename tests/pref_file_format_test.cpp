/*
 * Pins down the text form in which preferences are saved: a single line of entries, each with a
 * key, a value and a type name. FormatPrefLine writes a PrefMap in key order and ParsePrefLine
 * reads it back, so most checks send a map or a line through one or both. Damaged entries must not
 * cost the good ones. The NumberText tests cover the conversions between numbers or booleans and
 * text.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "settings/number_text.h"
#include "settings/pref_file_format.h"

namespace tl {
namespace {

TEST(PrefFileFormat, EscapesColonAndSemicolonAndLoadsThemBack) {
    PrefMap map{{"KEY", std::string("a:b;c")}};
    std::string line = FormatPrefLine(map);
    // Separators inside a value get a backslash, doubled here only by the C++ literal: a:b;c is
    // written as a\:b\;c.
    EXPECT_EQ(line, "KEY : a\\:b\\;c : System.String");
    EXPECT_EQ(ParsePrefLine(line), map);
}

TEST(PrefFileFormat, EscapingRoundTripsAwkwardKeysAndValues) {
    // Keys need the same care as values. The rows cover separators with their spaces, backslashes
    // that must not be taken for escapes, a backslash at the very end, and an empty key with an
    // empty value, which still counts as an entry.
    PrefMap map{
        {"a : b", std::string(" ; ")},
        {"back\\slash", std::string("\\:\\;")},
        {"", std::string("")},
        {"ends with \\", std::string("x\\")},
        {"k;", std::string(" : : ")},
    };
    EXPECT_EQ(ParsePrefLine(FormatPrefLine(map)), map);
}

TEST(PrefFileFormat, LoadsTheTwoEntryLine) {
    PrefMap map = ParsePrefLine("LEVELS_UNLOCKED_1 : 3 : System.Int32 ; SOUND_VOLUME : 95 : System.Single");
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(std::get<int32_t>(map.at("LEVELS_UNLOCKED_1")), 3);
    EXPECT_EQ(std::get<float>(map.at("SOUND_VOLUME")), 95.0f);
}

TEST(PrefFileFormat, WritesEachTypeWithItsNameAndText) {
    PrefMap map{{"b", true}, {"f", -2.5f}, {"i", int32_t{-7}}, {"s", std::string("x")}};
    // The type held in the map decides the type name, so an int saved as a float would come back
    // under another type. Booleans are written with a capital letter.
    EXPECT_EQ(FormatPrefLine(map),
              "b : True : System.Boolean ; f : -2.5 : System.Single ; i : -7 : System.Int32 ; "
              "s : x : System.String");
    EXPECT_EQ(FormatPrefLine({}), "");
}

TEST(PrefFileFormat, BadEntriesAreSkippedAndTheGoodOnesLoad) {
    LogCapture log;
    // Entries with fewer than three fields are dropped, a fourth field is ignored, the later of
    // two equal keys wins, and the case of a boolean does not matter.
    PrefMap map = ParsePrefLine(
        "GOOD1 : 1 : System.Int32 ; "
        "NOFIELDS ; "
        "TWO : fields ; "
        " ; "
        "ODD : 1 : System.Double ; "
        "NAN : abc : System.Int32 ; "
        "BIG : 99999999999 : System.Int32 ; "
        "DUP : 1 : System.Int32 ; DUP : 2 : System.Int32 ; "
        "EXTRA : 5 : System.Int32 : more ; "
        "B : tRuE : System.Boolean ; "
        "GOOD2 : 0.25 : System.Single");
    EXPECT_EQ(std::get<int32_t>(map.at("GOOD1")), 1);
    EXPECT_EQ(std::get<float>(map.at("GOOD2")), 0.25f);
    EXPECT_EQ(std::get<int32_t>(map.at("DUP")), 2);
    EXPECT_EQ(std::get<int32_t>(map.at("EXTRA")), 5);
    EXPECT_EQ(std::get<bool>(map.at("B")), true);
    EXPECT_EQ(map.count("NOFIELDS") + map.count("TWO"), 0u);
    // These have all their fields but no usable value, BIG being beyond the int32 limit of
    // 2147483647. They are kept raw instead of dropped, so that saving does not lose them.
    for (const char* unusable : {"ODD", "NAN", "BIG"})
        EXPECT_TRUE(std::holds_alternative<RawPrefValue>(map.at(unusable))) << unusable;
    EXPECT_TRUE(log.Contains("Unsupported type: System.Double"));
    EXPECT_TRUE(log.Contains("4 fields"));
    EXPECT_TRUE(ParsePrefLine("").empty());
}

TEST(PrefFileFormat, UnusableEntriesAreWrittenBackAsTheyWere) {
    PrefMap map = ParsePrefLine("ODD : 1\\:2 : System.Double ; K : v : System.String");
    // The raw entry keeps its text, escape included, and only its place changes, since entries are
    // written in key order.
    EXPECT_EQ(FormatPrefLine(map), "K : v : System.String ; ODD : 1\\:2 : System.Double");
}

TEST(PrefFileFormat, NothingWrittenCanSpillOutOfItsLineOrField) {
    // A line break would end the line and lose every later entry.
    PrefMap map{{"A", std::string("one\ntwo")}, {"B", int32_t{2}}};
    std::string line = FormatPrefLine(map);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(std::get<int32_t>(ParsePrefLine(line).at("B")), 2);
    // An unknown type whose name would run into the next separator.
    PrefMap damaged = ParsePrefLine("K : v : Odd;Type ; L : 1 : System.Int32");
    // Written out as it stands, the semicolon in the type name would split the entry in two, so
    // the entry is left out and its neighbour survives.
    EXPECT_EQ(FormatPrefLine(damaged), "L : 1 : System.Int32");
}

TEST(NumberText, FloatTextsGiveTheirValuesBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values are written without a decimal point, and a small one gets an exponent of two
    // digits. 12345678 is below 2^24, so a float holds it exactly.
    const Case cases[] = {
        {95, "95"}, {0, "0"}, {99999, "99999"}, {0.5f, "0.5"}, {-1234.5f, "-1234.5"},
        {12345678, "12345678"}, {1e-7f, "1e-07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFloat(c.value), c.text);
        EXPECT_EQ(ParseFloat(c.text), c.value);
    }
    // Checkpoint coordinates keep every bit.
    for (float v : {1234.567f, -0.1f, 3.14159274f, 1.0f / 3.0f})
        EXPECT_EQ(ParseFloat(FormatFloat(v)), v) << FormatFloat(v);
}

TEST(NumberText, RejectsTextThatIsNotWhollyANumber) {
    // 2147483648 is one past the largest int32. Spaces around a number are accepted, as the next
    // check shows, but not inside it, and neither is a leading plus.
    for (const char* bad : {"", " ", "1x", "x1", "+1", "1 2", "2147483648", "nan", "inf", "--1"})
        EXPECT_FALSE(ParseInt32(bad).has_value()) << bad;
    EXPECT_EQ(ParseInt32(" -42 "), -42);
    EXPECT_FALSE(ParseFloat("inf").has_value());
    // Well formed, but beyond the range of a float, so it is refused instead of becoming infinity.
    EXPECT_FALSE(ParseFloat("1e99").has_value());
    EXPECT_EQ(ParseBool("FALSE"), false);
    EXPECT_FALSE(ParseBool("yes").has_value());
}

}  // namespace
}  // namespace tl
