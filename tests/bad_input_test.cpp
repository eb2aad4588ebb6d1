// Hostile and careless input: level texts, scripts, ghost files and output
// paths that once crashed, hung or misled. Each answer is one clear line or
// the sound behaviour.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "headless_run_support.h"
#include "rider/run_report.h"
#include "game_fixture.h"
#include "level_check.h"
#include "level/level_text.h"
#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/headless/input_script.h"
#include "platform/input.h"
#include "platform/printable_text.h"
#include "rules/ghost_file.h"
#include "test_support.h"
#include "tool_run_support.h"

namespace tl::test {
namespace {

// Command for the level inspector; the tests run it as its own process through RunCommand, so they
// judge its real exit code and output streams.
std::string LevelTool() { return BuiltTool("trickline-level"); }

// A valid sequence passes through whole, while in an invalid one each byte is escaped by itself as
// \x and two capital hex digits. So the two bytes e2 82 of a character cut short give two escapes,
// not one.
TEST(PrintableText, EscapesWhatIsNotValidUtf8OrPrintable) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},                  // valid UTF-8 kept
        {"caf\xe9", "caf\\xE9"},                           // Latin-1
        {"\xff.txt", "\\xFF.txt"},                         // a file name byte
        {"\xe2\x82", "\\xE2\\x82"},                        // a character cut short
        {"\xc0\xaf", "\\xC0\\xAF"},                        // overlong
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},              // surrogate
        {"a\x1b[2Jb", "a\\x1B[2Jb"},                       // terminal escape
    };
    for (const Case& c : cases) EXPECT_EQ(PrintableText(c.in), c.out) << c.in;
}

// A bad field of bytes that are not UTF-8, in a file whose name is not
// UTF-8 either: the inspector's JSON is valid and names the field.
TEST(BadLevelText, NonUtf8FieldsAndNamesGiveValidJson) {
    const auto dir = FreshTempDir("bad_utf8");
    // The third field is 19 + 2 = 21 bytes long, so a cut at 20 falls inside the two-byte
    // character and leaves a lone \xc3. A message that quotes the shortened field must escape that
    // byte too, although the field itself was valid UTF-8.
    const std::string fields[] = {"\xe9t\xe9", "\xff", std::string(19, 'a') + "\xc3\xa9"};  // the last cut at 20 bytes
    for (const std::string& field : fields) {
        const auto file = dir / "lev\xff.txt";
        std::ofstream(file) << "0,0,0,0\n1," << field << ",1,1\n";
        ToolRun r = RunCommand(dir, LevelTool() + " '" + file.string() + "' --json");
        EXPECT_EQ(r.exitCode, 2) << r.err;
        // With exceptions off, a parse failure gives a discarded value instead of throwing, so the
        // next check fails and prints the raw output.
        nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_TRUE(j.is_object()) << r.out << r.err;
        EXPECT_NE(j["problems"][0].get<std::string>().find("is not an integer"), std::string::npos);
        ToolRun text = RunCommand(dir, LevelTool() + " '" + file.string() + "'");
        // Escaped text must come through PrintableText unchanged, so a line that differs still
        // held a raw byte. Splitting first keeps the line breaks themselves out of the comparison.
        std::istringstream lines(text.out);
        for (std::string line; std::getline(lines, line);)
            EXPECT_EQ(PrintableText(line), line);  // what reaches the terminal is already clean
    }
}

TEST(BadLevelText, OversizedGridsAreRefusedBeforeAllocating) {
    const std::string wide = std::string("1") + std::string(2 * kMaxLevelColumns, ',') + "\n";  // 8193 fields
    std::string tall;
    // The <= makes 513 rows, one more than the limit of 512, while the width of 2 stays well
    // inside. Each of the two texts thus breaks one limit only.
    for (int i = 0; i <= kMaxLevelRows; ++i) tall += "1,1\n";
    for (const std::string& text : {wide, tall}) {
        LevelTextResult r = ParseLevelText(text, "huge.txt");
        EXPECT_FALSE(r.grid);
        EXPECT_NE(r.error.find("larger than the largest level, 4096 x 512"), std::string::npos) << r.error;
    }
    // Both limits are inclusive: one "0" and 4095 times ",0" make 4096 columns, and 512 such rows
    // must still parse.
    std::string largest;
    std::string row = "0";
    for (int i = 1; i < kMaxLevelColumns; ++i) row += ",0";
    for (int i = 0; i < kMaxLevelRows; ++i) largest += row + "\n";
    EXPECT_TRUE(ParseLevelText(largest, "largest.txt").grid);
}

