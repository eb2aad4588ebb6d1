// Checkpoints, lives and the restart after a slam.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "rider/run_report.h"
#include "rules/run_lives.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

// Flat row 1 with a checkpoint cell (94) at column 6 and another (97) at 7.
std::string CheckpointLevel() {
    std::vector<std::vector<int>> g(6, std::vector<int>(30, 0));
    for (int c = 0; c < 30; ++c) g[1][static_cast<size_t>(c)] = 1;
    g[1][6] = 94;
    g[1][7] = 97;
    g[5][12] = 94;  // low down, to test the row window
    return LevelText(g);
}

TEST_F(InGameFixture, CheckpointWindowIsItsColumnOrTheNextAndFourRowsAbove) {
    Start(CheckpointLevel());
    ASSERT_EQ(level->checkPoints.size(), 3u);
    struct Case {
        Vec2 riderCell;  // of the mid probe
        bool reached;
    } cases[] = {{{12, 3}, true}, {{13, 2}, true}, {{12, 0}, false}, {{14, 4}, false}, {{11, 4}, false},
                 {{12, 6}, false}};
    for (const auto& c : cases) {
        level->checkPoints = {{12, 5}};
        PlaceRider(10 * c.riderCell.x, -10 * c.riderCell.y + 4.8f - 1);
        EXPECT_EQ(rider->CheckReachedCheckpoint(), c.reached) << c.riderCell.x << ", " << c.riderCell.y;
    }
    level->checkPoints = {{12, 5}};
    PlaceRider(120, -50 + 3.8f);
    ASSERT_TRUE(rider->CheckReachedCheckpoint());
    EXPECT_FLOAT_EQ(Globals().levelSelectCurrentCheckpointXPos, 120);
    EXPECT_FLOAT_EQ(Globals().levelSelectCurrentCheckpointYPos, 4.3f - 50);
    EXPECT_TRUE(level->checkPoints.empty());
}

TEST_F(InGameFixture, AdjacentCheckpointsAreReachedOnePerFrame) {
    Start(CheckpointLevel());
    level->checkPoints.pop_back();
    PlaceRider(72, -5.9f);  // column 7: in the window of both 6 and 7
    EXPECT_TRUE(rider->CheckReachedCheckpoint());
    EXPECT_EQ(level->checkPoints.size(), 1u);
    EXPECT_EQ(level->checkPoints[0].x, 7);  // the first in list order went first
    EXPECT_TRUE(rider->CheckReachedCheckpoint());
    EXPECT_FALSE(rider->CheckReachedCheckpoint());
    EXPECT_EQ(rider->lives.reachCount, 2);
}

TEST_F(InGameFixture, OnlySlamsAfterTheFirstCheckpointCostTheNoSlamsFlag) {
    Start(CheckpointLevel());
    rider->SubtractLife();
    EXPECT_TRUE(rider->lives.achievedLives);
    EXPECT_EQ(Globals().levelSelectNumberOfLives, 4);
    rider->lives.passedFirstCheckpoint = true;
    rider->SubtractLife();
    EXPECT_FALSE(rider->lives.achievedLives);
    Globals().levelSelectNumberOfLives = 0;
    rider->SubtractLife();
    EXPECT_EQ(Globals().levelSelectNumberOfLives, 0);  // never below 0
}

TEST_F(InGameFixture, SlamPutsTheRiderBackAtTheCheckpointWithItsScore) {
    Start(CheckpointLevel());
    RunUntilRolling();
    ASSERT_TRUE(RunUntil([&] { return rider->lives.reachCount == 1; }, 600));
    const float checkpointX = Globals().levelSelectCurrentCheckpointXPos;
    EXPECT_FLOAT_EQ(checkpointX, 60);
    Globals().levelSelectCurrentScore = 700;  // points after the checkpoint
    Frames(5);
    rider->OnSlamStart();
    EXPECT_EQ(Globals().levelSelectCurrentScore, 0);  // back to what the checkpoint saved
    constexpr float kExactDt = 1.0f / 32;  // sums to 2 s exactly
    Frames(63, kExactDt);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_SLAMMING);
    EXPECT_TRUE(Visible(rider->hud.GUI_bailedTransform));
    Frames(1, kExactDt);  // two seconds after the slam
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_NONE);
    EXPECT_FALSE(Visible(rider->hud.GUI_bailedTransform));  // the restart takes the sign down
    EXPECT_EQ(rider->currentGameState, SC::GAME_STATE_READY);
    EXPECT_FLOAT_EQ(RiderPos().x, checkpointX);
    EXPECT_FLOAT_EQ(RiderPos().y, 4.3f - 10);
    EXPECT_EQ(Globals().levelSelectNumberOfLives, 4);
    EXPECT_FALSE(rider->gameStarted);
    // The restart put the camera back at its start; the same frame's follow
    // then moved it onto the rider at the checkpoint.
    ExpectNear(rider->mainCamera->Position(), RiderPos() + Vec3{10, -5, rider->mainCamera->Position().z - RiderPos().z});
}

