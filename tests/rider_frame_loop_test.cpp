// The frame loop: the frame-time cap, the ready countdown, the push-off,
// the camera follow and the parallax layer.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;
constexpr float kExactDt = 1.0f / 32;  // sums to whole seconds without rounding

TEST_F(InGameFixture, FirstFrameLoadsTheLevelAndCountsTowardsTheReadyTime) {
    Start(FlatLevel(40));
    EXPECT_FALSE(rider->firstRun);
    EXPECT_EQ(level->tilesWide, 40);
    EXPECT_EQ(rider->currentGameState, SC::GAME_STATE_READY);
    EXPECT_FLOAT_EQ(rider->readyTimer, kDt);
    // The camera is on the rider: 10 right of and 5 below it.
    ExpectNear(rider->mainCamera->Position(), {42, -10.9f, rider->mainCamera->Position().z});
}

TEST_F(InGameFixture, ReadyCountdownThenPushOffThenRolling) {
    Start(FlatLevel(40));
    // Frame 1 (in Start) counted 1/60; restart the count on an exact clock.
    rider->readyTimer = 0;
    Frames(32, kExactDt);  // readyTimer = 1.0 exactly: not yet past it
    EXPECT_EQ(rider->currentGameState, SC::GAME_STATE_READY);
    Frames(1, kExactDt);
    EXPECT_EQ(rider->currentGameState, SC::GAME_STATE_PLAYING);
    EXPECT_FALSE(rider->gameStarted);
    Frames(1, kExactDt);  // the first run step asks for the push-off
    EXPECT_TRUE(rider->gameStarted);
    EXPECT_EQ(rider->currentTrick, SC::TRICK_PUSH_OFF);
    EXPECT_TRUE(rider->body.standingStill);
    // One animation step a frame; the 14th drops the rider onto the bike.
    Frames(12, kExactDt);
    EXPECT_TRUE(rider->body.standingStill);
    EXPECT_FLOAT_EQ(RiderPos().x, 32);
    Frames(1, kExactDt);
    EXPECT_FALSE(rider->body.standingStill);
    EXPECT_FLOAT_EQ(RiderPos().x, 32);
    Frames(1, kExactDt);
    EXPECT_GT(RiderPos().x, 32);
}

TEST_F(InGameFixture, LongFramesAreCutToFortyMilliseconds) {
    Start(FlatLevel(60));
    RunUntilRolling();
    Frames(20);
    float x0 = RiderPos().x;
    float speed = rider->body.moveVector.x;
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(rider->currentDelta, 0.04f);
    EXPECT_NEAR(RiderPos().x - x0, speed * 0.04f, 0.02f);
    x0 = RiderPos().x;
    speed = rider->body.moveVector.x;
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(rider->currentDelta, 0.02f);
    EXPECT_NEAR(RiderPos().x - x0, speed * 0.02f, 0.01f);
}

TEST_F(InGameFixture, ParallaxLayerDriftsWithTheDistanceTravelled) {
    Start(FlatLevel(40));
    Vec3 start = rider->cameraStartPos;
    rider->mainCamera->SetPosition({start.x + 1000, start.y - 250, start.z});
    rider->UpdateMidgroundLayerPosition();
    Vec3 layer = rider->midgroundLayer->Position();
    Vec3 cam = rider->mainCamera->Position();
    EXPECT_NEAR(layer.x - cam.x, -2, 1e-3f);
    EXPECT_NEAR(layer.y - cam.y, 8.75f, 1e-3f);
    EXPECT_FLOAT_EQ(rider->mainCamFractionX, 0.5f);
    EXPECT_FLOAT_EQ(rider->mainCamFractionY, 0.5f);
}

TEST_F(InGameFixture, HudFollowsTheCameraButTheCameraStaysDuringASlam) {
    Start(FlatLevel(60));
    RunUntilRolling();
    Frames(10);
    Vec3 cam = rider->mainCamera->Position();
    Vec3 hud = rider->inGameGuiParent->Position();
    EXPECT_FLOAT_EQ(hud.x, cam.x);
    EXPECT_FLOAT_EQ(hud.y, cam.y);
    EXPECT_GE(cam.x, RiderPos().x + 10);  // the resting offset, and a lead once moving
    const float slamX = RiderPos().x;
    rider->OnSlamStart();
    Frames(10);
    EXPECT_FLOAT_EQ(rider->mainCamera->Position().x, cam.x);
    EXPECT_GT(RiderPos().x, slamX);  // the rider slid on without it
}

}  // namespace
}  // namespace tl::test
