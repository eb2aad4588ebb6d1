// The level compiler on hostile sources: every count and the input are
// bounded, what the game's loader would refuse is refused at its line, and
// every message is one short printable line.
#include <gtest/gtest.h>

#include <string>

#include "level/level_text.h"
#include "level_source.h"
#include "platform/printable_text.h"
#include "test_support.h"
#include "tool_run_support.h"

namespace tl::test {
namespace {

std::string Source(const std::string& body, const std::string& rows = "14") {
    return "level 1-1 \"Limits\"\nrows " + rows + "\n" + body;
}

std::string Repeated(const std::string& line, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += line;
    return s;
}

TEST(LevelSourceLimits, OversizedCountsAndGridsAreRefusedAtTheirLine) {
    struct Case {
        const char* name;
        std::string source;
        const char* where;  // the line named
        const char* message;
    } cases[] = {
        {"huge flat", Source("flat 100000000\n"), ":3: ", "is not a count from 1 to 4096"},
        {"huge rows", Source("flat 4\n", "2147483646"), ":2: ", "is not a count from 6 to 512"},
        {"rows the loader refuses", Source("flat 4\n", "600"), ":2: ", "from 6 to 512"},
        {"drop past the int range", Source("flat 4\ndrop 2147483647\n"), ":4: ", "is not a count"},
        {"offset past the int range", Source("flat 4\ntoken 1 +2147483647\n"), ":4: ", "bad column offset"},
        {"height past the grid", Source("flat 4\ntoken 2147483647\n"), ":4: ", "bad height"},
        {"too wide", Source("flat 3000\nflat 3000\n"), ":4: ", "the level is 6000 columns wide; the game loads 4096 at most"},
        {"too wide in hazards", Source("flat 4090\n" + Repeated("barrel\n", 10)), ":10: ", "4097 columns wide"},
        {"too wide at the finish", Source("flat 4090\nfinish\n"), ":4: ", "columns wide"},
        {"a second number", Source("flat 4 5\n"), ":3: ", "'flat' takes one number, not '5'"},
    };
    for (const Case& c : cases) {
        const levelc::CompiledLevel level = levelc::CompileLevelSource(c.source, "limits.level");
        EXPECT_NE(level.error.find(std::string("limits.level") + c.where), std::string::npos) << c.name << ": " << level.error;
        EXPECT_NE(level.error.find(c.message), std::string::npos) << c.name << ": " << level.error;
    }
}

TEST(LevelSourceLimits, MessagesAreShortAndPrintable) {
    // The explicit length 13 carries the text past the zero byte, where a plain literal would end.
    // The 524288-character number and word stay under the size limit and reach the parser; the
    // spaces are one byte over 1048576.
    const std::string hostile[] = {
        Source(std::string("\x1b[31mred\0word\n", 13)),
        Source("flat " + std::string(1 << 19, '9') + "\n"),
        Source(std::string(1 << 19, 'w') + "\n"),
        std::string((1 << 20) + 1, ' '),
    };
    for (const std::string& text : hostile) {
        const levelc::CompiledLevel level = levelc::CompileLevelSource(text, "bad\x07name.level");
        ASSERT_FALSE(level.Ok());
        EXPECT_EQ(PrintableText(level.error), level.error);
        EXPECT_LT(level.error.size(), 200u) << level.error.substr(0, 300);
        EXPECT_EQ(level.error.find('\n'), std::string::npos);
    }
    const levelc::CompiledLevel level = levelc::CompileLevelSource(hostile[0], "x.level");
    EXPECT_NE(level.error.find("unknown word '\\x1B[31mred\\x00word'"), std::string::npos) << level.error;
}

// What the compiler writes, the game's loader reads.
TEST(LevelSourceLimits, TheWidestLevelCompiledLoads) {
    // The flats give 4064 columns, the checkpoint and the descent 21 more and the finish 11, so
    // the map lands exactly on the limit; changing one length means rebalancing another.
    std::string body = "flat 3000\n";
    for (int i = 1; i <= 5; ++i) body += "token 1 -" + std::to_string(i) + "\n";
    body += "checkpoint\nflat 1064\ndown 10\nfinish\n";  // 4085 columns, then the run-out to 4096
    const levelc::CompiledLevel level = levelc::CompileLevelSource(Source(body, "512"), "wide.level");
    ASSERT_TRUE(level.Ok()) << level.error;
    EXPECT_EQ(level.map.Columns(), kMaxLevelColumns);
    EXPECT_EQ(level.map.Rows(), kMaxLevelRows);
    EXPECT_TRUE(ParseLevelText(levelc::LevelText(level.map), "wide.txt").grid);
}

TEST(LevelSourceLimits, TheCommandLineRefusesWhatIsNoSource) {
    const auto dir = FreshTempDir("levelc_cli");
    const std::string levelc = BuiltTool("trickline-levelc");
    const std::string source = std::string(TRICKLINE_TEST_LEVELS) + "/race_barrel.level";
    // Exit code 1 goes with an input that cannot be read, 2 with a bad argument list. /dev/zero
    // has no end, so the run finishes only if reading stops at the limit.
    struct Case {
        std::string args;
        int exitCode;
        const char* message;
    } cases[] = {
        {dir.string(), 1, "is a folder, not a file"},
        {"/dev/zero", 1, "is larger than 1048576 bytes; not read"},
        {source + " extra", 2, "extra"},
        {source + " -o " + (dir / "a").string() + " -o " + (dir / "b").string(), 2, "--output"},
    };
    for (const Case& c : cases) {
        const ToolRun r = RunCommand(dir, levelc + " " + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
        // The first newline must also be the last character. Empty output would pass here too, as
        // both sides become npos; the message check before it rules that out.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
    EXPECT_EQ(RunCommand(dir, levelc + " " + source + " -o " + (dir / "race.txt").string()).exitCode, 0);
}

}  // namespace
}  // namespace tl::test