TEST_F(InGameFixture, LastLifeEndsInTheGameOverPopupAndRacesAtTheFirstSlam) {
    for (bool race : {false, true}) {
        Start(CheckpointLevel());
        Globals().raceMode = race;
        RunUntilRolling();
        Globals().levelSelectNumberOfLives = race ? 5 : 1;
        rider->OnSlamStart();
        Frames(64, 1.0f / 32);
        EXPECT_TRUE(rider->showEndgameMenu) << race;
        EXPECT_EQ(rider->currentMenuMode, SC::MENU_ENDGAME_LOSE) << race;  // the game-over popup
    }
}

TEST_F(InGameFixture, ResumingAtAStoredCheckpointDropsTheCheckpointsUpToIt) {
    Start(CheckpointLevel());
    // A second run of the level with the checkpoint of column 6 stored.
    Globals().levelSelectCurrentCheckpointXPos = 60;
    Globals().levelSelectCurrentCheckpointYPos = -5.7f;
    Globals().SaveLevelSelectScore();
    LoadInGameScene(CheckpointLevel());
    EXPECT_FLOAT_EQ(RiderPos().x, 60);
    ASSERT_EQ(level->checkPoints.size(), 2u);  // column 6 is gone, 7 and 12 stay
    EXPECT_EQ(level->checkPoints[0].x, 7);
}

// The run's report and its no-slams flag tell the same story: a slam before
// the first checkpoint is counted but free, one after it costs the flag.
TEST_F(InGameFixture, TheReportCountsTheSlamsThatCostTheNoSlamsFlag) {
    struct Case {
        bool slamBefore, slamAfter;
        int slams, slamsAfter;
        bool noSlamsFlag;
    } cases[] = {{false, false, 0, 0, true}, {true, false, 1, 0, true}, {false, true, 1, 1, false},
                 {true, true, 2, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slamBefore) + " " + std::to_string(c.slamAfter));
        std::vector<std::vector<int>> g(6, std::vector<int>(40, 0));
        for (auto& cell : g[1]) cell = 1;
        g[1][8] = 94;
        g[1][30] = 96;
        Start(LevelText(g));
        const auto slamAndRollAgain = [&] {
            rider->OnSlamStart();
            RunUntilRolling(400);
        };
        RunUntilRolling();
        if (c.slamBefore) slamAndRollAgain();
        ASSERT_TRUE(RunUntil([&] { return rider->lives.reachCount == 1; }, 600));
        if (c.slamAfter) slamAndRollAgain();
        PlaceRider(315, RiderPos().y);  // past the finish column
        ASSERT_TRUE(RunUntil([&] { return rider->finish.finishedLevel; }, 10));
        nlohmann::json report;
        ReportRun(*rider, report);
        EXPECT_EQ(report["slams"], c.slams);
        EXPECT_EQ(report["slamsAfterCheckpoint"], c.slamsAfter);
        const auto& flags = report["flagsEarned"];
        EXPECT_EQ(std::find(flags.begin(), flags.end(), "noSlams") != flags.end(), c.noSlamsFlag);
    }
}

// The piece alone: the list it is handed and the run's lives.
TEST(RunLives, CheckpointsGoInListOrderAndARestartDropsThoseBehind) {
    RunLives lives;
    std::vector<Vec2> points{{7, 1}, {6, 1}, {12, 5}};
    EXPECT_FALSE(lives.CheckReachedCheckpoint(points, {9, 0}));  // two columns past 7: neither
    EXPECT_EQ(points.size(), 3u);
    EXPECT_EQ(lives.CheckReachedCheckpoint(points, {7, 0}), (Vec2{7, 1}));
    EXPECT_EQ(lives.CheckReachedCheckpoint(points, {7, 0}), (Vec2{6, 1}));
    EXPECT_FALSE(lives.CheckReachedCheckpoint(points, {7, 0}));
    EXPECT_EQ(points, (std::vector<Vec2>{{12, 5}}));
    EXPECT_EQ(lives.reachCount, 0);  // reaching is the caller's to count
    points = {{3, 1}, {6, 9}, {6.5f, 1}, {7, 1}};
    RunLives::DeleteAllPriorCheckpointsInclusive(points, 6.5f);
    EXPECT_EQ(points, (std::vector<Vec2>{{7, 1}}));
}

TEST(RunLives, LivesNeverGoBelowZeroAndOnlyLaterSlamsCostTheFlag) {
    RunLives lives;
    int left = 1;
    EXPECT_TRUE(lives.SubtractLife(left));
    lives.NoteSlam();
    EXPECT_FALSE(lives.SubtractLife(left));  // none left to take
    lives.NoteSlam();
    EXPECT_EQ(left, 0);
    EXPECT_EQ(lives.livesLost, 1);
    EXPECT_EQ(lives.slamCount, 2);
    EXPECT_EQ(lives.slamsAfterCheckpoint, 0);
    EXPECT_TRUE(lives.achievedLives);
    lives.OnReachedCheckpoint();
    lives.AddLife(left);
    EXPECT_TRUE(lives.SubtractLife(left));
    lives.NoteSlam();
    EXPECT_FALSE(lives.achievedLives);
    EXPECT_EQ(lives.slamsAfterCheckpoint, 1);
    EXPECT_EQ(lives.livesGained, 1);
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace tl::test
