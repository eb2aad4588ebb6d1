// The movement step in a run: the rider's node follows the body, the push
// impulse, boosts and leaving the level at its right end (the speed
// model's numbers are the body's own tests).
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

// Level ground needs a slope that is not exactly 0: a tile slope of 0 leaves the vertical speed
// alone, as NoGroundKeepsY expects.
constexpr float kFlat = 0.0001f;

TEST_F(InGameFixture, StandingStillDoesNotMove) {
    Start(FlatLevel(40));
    rider->currentDelta = 0.04f;
    rider->body.moveVector = {30, 5, 0};
    Vec3 before = RiderPos();
    rider->UpdateMovement();
    ExpectNear(RiderPos(), before);
    EXPECT_EQ(rider->body.moveVector.x, 30);
}

TEST_F(InGameFixture, PushImpulseRunsIntoTheClampAndStaysSet) {
    Start(FlatLevel(40));
    SlopeTile flat(kFlat);
    rider->body.standingStill = false;
    rider->body.currentMoveType = SC::MOVE_ROLLING;
    rider->body.currTile = &flat;
    rider->body.collisionLock = true;
    rider->currentDelta = 0.02f;
    rider->body.moveVector = {50, 0, 0};
    rider->OnPushStart();
    EXPECT_EQ(rider->body.forwardBoostAmount, 75);
    for (int i = 0; i < 30; ++i) rider->UpdateMovement();
    EXPECT_FLOAT_EQ(rider->body.moveVector.x, 53.5f);
    EXPECT_TRUE(rider->body.forwardBoost);
    rider->body.currentMoveType = SC::MOVE_JUMPING;  // leaving the ground ends it
    rider->UpdateMovement();
    EXPECT_FALSE(rider->body.forwardBoost);
}

TEST_F(InGameFixture, LeavingTheGroundByTheSignOfTheVerticalSpeed) {
    Start(FlatLevel(40));
    rider->body.standingStill = false;
    rider->body.currTile = nullptr;
    rider->body.collisionLock = false;
    rider->currentDelta = 0.02f;
    // Rolling upwards with no contact: an inertia jump (no ollie sound).
    rider->body.currentMoveType = SC::MOVE_ROLLING;
    rider->body.moveVector = {30, 10, 0};
    rider->UpdateMovement();
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_JUMPING);
    EXPECT_EQ(rider->soundOllieHit->PlayCount(), 0u);
    // A jump whose vertical speed turned negative falls in the same frame.
    rider->body.moveVector = {30, 1, 0};
    rider->UpdateMovement();
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_FALLING);
    // Level ground lost while rolling: a fall.
    rider->body.currentMoveType = SC::MOVE_ROLLING;
    rider->body.moveVector = {30, 0, 0};
    rider->UpdateMovement();
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_FALLING);
}

TEST_F(InGameFixture, BoostThrowsTheRiderUpAndForward) {
    Start(FlatLevel(40));
    rider->body.standingStill = false;
    rider->body.currentMoveType = SC::MOVE_ROLLING;
    rider->body.moveVector = {20, 0, 0};
    rider->OnBoostStart();
    EXPECT_EQ(rider->body.moveVector.x, 45);
    EXPECT_EQ(rider->body.moveVector.y, 175);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_JUMPING);
    EXPECT_TRUE(rider->body.boosting);
    EXPECT_TRUE(rider->body.boostingCombo);
    EXPECT_FALSE(rider->body.collisionLock);
    EXPECT_EQ(rider->boostEmitter->particles->particles.size(), 15u);
    // A jump asked for during the boost does nothing.
    rider->OnJumpStart(false);
    EXPECT_EQ(rider->body.moveVector.y, 175);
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
