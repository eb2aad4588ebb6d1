// Whole runs through the headless runner on small levels made for them:
// each asserts on the run's JSON outcome and its per-frame trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_run_support.h"
#include "test_support.h"

namespace tl::test {
namespace {

constexpr int kRolling = 5, kFalling = 1, kJumping = 2, kGrinding = 3, kSlamming = 4;

HeadlessRun RunLevel(const std::string& level, const std::string& extra) {
    return RunFixtureLevel(FreshTempDir("rider_run_" + level), level, extra);
}

TEST(RiderRun, PushesOffAndRollsToTheRightEndOfTheMap) {
    HeadlessRun run = RunLevel("flat", "--frames 3000");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.outcome.is_object());
    EXPECT_TRUE(run.outcome["levelFinished"].get<bool>());  // rode off the last column
    EXPECT_EQ(run.outcome["gameState"], 4);
    EXPECT_GE(run.outcome["x"].get<float>(), 395);
    // The level-complete popup (mode MENU_ENDGAME_WIN) opened, and the run
    // ended a second after it.
    EXPECT_EQ(run.outcome["menu"], 7);
    EXPECT_LT(run.outcome["frames"].get<int>(), 3000);
    ASSERT_EQ(run.trace.size(), run.outcome["frames"].get<size_t>());
    EXPECT_FLOAT_EQ(run.trace[0].x, 32);  // standing at the start line
    EXPECT_EQ(run.trace[0].moveType, 0);
    EXPECT_EQ(run.trace[0].sheetFrame, 91);
    // Rolling on the half floor keeps the root 4.1 above its surface line.
    for (const TraceRow& r : run.trace) {
        if (r.moveType == kRolling && r.x < 390) {
            ASSERT_NEAR(r.y, -5.9f, 1e-3f) << r.frame;
        }
    }
}

TEST(RiderRun, RollsOffALedgeFallsLandsAndRollsOn) {
    HeadlessRun run = RunLevel("ledge", "--frames 900");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.Any(kFalling));
    EXPECT_EQ(run.outcome["moveType"], kRolling);
    EXPECT_NEAR(run.outcome["y"].get<float>(), -25.9f, 1e-3f);  // on the floor two rows down
    EXPECT_GT(run.outcome["x"].get<float>(), 200);
    EXPECT_EQ(run.outcome["slams"], 0);
    // Past the start line, falling happens only over the edge (column 10
    // starts at x = 95), and the rider lands within a second.
    int fallingFrames = 0;
    for (const TraceRow& r : run.trace) {
        if (r.moveType != kFalling || r.x < 40) continue;
        EXPECT_GT(r.x, 94) << r.frame;
        ++fallingFrames;
    }
    EXPECT_GT(fallingFrames, 5);
    EXPECT_LT(fallingFrames, 60);
}

TEST(RiderRun, JumpsAGapFromATap) {
    HeadlessRun hop = RunLevel("gap", "--manual --script " + std::string(TRICKLINE_TEST_LEVELS) + "/gap_tap.txt --frames 900");
    ASSERT_EQ(hop.exitCode, 0);
    EXPECT_TRUE(hop.Any(kJumping));
    EXPECT_NEAR(hop.outcome["y"].get<float>(), -5.9f, 1e-3f);  // still on the top floor
    EXPECT_GT(hop.outcome["x"].get<float>(), 200);
    bool bunnyHop = false;
    for (const TraceRow& r : hop.trace) bunnyHop |= r.trick == 2;
    EXPECT_TRUE(bunnyHop);
    // Without the tap the rider drops into the pit.
    HeadlessRun drop = RunLevel("gap", "--manual --frames 900");
    EXPECT_NEAR(drop.outcome["y"].get<float>(), -45.9f, 1e-3f);
    EXPECT_FALSE(drop.Any(kJumping));
}

TEST(RiderRun, LandsOnARailGrindsItAndFallsOffItsEnd) {
    HeadlessRun run = RunLevel("rail", "--frames 900");
    ASSERT_EQ(run.exitCode, 0);
    long firstGrind = -1, lastGrind = -1;
    for (const TraceRow& r : run.trace) {
        if (r.moveType != kGrinding) continue;
        if (firstGrind < 0) firstGrind = r.frame;
        lastGrind = r.frame;
        // On the rail line (row 2's top edge, y = -15) with the wheels 1.15 under it.
        EXPECT_NEAR(r.y, -15 - 1.15f + 4.8f, 1e-3f) << r.frame;
        EXPECT_GE(r.speedX, 44 - 5 * 2.0f) << r.frame;  // the grind minimum, less its friction
    }
    ASSERT_GE(firstGrind, 0);
    EXPECT_GT(lastGrind - firstGrind, 60);
    // Off the end of the rail (column 17 ends at x = 175): a fall, then rolling below.
    const TraceRow& end = run.trace[static_cast<size_t>(lastGrind + 1)];
    EXPECT_EQ(end.moveType, kFalling);
    EXPECT_GT(end.x, 175);
    EXPECT_EQ(run.outcome["moveType"], kRolling);
    EXPECT_NEAR(run.outcome["y"].get<float>(), -35.9f, 1e-3f);
}

// In location 2, cells 115 and 116 are half floors whose slam line is the
// line they rest the wheels on: rolling over them must never slam.
TEST(RiderRun, RollsOverLocationTwosHalfFloorsWithoutASlam) {
    HeadlessRun run = RunFixtureLevel(FreshTempDir("rider_run_half_floors"), "half_floors_location2", "--frames 1500",
                                      "2-1");
    ASSERT_TRUE(run.outcome.is_object());
    EXPECT_EQ(run.outcome["slams"], 0);
    EXPECT_FALSE(run.Any(kSlamming));
    EXPECT_GT(run.outcome["x"].get<float>(), 360.0f);  // past all 28 of them
}