TEST(BadLevelText, SpecialFilesAreReadOnlyUpToTheLimit) {
    std::string error;
    // /dev/zero never ends, so the read itself has to stop at the limit; waiting for the end of
    // the file would hang.
    EXPECT_FALSE(ReadFileBounded("/dev/zero", 1000, &error));
    EXPECT_EQ(error, "/dev/zero: is larger than 1000 bytes; not read");
    EXPECT_FALSE(ReadFileBounded(TRICKLINE_TEST_TMP, 1000, &error));
    EXPECT_NE(error.find("is a folder"), std::string::npos);
    const auto dir = FreshTempDir("bounded");
    // Exactly at the limit is still accepted. The temporary stream is closed at the end of this
    // statement, so all 1000 bytes are written before the read below.
    std::ofstream(dir / "exact") << std::string(1000, 'x');
    auto bytes = ReadFileBounded(dir / "exact", 1000, &error);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 1000u);
    // Each reader of a named file is bounded, whatever the file is.
    for (const char* args : {"--level-file /dev/zero", "--script /dev/zero"}) {
        ToolRun r = RunCommand(dir, std::string(TRICKLINE_BINARY) + " --headless --level 1-1 --frames 5 " + args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.err.find("not read"), std::string::npos) << args << ": " << r.err;
    }
    ToolRun tool = RunCommand(dir, LevelTool() + " /dev/zero");
    EXPECT_EQ(tool.exitCode, 2);
    EXPECT_NE(tool.err.find("larger than"), std::string::npos) << tool.err;
}

TEST(BadLevelText, AnEmptyLevelFileIsAnError) {
    const auto dir = FreshTempDir("empty_level");
    // Spaces, a carriage return and line breaks are all the file holds, so a level counts as empty
    // by its content and not by its size in bytes.
    std::ofstream(dir / "empty.txt") << "  \r\n\n";
    ToolRun r = RunCommand(dir, std::string(TRICKLINE_BINARY) + " --headless --json --level 1-1 --frames 5 --level-file " +
                                    (dir / "empty.txt").string() + " --save-dir " + (dir / "save").string());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("empty.txt is empty"), std::string::npos) << r.err;
    // Even with --json a refused start prints nothing to standard output, so a caller never gets a
    // partial report.
    EXPECT_TRUE(r.out.empty());
}

// Columns 14-17 of row 1 are open, with nothing below them.
TEST(BottomlessPit, TheInspectorNamesTheColumnsAndTheRiderSlams) {
    std::ifstream in(std::string(TRICKLINE_TEST_LEVELS) + "/pit.txt");
    // The empty braces stand for the end-of-stream iterator, so this reads the whole file with its
    // line breaks.
    const std::string text(std::istreambuf_iterator<char>(in), {});
    LevelInspection inspected = InspectLevel(text, "pit.txt", 1);
    bool named = false;
    // The wording of the problem may change, but one entry must give the range as "column(s)
    // 14-17".
    for (const std::string& p : inspected.problems) named |= p.find("column(s) 14-17") != std::string::npos;
    EXPECT_TRUE(named);
    // A grid of nothing but zeros has no ground at all and must also be reported.
    EXPECT_TRUE(InspectLevel("0,0,0,0\n0,0,0,0\n", "air", 1).problems.size() >= 1);

    const auto dir = FreshTempDir("pit_run");
    HeadlessRun run = RunFixtureLevel(dir, "pit", "--frames 1500");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_GE(run.outcome["slams"].get<int>(), 1);
    // Height grows upward, so a fall shows as an ever lower y. A rider whom nothing caught would
    // sink past the bound below as the frames go on.
    float lowest = 0;
    for (const TraceRow& row : run.trace) lowest = std::min(lowest, row.y);
    EXPECT_GT(lowest, -400);  // slams at the map's bottom, then is put back
}

