// The speed model: friction, clamps, slopes, the push impulse, gravity,
// boosts and leaving the level at its right end.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

struct MovementCase {
    const char* name;
    bool skater;
    int moveType;
    Vec2 speed;   // moveVector before
    float slope;  // of the tile under the wheels (held on it unless falling)
    float dt;
    Vec2 expected;
};

void PrintTo(const MovementCase& c, std::ostream* os) { *os << c.name; }

class MovementTest : public InGameFixture, public ::testing::WithParamInterface<MovementCase> {};

TEST_P(MovementTest, ChangesTheVelocityAsTuned) {
    const MovementCase& c = GetParam();
    Start(FlatLevel(40), c.skater);
    SlopeTile tile(c.slope);
    rider->standingStill = false;
    rider->currentMoveType = c.moveType;
    rider->moveVector = {c.speed.x, c.speed.y, 0};
    rider->currTile = &tile;
    rider->collisionLock = c.moveType != SC::MOVE_FALLING;
    rider->currentDelta = c.dt;
    Vec3 before = RiderPos();
    rider->UpdateMovement();
    EXPECT_NEAR(rider->moveVector.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(rider->moveVector.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(RiderPos().x - before.x, c.expected.x * c.dt, 1e-4f);
    EXPECT_NEAR(RiderPos().y - before.y, c.expected.y * c.dt, 1e-4f);
}

constexpr float kFlat = 0.0001f;

INSTANTIATE_TEST_SUITE_P(
    Cases, MovementTest,
    ::testing::Values(
        MovementCase{"BmxFlatFriction", false, SC::MOVE_ROLLING, {30, 0}, kFlat, 0.02f, {29.84f, 0}},
        MovementCase{"BmxNeverBelow18", false, SC::MOVE_ROLLING, {18.05f, 0}, kFlat, 0.02f, {18, 0}},
        MovementCase{"BmxNeverAbove53_5", false, SC::MOVE_ROLLING, {60, 0}, kFlat, 0.02f, {53.5f, 0}},
        MovementCase{"SkaterFlatFriction", true, SC::MOVE_ROLLING, {30, 0}, kFlat, 0.02f, {29.8f, 0}},
        MovementCase{"SkaterNeverBelow12", true, SC::MOVE_ROLLING, {12.1f, 0}, kFlat, 0.02f, {12, 0}},
        MovementCase{"Downhill45", false, SC::MOVE_ROLLING, {40, 0}, 45, 0.02f, {40.64f, -40.64f}},
        MovementCase{"Uphill45", false, SC::MOVE_ROLLING, {40, 0}, -45, 0.02f, {39.14f, 39.14f}},
        MovementCase{"FiveDegreesIsLevel", false, SC::MOVE_ROLLING, {30, 7}, 5, 0.02f, {29.84f, 0}},
        MovementCase{"MinusFiveDegreesIsLevel", false, SC::MOVE_ROLLING, {30, 7}, -5, 0.02f, {29.84f, 0}},
        MovementCase{"JustOverFiveGains", false, SC::MOVE_ROLLING, {30, 0}, 5.01f, 0.02f,
                     {29.929067f, -29.929067f * 5.01f / 45}},
        MovementCase{"NoGroundKeepsY", false, SC::MOVE_ROLLING, {30, 3}, 0, 0.02f, {29.84f, 3}},
        MovementCase{"GrindFriction", false, SC::MOVE_GRINDING, {50, 0}, kFlat, 0.04f, {49.8f, 0}},
        MovementCase{"FallSlowsForward", false, SC::MOVE_FALLING, {5, -50}, kFlat, 0.04f, {3.6176f, -57.6f}},
        MovementCase{"FallNeverBackwards", false, SC::MOVE_FALLING, {0.5f, -90}, kFlat, 0.04f, {0, -97.6f}},
        MovementCase{"FallSpeedFloor", false, SC::MOVE_FALLING, {30, -99}, kFlat, 0.04f, {30 - 106.6f * 0.6f * 0.04f, -100}},
        MovementCase{"JumpKeepsForward", false, SC::MOVE_JUMPING, {30, 50}, 45, 0.04f, {30, 42.4f}},
        MovementCase{"SlamSlides", false, SC::MOVE_SLAMMING, {5, 40}, 45, 0.04f, {30, -25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameFixture, StandingStillDoesNotMove) {
    Start(FlatLevel(40));
    rider->currentDelta = 0.04f;
    rider->moveVector = {30, 5, 0};
    Vec3 before = RiderPos();
    rider->UpdateMovement();
    ExpectNear(RiderPos(), before);
    EXPECT_EQ(rider->moveVector.x, 30);
}

TEST_F(InGameFixture, PushImpulseRunsIntoTheClampAndStaysSet) {
    Start(FlatLevel(40));
    SlopeTile flat(kFlat);
    rider->standingStill = false;
    rider->currentMoveType = SC::MOVE_ROLLING;
    rider->currTile = &flat;
    rider->collisionLock = true;
    rider->currentDelta = 0.02f;
    rider->moveVector = {50, 0, 0};
    rider->OnPushStart();
    EXPECT_EQ(rider->forwardBoostAmount, 75);
    for (int i = 0; i < 30; ++i) rider->UpdateMovement();
    EXPECT_FLOAT_EQ(rider->moveVector.x, 53.5f);
    EXPECT_TRUE(rider->forwardBoost);
    rider->currentMoveType = SC::MOVE_JUMPING;  // leaving the ground ends it
    rider->UpdateMovement();
    EXPECT_FALSE(rider->forwardBoost);
}

TEST_F(InGameFixture, LeavingTheGroundByTheSignOfTheVerticalSpeed) {
    Start(FlatLevel(40));
    rider->standingStill = false;
    rider->currTile = nullptr;
    rider->collisionLock = false;
    rider->currentDelta = 0.02f;
    // Rolling upwards with no contact: an inertia jump (no ollie sound).
    rider->currentMoveType = SC::MOVE_ROLLING;
    rider->moveVector = {30, 10, 0};
    rider->UpdateMovement();
    EXPECT_EQ(rider->currentMoveType, SC::MOVE_JUMPING);
    EXPECT_EQ(rider->soundOllieHit->PlayCount(), 0u);
    // A jump whose vertical speed turned negative falls in the same frame.
    rider->moveVector = {30, 1, 0};
    rider->UpdateMovement();
    EXPECT_EQ(rider->currentMoveType, SC::MOVE_FALLING);
    // Level ground lost while rolling: a fall.
    rider->currentMoveType = SC::MOVE_ROLLING;
    rider->moveVector = {30, 0, 0};
    rider->UpdateMovement();
    EXPECT_EQ(rider->currentMoveType, SC::MOVE_FALLING);
}

TEST_F(InGameFixture, BoostThrowsTheRiderUpAndForward) {
    Start(FlatLevel(40));
    rider->standingStill = false;
    rider->currentMoveType = SC::MOVE_ROLLING;
    rider->moveVector = {20, 0, 0};
    rider->OnBoostStart();
    EXPECT_EQ(rider->moveVector.x, 45);
    EXPECT_EQ(rider->moveVector.y, 175);
    EXPECT_EQ(rider->currentMoveType, SC::MOVE_JUMPING);
    EXPECT_TRUE(rider->boosting);
    EXPECT_TRUE(rider->boostingCombo);
    EXPECT_FALSE(rider->collisionLock);
    EXPECT_EQ(rider->boostEmitter->particles->particles.size(), 15u);
    // A jump asked for during the boost does nothing.
    rider->OnJumpStart(false);
    EXPECT_EQ(rider->moveVector.y, 175);
}

TEST_F(InGameFixture, RidingPastTheLastColumnFinishesTheLevel) {
    Start(FlatLevel(12));
    RunUntilRolling();
    ASSERT_TRUE(RunUntil([&] { return rider->finish.finishedLevel; }, 2000));
    EXPECT_GE(RiderPos().x + 0, 115);  // column 12 starts at x = 115
    EXPECT_EQ(rider->currentGameState, SC::GAME_STATE_LEVEL_FINISHED);
}

}  // namespace
}  // namespace tl::test