TEST(RiderRun, SlamsIntoAWallFaceAndIsPutBackAfterTwoSeconds) {
    HeadlessRun run = RunLevel("wall", "--frames 600");
    ASSERT_EQ(run.exitCode, 0);
    long slam = -1;
    for (const TraceRow& r : run.trace)
        if (r.moveType == kSlamming) {
            slam = r.frame;
            break;
        }
    ASSERT_GE(slam, 0);
    EXPECT_GT(run.trace[static_cast<size_t>(slam)].x, 120);  // the face is column 12's right half
    // Two seconds of tumbling (120 frames at 60 a second), then back at the start line.
    long back = -1;
    for (size_t i = static_cast<size_t>(slam); i < run.trace.size(); ++i)
        if (run.trace[i].moveType == 0) {
            back = run.trace[i].frame;
            break;
        }
    ASSERT_GE(back, 0);
    EXPECT_NEAR(back - slam, 120, 1);
    const TraceRow& reset = run.trace[static_cast<size_t>(back)];
    EXPECT_FLOAT_EQ(reset.x, 32);
    EXPECT_FLOAT_EQ(reset.y, -5.9f);
    EXPECT_FLOAT_EQ(reset.rotation, 0);
    EXPECT_GE(run.outcome["slams"].get<int>(), 1);
    EXPECT_EQ(run.outcome["lives"].get<int>(), 5 - run.outcome["slams"].get<int>());
}

TEST(RiderRun, BadArgumentsGetOneLineAndExitCodeTwo) {
    const std::filesystem::path dir = FreshTempDir("rider_run_bad");
    for (const char* args : {"--headless --level 5-1", "--headless --level 1-16", "--headless --race 31",
                             "--headless --level 1-1 --race 2", "--headless --level-file nowhere.txt"}) {
        const std::string command =
            std::string(TRICKLINE_BINARY) + " " + args + " > " + (dir / "out.txt").string() + " 2>&1";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << args;
        std::ifstream in(dir / "out.txt");
        std::string first, rest;
        std::getline(in, first);
        std::getline(in, rest, '\0');
        EXPECT_NE(first.find("trickline: "), std::string::npos) << args;
        EXPECT_TRUE(rest.empty()) << args << ": " << rest;
    }
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

TEST(RiderRun, ABrokenLevelDoesNotStartTheRun) {
    const std::filesystem::path dir = FreshTempDir("rider_run_broken");
    std::ofstream(dir / "broken.txt") << "1,1,1\n1,x,1\n";
    const std::string command = std::string(TRICKLINE_BINARY) + " --headless --json --level 1-1 --level-file " +
                                (dir / "broken.txt").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream in(dir / "out.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("trickline: " + (dir / "broken.txt").string() + ": line 2, field 2"), std::string::npos)
        << text.str();
    EXPECT_EQ(text.str().find("\"frames\""), std::string::npos);  // no outcome for a run that never started
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

TEST(RiderRun, AComboOfSwipesIsLandedAndScored) {
    HeadlessRun run = RunLevel(
        "rail", "--manual --script " + std::string(TRICKLINE_TEST_LEVELS) + "/rail_combo.txt --frames 900");
    ASSERT_EQ(run.exitCode, 0);
    // 360, peg grind, tailwhip off the rail, peg grind again: 0 + 100 + 200 + 100,
    // the last trick once more (100), times 2 for four tricks.
    const nlohmann::json expected = nlohmann::json::parse(R"([{"key": "7_11_9_11_", "points": 1000}])");
    EXPECT_EQ(run.outcome["combos"], expected);
    EXPECT_EQ(run.outcome["score"], 1000);
    EXPECT_EQ(run.outcome["combosFailed"], 0);
    EXPECT_EQ(run.outcome["moveType"], kRolling);
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

TEST(RiderRun, SlamsAfterACheckpointReturnToItUntilTheLivesRunOut) {
    HeadlessRun run = RunLevel("checkpoint_wall", "--manual --script " + std::string(TRICKLINE_TEST_LEVELS) +
                                                      "/checkpoint_hops.txt --frames 4000");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.outcome["checkpoints"], 1);
    // The hop before the checkpoint (50) was saved there; the one after it
    // (a repeat: 25) is lost with the slam and listed apart.
    ASSERT_EQ(run.outcome["combos"].size(), 1u);
    ASSERT_EQ(run.outcome["combosVoided"].size(), 1u);
    EXPECT_EQ(run.outcome["combosVoided"][0]["points"], 25);
    EXPECT_EQ(run.outcome["score"], 50);
    // Five slams into the wall, each put back at the checkpoint, then game over.
    EXPECT_EQ(run.outcome["slams"], 5);
    EXPECT_EQ(run.outcome["lives"], 0);
    EXPECT_EQ(run.outcome["menu"], 8);  // the game-over popup (MENU_ENDGAME_LOSE)
    EXPECT_FLOAT_EQ(run.outcome["x"].get<float>(), 90);  // the checkpoint cell (9, 1)
    EXPECT_NEAR(run.outcome["y"].get<float>(), -5.7f, 1e-4f);
    int restarts = 0;
    for (size_t i = 1; i < run.trace.size(); ++i)
        if (run.trace[i].moveType == 0 && run.trace[i - 1].moveType == kSlamming) {
            ++restarts;
            EXPECT_FLOAT_EQ(run.trace[i].x, 90) << run.trace[i].frame;
        }
    EXPECT_EQ(restarts, 5);
}

}  // namespace
}  // namespace tl::test