TEST(BadOutputPath, OnlyRegularFilesAreReplaced) {
    const auto dir = FreshTempDir("atomic_targets");
    // Opening a FIFO for writing normally blocks until a reader appears, and there is none here.
    // The writer must therefore look at the kind of file before it opens it.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(dir / "folder");
    for (const char* name : {"fifo", "folder"}) {
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(dir / name, "x", &error)) << name;
        EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
    }
    // The refusal must leave the target as it was: a replacement by rename would have put a
    // regular file in the FIFO's place.
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo"));
    std::string error;
    EXPECT_FALSE(WriteFileAtomically("/dev/null", "x", &error));
    EXPECT_NE(error.find("a device"), std::string::npos) << error;
    EXPECT_TRUE(WriteFileAtomically(dir / "plain", "x", &error)) << error;

    // Shared start of the ghost and trace commands below; each adds only the output path under
    // test.
    const std::string run = std::string(TRICKLINE_BINARY) + " --headless --race 1 --frames 30 --save-dir " +
                            (dir / "save").string() + " --level-file " + TRICKLINE_TEST_LEVELS + "/race_finish.txt";
    ToolRun ghost = RunCommand(dir, run + " --record-ghost " + (dir / "fifo").string());
    EXPECT_EQ(ghost.exitCode, 2);
    EXPECT_NE(ghost.err.find("not a regular file"), std::string::npos) << ghost.err;
    // On Linux /dev/full can be opened, but every write to it fails for lack of space. Success at
    // opening therefore proves nothing, and the failure must still reach the exit code and the
    // message.
    ToolRun shot = RunCommand(dir, std::string(TRICKLINE_BINARY) + " --screenshot /dev/full --frames 1");
    EXPECT_NE(shot.exitCode, 0);
    EXPECT_NE(shot.err.find("Screenshot /dev/full failed"), std::string::npos) << shot.err;
    ToolRun trace = RunCommand(dir, run + " --trace /dev/full");
    EXPECT_EQ(trace.exitCode, 2);
    EXPECT_NE(trace.err.find("cannot write trace file /dev/full"), std::string::npos) << trace.err;
}

TEST(BadInputScript, FramesNearTheIntegerLimitAreRefused) {
    std::string error;
    // The first number is the largest 64-bit signed integer and the second is one less, so adding
    // a swipe's two further frames to it would overflow. The third is just one past the limit of
    // 100000000.
    for (const char* line : {"9223372036854775807 tap 1 1", "9223372036854775806 swipe 1 1 2 2", "100000001 down 0 1 1"}) {
        EXPECT_FALSE(ParseInputScript(line, "big.txt", error)) << line;
        EXPECT_NE(error.find("big.txt:1: frame"), std::string::npos) << error;
        EXPECT_NE(error.find("past the last frame"), std::string::npos) << error;
    }
    // The limit applies to the frame written in the script, not to the frames a gesture runs on: a
    // swipe at 100000000 is accepted and ends at 100000002.
    auto last = ParseInputScript("100000000 swipe 1 1 2 2", "edge.txt", error);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->LastFrame(), kMaxScriptFrame + 2);
}

