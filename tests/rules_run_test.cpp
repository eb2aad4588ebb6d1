// Whole runs of the pickups and obstacles through the headless runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_run_support.h"
#include "test_support.h"

namespace tl::test {
namespace {

constexpr int kRolling = 5, kSlamming = 4, kStanding = 0;

HeadlessRun RunRules(const std::string& level, int frames, const std::string& where = "1-1") {
    return RunFixtureLevel(FreshTempDir("rules_run_" + level), level, "--frames " + std::to_string(frames), where);
}

// A token (column 6) and a star (column 8) above the floor, a wall face in
// column 14. The rider collects both, slams at the wall, is put back at the
// start and collects both again on its second ride.
TEST(RulesRun, ATokenAndAStarAreCollectedAgainAfterASlam) {
    HeadlessRun run = RunRules("pickups_slam", 1000);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.outcome.is_object());
    EXPECT_EQ(run.outcome["slams"], 1);
    EXPECT_EQ(run.outcome["obstacleHits"], 0);
    EXPECT_EQ(run.outcome["tokensCollected"], 2);
    EXPECT_EQ(run.outcome["starsCollected"], 2);
    // The slam took the first ride's token and star points back to the
    // start's saved values; the second ride earned them again.
    EXPECT_EQ(run.outcome["tokens"], 1);
    EXPECT_EQ(run.outcome["score"], 200);
    const long slam = run.FirstFrame(kSlamming);
    ASSERT_GE(slam, 0);
    const long back = run.FirstFrame(kStanding, slam);
    ASSERT_GE(back, 0);
    EXPECT_FLOAT_EQ(run.trace[static_cast<size_t>(back)].x, 32);
    EXPECT_GT(run.outcome["x"].get<float>(), 85);  // past the star again
    EXPECT_EQ(run.outcome["moveType"], kRolling);
}

// A boulder on the floor in column 22 (x 220) starts rolling left once the
// rider is within 100 and knocks it down on the open floor.
TEST(RulesRun, ABoulderRollsIntoTheRider) {
    HeadlessRun run = RunRules("boulder", 700);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.outcome.is_object());
    EXPECT_EQ(run.outcome["slams"], 1);
    EXPECT_EQ(run.outcome["obstacleHits"], 1);
    EXPECT_EQ(run.outcome["livesLost"], 1);
    const long slam = run.FirstFrame(kSlamming);
    ASSERT_GT(slam, 0);
    const TraceRow& before = run.trace[static_cast<size_t>(slam - 1)];
    EXPECT_EQ(before.moveType, kRolling);  // on flat ground, nothing else in the way
    EXPECT_NEAR(before.y, -5.9f, 1e-3f);
    // Met well short of the boulder's cell: it had come towards the rider.
    EXPECT_GT(before.x, 120);
    EXPECT_LT(before.x, 220 - 30);
}

// Location 2: a car on the floor in column 24 (x 240) drives left once the
// rider is within 100; its box, 26 wide, reaches the rider on the floor.
TEST(RulesRun, ACarDrivesIntoTheRider) {
    HeadlessRun run = RunRules("car", 650, "2-1");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.outcome.is_object());
    EXPECT_EQ(run.outcome["obstacleHits"], 1);
    EXPECT_EQ(run.outcome["slams"], 1);
    const long slam = run.FirstFrame(kSlamming);
    ASSERT_GT(slam, 0);
    const TraceRow& before = run.trace[static_cast<size_t>(slam - 1)];
    EXPECT_EQ(before.moveType, kRolling);
    EXPECT_GT(before.x, 140);
    EXPECT_LT(before.x, 240 - 13 - 18);  // the car came a good way to meet it
}

}  // namespace
}  // namespace tl::test
