// Same build, level, script and seed give the same run, bit for bit: in
// one process game after game, and in separate processes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/command_line.h"
#include "app/game_run.h"
#include "platform/bounded_read.h"
#include "platform/engine.h"
#include "platform/md5.h"
#include "test_support.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

struct Ride {
    std::string level;   // a fixture level of tests/levels
    std::string script;  // its input script there
};
const Ride kRail{"rail", "rail_combo"};
const Ride kGap{"gap", "gap_tap"};

std::string FileHash(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_GT(bytes.str().size(), 1000u) << file;  // a whole ride was traced
    return Md5Hex(bytes.str());
}

std::string Fixture(const std::string& name) { return std::string(TRICKLINE_TEST_LEVELS) + "/" + name + ".txt"; }

// The ride in this process, each time a new game in a fresh save folder.
std::string HashInProcess(const Ride& ride, int run) {
    const fs::path dir = FreshTempDir("determinism_" + ride.level + "_" + std::to_string(run));
    AppOptions o;
    o.headless = true;
    o.location = 1;
    o.level = 1;
    o.levelFile = Fixture(ride.level);
    o.script = Fixture(ride.script);
    o.autoMode = false;
    o.frames = 900;
    o.framesGiven = true;
    o.seed = 11;
    o.dataDir = TRICKLINE_DATA_DIR;
    o.saveDir = (dir / "save").string();
    o.trace = (dir / "trace.txt").string();
    EXPECT_EQ(RunHeadlessGame(o), 0);
    return FileHash(dir / "trace.txt");
}

// The same ride by the game binary, a process of its own.
std::string HashInChild(const Ride& ride, int run) {
    const fs::path dir = FreshTempDir("determinism_child_" + ride.level + "_" + std::to_string(run));
    const std::string command = std::string(TRICKLINE_BINARY) + " --headless --level 1-1 --level-file " +
                                Fixture(ride.level) + " --script " + Fixture(ride.script) +
                                " --manual --frames 900 --seed 11 --data " + TRICKLINE_DATA_DIR + " --save-dir " +
                                (dir / "save").string() + " --trace " + (dir / "trace.txt").string() +
                                " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return FileHash(dir / "trace.txt");
}

TEST(Determinism, ARideTracesTheSameInOneProcessAndInTwo) {
    const std::string first = HashInProcess(kRail, 1);
    EXPECT_EQ(HashInProcess(kRail, 2), first);
    EXPECT_EQ(HashInChild(kRail, 1), first);
    EXPECT_EQ(HashInChild(kRail, 2), first);
}

// A game leaves nothing behind for the next: another level in between
// changes nothing of the first level's ride.
TEST(Determinism, OtherLevelsInBetweenChangeNothing) {
    const std::string railAlone = HashInChild(kRail, 3);
    const std::string gapAlone = HashInChild(kGap, 3);
    ASSERT_NE(railAlone, gapAlone);
    EXPECT_EQ(HashInProcess(kRail, 3), railAlone);
    EXPECT_EQ(HashInProcess(kGap, 4), gapAlone);
    EXPECT_EQ(HashInProcess(kRail, 5), railAlone);
}

// A level rides the same however long the game ran before it (a player's
// menus and earlier levels): its clock starts with the level. Ridden on a
// clock already at 124 s, or an hour, the float times of the trick
// buffer rounded differently and this solution missed a trick.
TEST(Determinism, ALevelRidesTheSameHoweverLongTheGameRanBefore) {
    const std::string solution = std::string(TRICKLINE_TEST_LEVELS) + "/../../data/Solutions/Location1/Level4.txt";
    const auto ride = [&](double secondsBefore, int run) {
        const fs::path dir = FreshTempDir("determinism_clock_" + std::to_string(run));
        AppOptions o;
        o.headless = true;
        o.location = 1;
        o.level = 4;
        o.dataDir = TRICKLINE_DATA_DIR;
        o.saveDir = (dir / "save").string();
        std::string why, error;
        auto bytes = ReadFileBounded(solution, kMaxInputScriptBytes, &why);
        EXPECT_TRUE(bytes) << why;
        std::optional<InputScript> script =
            ParseInputScript(bytes ? std::string(bytes->begin(), bytes->end()) : "", solution, error);
        EXPECT_TRUE(script) << error;
        if (!script) return nlohmann::json();
        TakeScriptHeader(*script, o);
        Engine engine({1280, 720}, o.seed);
        SetUpEngine(engine, o);
        engine.time.time = secondsBefore;
        EXPECT_TRUE(StartInGame(engine, o, error)) << error;
        nlohmann::json report;
        EXPECT_EQ(RunInGameHeadless(engine, o, &*script, &report), 0);
        return report;
    };
    const nlohmann::json fresh = ride(0, 1);
    ASSERT_TRUE(fresh.value("levelFinished", false));
    for (double before : {7469 * double(1.0f / 60), 3600.0}) {
        const nlohmann::json later = ride(before, 2);
        for (const char* key : {"score", "flagsEarned", "slams", "tokensCollected", "frames"})
            EXPECT_EQ(later[key], fresh[key]) << key << " after " << before << " s";
    }
}

}  // namespace
}  // namespace tl::test