// Many touches in one frame keep their meaning (each lift ends the oldest
// live touch of its finger); the cost is measured in bench/.
TEST(ManyTouches, ALiftEndsTheOldestLiveTouchOfItsFinger) {
    Input input;
    input.BeginFrame();
    // Finger 0 goes down at 0, 3, ... 999, finger 1 at 1, 4, ... 997 and finger 2 at 2, 5, ...
    // 998. Only the last of each stays live, which leaves 1000 - 3 = 997 ended.
    for (int i = 0; i < 1000; ++i) input.FingerDown(i % 3, {float(i), 0});
    EXPECT_EQ(input.TouchCount(), 1000);
    input.BeginFrame();  // each down after the first of a finger lifted the one before
    int ended = 0, live = 0;
    // The conditional picks which counter to raise, so every touch that has not ended counts as
    // live, whatever its other phase.
    for (const Touch& t : input.Touches()) (t.phase == TouchPhase::Ended ? ended : live) += 1;
    EXPECT_EQ(ended, 997);
    EXPECT_EQ(live, 3);
    for (const Touch& t : input.Touches()) {
        if (t.phase != TouchPhase::Ended) {
            EXPECT_GE(t.position.x, 997);  // the newest of each finger lives
        }
    }
    // The 997 ended touches have been shown for one frame and are dropped here; only the three
    // live ones remain.
    input.BeginFrame();
    input.FingerMove(1, {5000, 7});
    ASSERT_EQ(input.TouchCount(), 3);
    for (const Touch& t : input.Touches()) {
        if (t.fingerId == 1) {
            EXPECT_EQ(t.deltaPosition.x, 5000 - 997);  // finger 1's newest is the one at 997
        }
    }
    // This touch began in an earlier frame, so it is gone after the next BeginFrame. Those put
    // down and lifted within one frame were still listed as ended after theirs. The second lift
    // must not fall on another finger's touch, or one would be left instead of two.
    input.FingerUp(1, {1, 1});
    input.FingerUp(1, {2, 2});  // no live touch of finger 1 left: ignored
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 2);
}

// Writes the lowest byte first by shifting, so the result does not depend on the machine's byte
// order: 1.0f, bits 3F800000, becomes 00 00 80 3F.
void PutFloat(std::vector<uint8_t>& bytes, float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

// Builds a ghost file: the count as a float, then five floats per record, x first and the time
// fourth. The count is passed apart from the records so that a test can make them disagree. Two
// records take 4 + 2 * 20 = 44 bytes, before any trailing zeros.
std::vector<uint8_t> Ghost(float count, std::vector<std::array<float, 5>> records, size_t trailing = 0) {
    std::vector<uint8_t> bytes;
    PutFloat(bytes, count);
    for (const auto& r : records)
        for (float v : r) PutFloat(bytes, v);
    bytes.resize(bytes.size() + trailing, 0);
    return bytes;
}

TEST(BadGhostFile, EachFaultIsNamedAccurately) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    // One value that is not finite discards the whole recording, including the good records before
    // it, whereas a wrong count or trailing bytes keep the whole records that the count covers.
    // The 20 bytes after a zero count are one record of five 4-byte floats.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t records;
        const char* message;  // a fragment of the problem; empty: none
    } cases[] = {
        {"clean", Ghost(2, {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}}), 2, ""},
        {"NaN time", Ghost(2, {{0, 0, 0, 0, 0}, {1, 0, 0, nan, 0}}), 0, "record 2 holds a value that is not a finite"},
        {"infinite x", Ghost(1, {{inf, 0, 0, 0, 0}}), 0, "record 1 holds a value that is not a finite"},
        {"huge count", Ghost(1e9f, {{0, 0, 0, 0, 0}}), 1,
         "its record count 1000000000 is above 20000; it holds only 1 whole records; read 1 records"},
        {"zero count then records", Ghost(0, {{0, 0, 0, 0, 0}}), 0, "20 bytes follow the 0 records its count promises"},
        {"trailing bytes", Ghost(1, {{0, 0, 0, 0, 0}}, 1000), 1, "1000 bytes follow the 1 records"},
    };
    for (const Case& c : cases) {
        GhostFileContents got = ParseGhostFile(c.bytes, 20000);
        EXPECT_EQ(got.records.size(), c.records) << c.name;
        // The empty message needs its own branch, because find("") succeeds on any text and would
        // let an unexpected problem pass.
        if (*c.message == 0) EXPECT_TRUE(got.problem.empty()) << c.name << ": " << got.problem;
        else EXPECT_NE(got.problem.find(c.message), std::string::npos) << c.name << ": " << got.problem;
    }
}

