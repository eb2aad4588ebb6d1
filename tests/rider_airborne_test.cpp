// Take-off, landing, flips, slams and grinds.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

class AirborneTest : public InGameFixture {
protected:
    void SetUp() override {
        Start(FlatLevel(20));
        rider->body.standingStill = false;
        rider->currentDelta = 0.02f;
    }
    // The rider on a tile with this slope, under both probes.
    void OnSlope(float slope, int moveType, Vec2 speed, bool grind = false) {
        tile = std::make_unique<SlopeTile>(slope, grind);
        rider->body.currTile = rider->body.currRearTile = tile.get();
        rider->body.currentMoveType = moveType;
        rider->body.moveVector = {speed.x, speed.y, 0};
    }
    std::unique_ptr<SlopeTile> tile;
};

TEST_F(AirborneTest, TakeOffSpeeds) {
    struct Case {
        const char* name;
        int moveType;
        float slope;
        bool inertia;
        Vec2 speed, expected;
    } cases[] = {
        {"level ground", SC::MOVE_ROLLING, 0.0001f, false, {30, 0}, {30, 68}},
        {"pop off a level grind", SC::MOVE_GRINDING, 0.0001f, false, {20, 0}, {28, 66}},
        {"fast grind gets no push", SC::MOVE_GRINDING, 0.0001f, false, {26, 0}, {26, 66}},
        {"30 degree ramp kick", SC::MOVE_ROLLING, -30, false, {50, 0}, {50, 83}},
        {"gentle ramp kicks 8", SC::MOVE_ROLLING, -5, false, {50, 0}, {50, 76}},
        {"inertia off a rising slope", SC::MOVE_ROLLING, -30, true, {50, 0}, {50, 62.5f}},
    };
    int ollies = 0;
    for (const auto& c : cases) {
        OnSlope(c.slope, c.moveType, c.speed);
        rider->soundOllieHit->Stop();
        rider->OnJumpStart(c.inertia);
        ollies += rider->soundOllieHit->IsPlaying();
        EXPECT_FLOAT_EQ(rider->body.moveVector.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(rider->body.moveVector.y, c.expected.y) << c.name;
        EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_JUMPING) << c.name;
    }
    EXPECT_EQ(ollies, 5);  // every jump but the inertia one
}

TEST_F(AirborneTest, LandingsSoftAndHard) {
    struct Case {
        const char* name;
        float slope;
        Vec2 speed;
        int trick;
        float x;
    } cases[] = {
        {"soft at -69.9 on a rising 30", -30, {40, -69.9f}, SC::TRICK_LAND_SOFT, (40 - 1) * 0.9f},
        {"hard at -70 on a rising 30", -30, {40, -70}, SC::TRICK_LAND_HARD, 40 * 0.9f},
        {"soft onto a falling 45", 45, {30, -60}, SC::TRICK_LAND_SOFT, 39},
        {"hard onto a falling 45", 45, {30, -90}, SC::TRICK_LAND_SOFT, 57},
        {"hard on level ground", 0.0001f, {30, -90}, SC::TRICK_LAND_SOFT, 30.00006f},
    };
    for (const auto& c : cases) {
        OnSlope(c.slope, SC::MOVE_FALLING, c.speed);
        rider->currentTrick = SC::TRICK_NONE;
        rider->OnFallLand();
        EXPECT_EQ(rider->currentTrick, c.trick) << c.name;
        EXPECT_NEAR(rider->body.moveVector.x, c.x, 1e-4f) << c.name;
        EXPECT_EQ(rider->body.moveVector.y, 0) << c.name;
        EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_ROLLING) << c.name;
    }
}

TEST_F(AirborneTest, DoubleBackflipMustLandNearlyUpright) {
    struct Case {
        float angle;
        bool slams;
    } cases[] = {{180, true}, {95, false}, {60, true}, {109, false}};
    for (const auto& c : cases) {
        Globals().levelSelectNumberOfLives = 5;
        OnSlope(0.0001f, SC::MOVE_FALLING, {30, -30});
        rider->body.isFlipping = true;
        rider->body.numberOfBackflipRotations = 2;
        rider->theSkater->SetRotation(Quat::AngleAxis(c.angle, {0, 0, 1}));
        rider->OnFallLand();
        EXPECT_EQ(rider->body.currentMoveType == SC::MOVE_SLAMMING, c.slams) << c.angle;
        EXPECT_FALSE(rider->body.isFlipping);
        EXPECT_EQ(rider->body.numberOfBackflipRotations, 1);
    }
    // A single flip still turning at landing never slams.
    OnSlope(0.0001f, SC::MOVE_FALLING, {30, -30});
    rider->body.isFlipping = true;
    rider->theSkater->SetRotation(Quat::AngleAxis(180, {0, 0, 1}));
    rider->OnFallLand();
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_ROLLING);
}

// Half floor over rock, and a kicker (the jump tile) at column 12 when asked.
std::vector<std::vector<int>> FloorOverRock(int columns, bool kicker) {
    std::vector<std::vector<int>> grid(8, std::vector<int>(static_cast<size_t>(columns), 0));
    for (size_t c = 0; c < grid[0].size(); ++c) {
        grid[1][c] = 1;
        for (size_t r = 2; r < grid.size(); ++r) grid[r][c] = 15;
    }
    if (kicker) grid[1][12] = 116;
    return grid;
}

// The frame times a double backflip is tried at: at 60 fps the turn back
// to level takes a few frames, at 40 fps and slower it comes at once.
constexpr float kFlipFrameTimes[] = {1.0f / 60, 1.0f / 40, 1.0f / 30, 0.04f};

// A whole ride: a double backflip held at an angle inside the landing
// window falls onto flat ground. It must ride on, on the surface: left
// turned at the landing, the wheel point let the rider sink half its
// height, and the turn back to level (at once on slower frames) buried
// the wheels in the fill, a slam a frame later.
TEST_F(AirborneTest, ADoubleBackflipLandedInsideTheWindowRidesOn) {
    for (float dt : kFlipFrameTimes) {
        for (float angle : {71.0f, 75.0f, 95.0f, 105.0f, 109.0f}) {
            SCOPED_TRACE(testing::Message() << angle << " degrees, frames of " << dt << " s");
            Start(LevelText(FloorOverRock(60, false)));
            RunUntilRolling();
            const float groundY = RiderPos().y;
            PlaceRider(RiderPos().x, groundY + 3);
            rider->body.currentMoveType = SC::MOVE_FALLING;
            rider->body.collisionLock = false;
            rider->body.moveVector = {30, -30, 0};
            rider->body.isFlipping = true;
            rider->body.numberOfBackflipRotations = 2;
            rider->body.tuning.backflipSpeed = 0;  // the flip holds its angle down to the ground
            rider->theSkater->SetRotation(Quat::AngleAxis(angle, {0, 0, 1}));
            ASSERT_TRUE(RunUntil([&] { return rider->body.currentMoveType != SC::MOVE_FALLING; }, 120));
            EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_ROLLING);
            EXPECT_NEAR(RiderPos().y, groundY, 0.5f) << "on the surface at the landing";
            Frames(60, dt);
            EXPECT_EQ(rider->lives.slamCount, 0);
            EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_ROLLING);
            EXPECT_NEAR(RiderPos().y, groundY, 0.5f) << "on the surface, not inside the fill";
        }
    }
}

// Real double backflips off a kicker, started at points along the run-up,
// at each frame time: a landing the window lets pass never slams after.
TEST_F(AirborneTest, RealDoubleBackflipsOffAKickerThatLandInsideTheWindowRideOn) {
    int passed = 0;
    for (float dt : kFlipFrameTimes) {
        for (bool skater : {false, true}) {
            for (float startX = 80; startX <= 120; startX += 8) {
                SCOPED_TRACE(testing::Message() << (skater ? "skateboard" : "BMX") << ", flip at x " << startX
                                                << ", frames of " << dt << " s");
                Start(LevelText(FloorOverRock(60, true)), skater);
                RunUntilRolling();
                ASSERT_TRUE(RunUntil([&] { return RiderPos().x >= startX; }, 600));
                ASSERT_TRUE(rider->CanDoFirstLevelTrick());
                rider->body.numberOfBackflipRotations = 2;
                rider->StartFlip(false);
                rider->DoTrick(SC::TRICK_DOUBLE_BACKFLIP);
                bool wasAirborne = false;
                for (int f = 0; f < 300; ++f) {
                    const bool flipping = rider->body.isFlipping;
                    Frames(1, dt);
                    const int m = rider->body.currentMoveType;
                    if (m == SC::MOVE_FALLING || m == SC::MOVE_JUMPING) wasAirborne = true;
                    if (wasAirborne && m == SC::MOVE_ROLLING) {
                        passed += flipping;
                        Frames(10, dt);
                        EXPECT_EQ(rider->lives.slamCount, 0) << "slammed after a landing that passed";
                        break;
                    }
                    if (m == SC::MOVE_SLAMMING) break;  // failed the window: a slam, as it should
                }
            }
        }
    }
    EXPECT_GT(passed, 5) << "too few landings inside the window to tell";
}