// A ghost that cannot be read whole is refused before the race; a FIFO
// never holds up the start.
TEST(BadGhostFile, AFileThatCannotBeReadIsRefused) {
    const auto dir = FreshTempDir("unusable_ghost");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    // One byte over the limit, so the size alone is the reason for the refusal.
    std::ofstream(dir / "huge.bin", std::ios::binary) << std::string(kMaxGhostFileBytes + 1, '\0');
    // Opening a FIFO for reading waits for a writer that never comes. Should the game do that,
    // timeout ends it after a minute with another exit code than 2, and the test fails instead of
    // hanging.
    const std::string race = "timeout 60 " + std::string(TRICKLINE_BINARY) + " --headless --json --race 1 --frames 30 " +
                             "--level-file " + TRICKLINE_TEST_LEVELS + "/race_finish.txt --save-dir " +
                             (dir / "save").string() + " --ghost-file ";
    struct Case {
        std::string file;
        const char* message;
    } cases[] = {
        {(dir / "fifo").string(), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {(dir / "huge.bin").string(), "is larger than 1048576 bytes; not read"},
    };
    // /dev/zero is refused here for its kind, not its size, so the kind of file is checked before
    // anything is read.
    for (const Case& c : cases) {
        ToolRun r = RunCommand(dir, race + c.file);
        EXPECT_EQ(r.exitCode, 2) << c.file << ": " << r.err;
        EXPECT_NE(r.err.find("trickline: ghost file " + c.file), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // The first line break is also the last character, so the message is exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// A recording with a NaN time is no ghost at all: the race is won on
// reaching the finish and the margin is a number, not null.
TEST(BadGhostFile, ANonFiniteRecordingRacesAsNoGhost) {
    const auto dir = FreshTempDir("nan_ghost");
    // The file is well formed, with two records as its count says; only the second record's time
    // is NaN. It can be read whole, so unlike the files above it does not stop the run with exit
    // code 2.
    std::vector<uint8_t> bytes = Ghost(2, {{0, 0, 0, 0, 0}, {10, 0, 0, std::nanf(""), 0}});
    std::ofstream(dir / "nan.bin", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    HeadlessRun run = RunGameBinary(dir, "--race 1 --level-file " + std::string(TRICKLINE_TEST_LEVELS) +
                                             "/race_finish.txt --ghost-file " + (dir / "nan.bin").string() +
                                             " --save-dir " + (dir / "save").string(), false);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.outcome.is_object());
    EXPECT_TRUE(run.outcome["raceWon"].get<bool>());
    // The JSON library writes NaN and infinity as null, so a margin worked out from the bad time
    // would fail here.
    EXPECT_TRUE(run.outcome["raceMargin"].is_number()) << run.outcome.dump();
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class VoidedCombos : public InGameFixture {};

// A slam reloads the score saved at the last checkpoint: the combos landed
// since then are reported apart, not as scored.
TEST_F(VoidedCombos, ASlamMovesTheCombosSinceTheLastSaveApart) {
    Start(FlatLevel(60));
    RunUntilRolling();
    // The combos are put straight into the list instead of being ridden. What matters is their
    // place in the order: this one before the checkpoint saves, the next one after it.
    rider->scoring.landedCombos.push_back({"kept", 100});
    rider->OnReachedCheckpoint();
    rider->scoring.landedCombos.push_back({"double backflip", 1500});
    // The slam cuts the landed list back to its state at the checkpoint and moves the rest over:
    // two landed become one kept, with 100 points, and one voided, with 1500.
    rider->OnSlamStart();
    ASSERT_EQ(rider->scoring.landedCombos.size(), 1u);
    EXPECT_EQ(rider->scoring.landedCombos[0].key, "kept");
    ASSERT_EQ(rider->scoring.voidedCombos.size(), 1u);
    EXPECT_EQ(rider->scoring.voidedCombos[0].points, 1500);
    // The report keeps the two lists in separate arrays, so the voided 1500 points cannot be
    // mistaken for scored ones.
    nlohmann::json report;
    ReportRun(*rider, report);
    EXPECT_EQ(report["combos"].size(), 1u);
    EXPECT_EQ(report["combosVoided"][0]["points"], 1500);
}

}  // namespace
}  // namespace tl::test