// The flip's numbers are the body's; the run starts it from the slope it
// takes off from and turns the rider's node by the body's turn.
TEST_F(AirborneTest, AFlipStartsFromTheTakeOffSlopeAndTurnsTheRider) {
    rider->currentDelta = 0.01f;  // 6 degrees a frame
    for (bool forward : {false, true}) {
        OnSlope(-30, SC::MOVE_JUMPING, {30, 30});
        rider->theSkater->SetRotation(Quat::AngleAxis(30, {0, 0, 1}));
        rider->StartFlip(forward);
        EXPECT_FLOAT_EQ(rider->body.startRotation, -30);
        rider->UpdateFlip();
        EXPECT_NEAR(rider->theSkater->EulerAngles().z, forward ? 24 : 36, 1e-3f);
    }
}

TEST_F(AirborneTest, JumpTileThrowsTheRiderOffOntoTheNextTile) {
    rider->body.currentMoveType = SC::MOVE_ROLLING;
    rider->FindCurrentTiles();
    Tile* floor = rider->body.currTile;  // the ground the rider stands on
    ASSERT_NE(floor, nullptr);
    ASSERT_FALSE(floor->IsJumpTile());
    rider->body.prevTile = rider->tiles.TileObject(116);
    rider->body.trickBufferAllowed = false;
    rider->TestCollision(floor);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_FALLING);
    EXPECT_TRUE(rider->body.trickBufferAllowed);
    rider->body.prevTile = floor;
    EXPECT_FALSE(rider->body.CheckForJumpTile());
}

TEST_F(AirborneTest, GrindStartSpeedsAndDepths) {
    struct Case {
        const char* name;
        bool skater;
        float slope;
        Vec2 speed;
        int trick;
        float x;
        float depth;
    } cases[] = {
        {"level rail at 30", false, 0.0001f, {30, -20}, SC::TRICK_NONE, 44, 0.45f},
        {"rail down 20 at y -50", false, 20, {40, -50}, SC::TRICK_NONE, 50, 0.45f},
        {"bmx smith sits normally", false, 0.0001f, {50, -20}, SC::TRICK_BMX_SMITH, 50, 0.45f},
        {"skateboard 50-50", true, 0.0001f, {50, -20}, SC::TRICK_NONE, 50, -0.2f},
        {"skateboard boardslide", true, 0.0001f, {50, -20}, SC::TRICK_BOARDSLIDE, 50, 0.7f},
    };
    for (const auto& c : cases) {
        Globals().useSkater = c.skater;
        rider->body.grindDepths = c.skater ? kSkaterGrindDepths : kBmxGrindDepths;
        rider->defaultGrindTrick = c.skater ? SC::TRICK_5050_GRIND : SC::TRICK_PEG_GRIND;
        OnSlope(c.slope, SC::MOVE_FALLING, c.speed, true);
        rider->currentTrick = c.trick;
        rider->OnGrindStart();
        EXPECT_NEAR(rider->body.moveVector.x, c.x, 1e-4f) << c.name;
        EXPECT_EQ(rider->body.moveVector.y, 0) << c.name;
        EXPECT_FLOAT_EQ(rider->tiles.grindDepth, c.depth) << c.name;
        EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_GRINDING) << c.name;
        EXPECT_TRUE(SC::IsGrindTrick(rider->currentTrick)) << c.name;
    }
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// A rail (76, a grind surface across its cell) at a column and row offset
// from the rider's cell (column 3, row 1).
std::string RailAt(int columnOffset, int rowOffset) {
    std::vector<std::vector<int>> g(12, std::vector<int>(10, 0));
    g[static_cast<size_t>(1 + rowOffset)][static_cast<size_t>(3 + columnOffset)] = 76;
    return LevelText(g);
}

TEST_F(InGameFixture, GrindReachWindow) {
    struct Case {
        int column, row;
        bool inReach;
    } cases[] = {{0, 4, true},  {0, 6, true},   {0, 7, false}, {0, 8, false}, {1, 0, true}, {2, 1, false},
                 {2, 2, true},  {3, 7, true},   {3, 1, false}, {-3, 4, false}, {0, 0, false}, {4, 3, false}};
    for (const auto& c : cases) {
        Start(RailAt(c.column, c.row));
        rider->body.currentMoveType = SkaterControl::MOVE_FALLING;
        rider->body.currTile = nullptr;
        EXPECT_EQ(rider->IsInRangeOfGrindableTile(), c.inReach) << c.column << ", " << c.row;
        rider->currentTrick = SkaterControl::TRICK_NONE;
        rider->DoTrick(SkaterControl::TRICK_ICEPICK);
        EXPECT_EQ(rider->currentTrick == SkaterControl::TRICK_ICEPICK, c.inReach) << c.column << ", " << c.row;
    }
}

}  // namespace
}  // namespace tl::test
